#include "menu/Boton.h"

#include "core/DatosJuego.h"
#include "core/GameManager.h"
#include "menu/IndicadorUltimoJuego.h"
#include "menu/MenuManager.h"
#include "menu/StageManager.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"

namespace tiko {

void Boton::Start() {
    _menuManager = MenuManager::Instance();
    activado = activationOrder < 1 || DatosJuego::GetJugado(activationOrder - 1);
    if (!candado) return;
    candado->SetActive(!activado);
    _anim = gameObject().GetComponent<rt::Animator>();
    if (!_anim) return;
    if (!activado) {
        _anim->SetEnabled(false);
        return;
    }
    if (!DatosJuego::GetJugado(activationOrder)) {
        _anim->SetTrigger("Elegido");
        IndicadorUltimoJuego::RegistrarUltimoJuego(gameObject(), Escenario);
    }
}

bool Boton::ProcesarPulsacion() {
    StageManager* stage = StageManager::Buscar(Escenario);
    if (!stage || !stage->IntentarAbrirJuego(activationOrder)) return false;
    if (!activado) {
        if (IndicadorUltimoJuego* flechas = IndicadorUltimoJuego::Instance()) flechas->ActivateArrows();
        return false;
    }
    if (!_menuManager || !_menuManager->EntradaMenu(Entrada, Escenario)) return false;
    // Only the game the menu leaves for is handed over: a second button tapped during the exit waits for
    // the next visit instead of changing the game that opens.
    if (GameManager* gm = GameManager::Instance()) {
        gm->SetTematica(Tematica);
        gm->OrdenJuego = activationOrder;
    }
    return true;
}

}  // namespace tiko
