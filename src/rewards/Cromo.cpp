/*
 * Decides in Start whether the sticker or its empty frame shows, and remembers a fresh win until
 * the album opens its page. The album collects that flag through PaginaAbierta.
 */
#include "rewards/Cromo.h"

#include "core/DatosJuego.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/TextMesh.h"
#include "platform/Transform.h"

namespace tiko {

void Cromo::Start() {
    rt::Transform* cromo = transform().Find("Cromo");
    rt::Transform* vacio = transform().Find("CromoVacio");
    _cromo = cromo ? &cromo->gameObject() : nullptr;
    _cromoVacio = vacio ? &vacio->gameObject() : nullptr;
    _gm = GameManager::Instance();
    if (!_gm) return;

    int estrellas = 0, paginas = 0;
    bool regalo = false;
    _gm->ObtenerCromo(nombre, estrellas, regalo, paginas);
    if (!regalo && _cromoVacio)
        if (rt::Transform* cantidad = _cromoVacio->transform().Find("CantidadDesbloqueo"))
            if (auto* texto = cantidad->gameObject().GetComponent<rt::TextMesh>())
                texto->SetText(std::to_string(estrellas));

    // Reaching the number is enough: a sticker at 20 stays locked with 19 stars and opens with 20.
    _desbloqueado = regalo || _gm->Estrellas() >= estrellas;
    if (_desbloqueado && !DatosJuego::GetCromo(nombre)) {
        // The win is saved here, before its page is opened; _nuevo lives in memory alone, so later
        // visits find the sticker saved and do not mark it new.
        DatosJuego::SetCromo(nombre, true);
        _nuevo = true;
    }
    if (_cromo) _cromo->SetActive(_desbloqueado);
    if (_cromoVacio) _cromoVacio->SetActive(!_desbloqueado);
}

bool Cromo::PaginaAbierta() {
    if (!_nuevo) return false;
    // Cleared first, so opening the page again returns false. A new sticker returns true even
    // without an animator, and the album still plays its pop.
    _nuevo = false;
    if (auto* anim = gameObject().GetComponent<rt::Animator>()) anim->SetTrigger("Nuevo");
    return true;
}

void Cromo::Bloqueado() {
    if (MusicManager* mm = MusicManager::Instance()) mm->PlayEfecto("Candado");
    if (auto* anim = gameObject().GetComponent<rt::Animator>()) anim->SetTrigger("Temblar");
}

}  // namespace tiko
