/*
 * Shows a star total and animates its growth. _estrellasMostradas is the number on screen and
 * _estrellasDefinitivas the one to reach; Entregar sets the goal and sends the stars flying, then
 * IniciarCuenta, ActualizarCuenta and FinalizarCuenta follow one another by timed calls. Update
 * runs just the pulse, apart from the count.
 */
#include "rewards/ContadorEstrellas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"
#include "platform/TextMesh.h"
#include "platform/Time.h"
#include "rewards/EstrellaEntregada.h"

namespace tiko {

namespace {
const rt::Color kVerdeCuenta = rt::Color::Hex("#38b000");
}  // namespace

ContadorEstrellas::~ContadorEstrellas() {
    // Another counter may have taken over the instance in its Awake; then it must stay.
    if (_instance == this) _instance = nullptr;
}

void ContadorEstrellas::Awake() {
    _instance = this;
    _estrellas = gameObject().GetComponentsInChildren<EstrellaEntregada>(true);
}

void ContadorEstrellas::Start() {
    if (!TextoNumeroEstrellas) TextoNumeroEstrellas = gameObject().GetComponentInChildren<rt::TextMesh>();
    if (TextoNumeroEstrellas) _colorNormal = TextoNumeroEstrellas->topColor;
    _escalaNormal = transform().localScale();
    if (Celebracion) Celebracion->sortingLayer = "FX";
    _gm = GameManager::Instance();
    if (!_gm) return;  // keeps the number as designed
    // Starts from the stars already delivered, so the gap to the game's total is what Entregar
    // celebrates.
    _estrellasMostradas = _estrellasDefinitivas = _gm->EstrellasEntregadas;
    Escribir();
}

void ContadorEstrellas::Escribir() {
    if (TextoNumeroEstrellas) TextoNumeroEstrellas->SetText(std::to_string(_estrellasMostradas));
}

void ContadorEstrellas::Entregar(rt::Vec3 posicionPartida) {
    if (!_gm) _gm = GameManager::Instance();
    if (!_gm) return;
    _estrellasDefinitivas = _gm->Estrellas();
    // Recorded before the animation runs, so leaving half-way does not celebrate the same stars
    // again.
    _gm->EstrellasEntregadas = _estrellasDefinitivas;
    // The flight is limited by the star objects at hand, the count is not: with 10 objects and 14
    // new stars, 10 fly and the number still climbs by 14. A negative difference sends none.
    const int nuevas = std::min(_estrellasDefinitivas - _estrellasMostradas, static_cast<int>(_estrellas.size()));
    for (int i = 0; i < nuevas; ++i) _estrellas[static_cast<size_t>(i)]->Entregar(posicionPartida);
    Invoke("IniciarCuenta", kEsperaCuenta, [this] { IniciarCuenta(); });
}

void ContadorEstrellas::MostrarTotal() {
    if (!_gm) _gm = GameManager::Instance();
    if (!_gm) return;
    _gm->EstrellasEntregadas = _gm->Estrellas();
    // Making both numbers equal also ends a count under way: its next tick finds nothing to add
    // and goes on to restore the colour.
    _estrellasMostradas = _estrellasDefinitivas = _gm->Estrellas();
    Escribir();
}

void ContadorEstrellas::IniciarCuenta() {
    if (_estrellasMostradas >= _estrellasDefinitivas) return;
    if (TextoNumeroEstrellas) {
        TextoNumeroEstrellas->topColor = kVerdeCuenta;
        TextoNumeroEstrellas->Rebuild();
    }
    if (Celebracion) Celebracion->Play();
    // The stars land as the count starts: one glitter for all of them, then a blip a star.
    if (MusicManager* mm = MusicManager::Instance()) mm->PlayEfecto("Estrella");
    if (!_palpito) {
        _palpito = true;
        _tiempoPalpito = 0;
    }
    Invoke("ActualizarCuenta", kPaso, [this] { ActualizarCuenta(); });
}

// Reschedules itself once per star. For 3 stars the number changes 0.6, 0.7 and 0.8 s after
// Entregar; the tick at 0.9 s finds it complete, and the colour returns at 2.4 s.
void ContadorEstrellas::ActualizarCuenta() {
    if (_estrellasMostradas < _estrellasDefinitivas) {
        ++_estrellasMostradas;
        Escribir();
        if (MusicManager* mm = MusicManager::Instance()) mm->PlayEfecto("Cuenta");
        Invoke("ActualizarCuenta", kPaso, [this] { ActualizarCuenta(); });
        return;
    }
    Invoke("FinalizarCuenta", kVerde, [this] { FinalizarCuenta(); });
}

void ContadorEstrellas::FinalizarCuenta() {
    if (!TextoNumeroEstrellas) return;
    TextoNumeroEstrellas->topColor = _colorNormal;
    TextoNumeroEstrellas->Rebuild();
}

void ContadorEstrellas::Update() {
    if (!_palpito) return;
    _tiempoPalpito += time().deltaTime();
    if (_tiempoPalpito < kPalpito) {
        // The factor rises from 1 at 0 s to 1.25 at 0.25 s and is back to 1 at 0.5 s, so the pulse
        // ends without a jump.
        transform().SetLocalScale(_escalaNormal * (1.25f - std::fabs(_tiempoPalpito - 0.25f)));
        return;
    }
    transform().SetLocalScale(_escalaNormal);
    _palpito = false;
}

}  // namespace tiko
