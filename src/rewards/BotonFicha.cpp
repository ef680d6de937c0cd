/*
 * Turns a press into a word for the album's manager and runs the button's fade. SetVisible sets
 * the target, Update moves _alpha towards it and Pintar applies it to the sprite.
 */
#include "rewards/BotonFicha.h"

#include <cmath>

#include "core/GameManager.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "rewards/ColeccionablesManager.h"

namespace tiko {

void BotonFicha::Start() {
    if (rt::GameObject* m = engine().Find("ColeccionablesManager"))
        _coleccionablesManager = m->GetComponent<ColeccionablesManager>();
    _sr = gameObject().GetComponent<rt::SpriteRenderer>();
    if (_sr) _color = _sr->color;
    _alpha = _alphaObjetivo = _visible ? 1.f : 0.f;
    // Only a button that starts hidden touches its touch area here: the album switches the areas of the
    // pages that are not open, and a button of the page below must stay off.
    if (!_visible)
        for (rt::Collider2D* c : gameObject().GetComponents<rt::Collider2D>()) c->SetEnabled(false);
    Pintar();
}

void BotonFicha::SetVisible(bool visible) {
    if (visible == _visible) return;
    _visible = visible;
    // Touch follows the new state at once, without waiting for the fade, so an arrow on its way
    // out takes no more taps.
    for (rt::Collider2D* c : gameObject().GetComponents<rt::Collider2D>()) c->SetEnabled(visible);
    _alpha = visible ? 0.f : 1.f;
    _alphaObjetivo = visible ? 1.f : 0.f;
    _efecto = true;
    Pintar();
}

void BotonFicha::Update() {
    if (!_efecto) return;
    const float paso = kVelocidadFundido * time().deltaTime();
    _alpha += _alphaObjetivo > _alpha ? paso : -paso;
    // The second test catches a step that jumps past the target. At 60 frames a second a step is
    // about 0.117, so a fade-in goes from 0.93 to 1.05 and is set to 1.
    if (std::fabs(_alpha - _alphaObjetivo) < 0.01f || (_alphaObjetivo > 0.5f ? _alpha > 1.f : _alpha < 0.f)) {
        _alpha = _alphaObjetivo;
        _efecto = false;
    }
    Pintar();
}

void BotonFicha::Pintar() {
    // Scales the designed alpha: a sprite drawn at 0.5 shows at 0.25 half-way through the fade.
    if (_sr) _sr->color = _color.WithAlpha(_color.a * _alpha);
}

bool BotonFicha::ProcesarPulsacion() {
    if (GameManager* gm = GameManager::Instance()) {
        // The game state is filled before the word is sent, because the word may start the exit to
        // the game.
        if (_spriteTema) gm->SetTemaColeccion(_spriteTema);
        gm->OrdenJuego = -1;
    }
    if (_coleccionablesManager) _coleccionablesManager->EntradaMenu(Entrada);
    return true;
}

}  // namespace tiko
