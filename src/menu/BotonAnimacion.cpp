#include "menu/BotonAnimacion.h"

#include "core/DatosJuego.h"
#include "core/GameManager.h"
#include "platform/Animator.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "rewards/ContadorEstrellas.h"

namespace tiko {

BotonAnimacion::BotonAnimacion() {
    // A tap on the world is a tap, not the start of a drag of the stages.
    Immediate = false;
}

void BotonAnimacion::Awake() {
    _anim = gameObject().GetComponent<rt::Animator>();
}

bool BotonAnimacion::ProcesarPulsacion() {
    PasoRitmo();
    if (_anim) {
        if (tipoElementoAnimacion == TipoElementoAnimacion::trigger)
            _anim->SetTrigger(nombreElementoAnimacion);
        else
            _anim->Play(nombreElementoAnimacion, 0, 0);
    }
    return false;
}

void BotonAnimacion::PasoRitmo() {
    switch (_ritmo.Toque(time().timeSinceLevelLoad())) {
        case RitmoOculto::Resultado::Nada:
            return;
        case RitmoOculto::Resultado::Estrellas:
            // Through the guarded store and the running game, so the stars count at once and stay.
            if (GameManager* gm = GameManager::Instance()) {
                gm->SetEstrellas(gm->Estrellas() + RitmoOculto::kPremio);
                gm->EstrellasEntregadas = gm->Estrellas();
                if (ContadorEstrellas* contador = ContadorEstrellas::Instance()) contador->MostrarTotal();
            } else {
                DatosJuego::SetEstrellas(DatosJuego::Estrellas() + RitmoOculto::kPremio);
            }
            return;
        case RitmoOculto::Resultado::Cerrar:
            application().Quit();
            return;
    }
}

}  // namespace tiko
