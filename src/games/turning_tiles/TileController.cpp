#include "games/turning_tiles/TileController.h"

#include <cmath>

#include "core/MusicManager.h"
#include "games/turning_tiles/DidacticoManager.h"
#include "platform/Engine.h"
#include "platform/ParticleSystem.h"
#include "platform/Random.h"
#include "platform/Renderer.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"

namespace tiko {

namespace {

constexpr float kCuarto = 90.f;
constexpr float kVuelta = 360.f;

// 0 at the start and end of a quarter turn, 1 half way.
float Bote(float angulo) {
    const float m = std::fmod(angulo, kCuarto);
    return 1.f - std::fabs(45.f - m) / 45.f;
}

}  // namespace

rt::Vec3 TileController::PosicionCuerpo(TiposPieza tipo, float angulo, float desplazamiento) {
    const float bote = Bote(angulo);
    switch (tipo) {
        case TiposPieza::horizontal:
            return {desplazamiento * bote, 0, 0};
        case TiposPieza::vertical:
            return {0, desplazamiento * bote, 0};
        case TiposPieza::cenral: {
            const float m = std::fmod(angulo, kCuarto);
            return {0, kAmplitudBote * std::sin(4.f * m * rt::kDeg2Rad), -kAcercamiento * bote};
        }
    }
    return {};
}

rt::Vec3 TileController::GiroCuerpo(TiposPieza tipo, float angulo) {
    return tipo == TiposPieza::horizontal ? rt::Vec3{0, angulo, 0} : rt::Vec3{angulo, 0, 0};
}

int TileController::CaraVisible() const {
    const int cuartos = static_cast<int>(std::lround(_anguloActual / kCuarto));
    return ((cuartos % kCaras) + kCaras) % kCaras;
}

DidacticoManager* TileController::Manager() {
    if (!_didacticoManager) {
        if (rt::GameObject* o = engine().Find("DidacticoManager"))
            _didacticoManager = o->GetComponent<DidacticoManager>();
        if (!_didacticoManager) _didacticoManager = DidacticoManager::Instance();
    }
    return _didacticoManager;
}

void TileController::Awake() {
    Manager();
    gameObject().VisitTree(true, [&](rt::GameObject& o) {
        if (&o != &gameObject()) _fxAcierto = o.GetComponent<rt::ParticleSystem>();
        return _fxAcierto == nullptr;
    });
}

void TileController::Start() {
    if (_anguloSorteado) return;
    _anguloSorteado = true;
    // A quarter, a half or three quarters away from side 0: never already right.
    _anguloActual = kCuarto * static_cast<float>(random().Range(1, kCaras));
    _anguloObjetivo = _anguloActual;
    AplicarGiro();
}

void TileController::RellenaCaras() {
    DidacticoManager* m = Manager();
    if (!m) return;
    for (int s = 0; s < kCaras; ++s) {
        rt::SpriteRenderer* cara = Opciones[static_cast<size_t>(s)];
        if (!cara) continue;
        cara->sprite = m->ObtenerForma(PosicionPieza, s);
        cara->color = m->ObtenerColor(s == 0);
    }
}

void TileController::ProcesarPulsacion() {
    DidacticoManager* m = Manager();
    if (!m || m->GetPausa() || _resuelto || _girando) return;
    // Before the board is chosen, after the win, and on a board not in play, a tap turns nothing.
    if (!m->Jugando() || !m->TableroPreparado() || PiezasPuzzle != m->PiezasPuzzle()) return;
    if (_anguloActual == 0.f) {
        m->PosicionIncorrecta();
        if (_fxAcierto) _fxAcierto->Stop();
    }
    _anguloObjetivo = _anguloActual + kCuarto;
    _girando = true;
    Elevar(kElevacion);
    if (MusicManager* mm = MusicManager::Instance()) mm->PlayEfecto(_anguloActual == 0.f ? "FichaSeVa" : "FichaGira");
}

void TileController::Elevar(int ordenes) {
    if (!Pieza) return;
    Pieza->gameObject().VisitTree(true, [&](rt::GameObject& o) {
        for (rt::Renderer* r : o.GetComponents<rt::Renderer>()) r->sortingOrder += ordenes;
        return true;
    });
}

void TileController::AplicarGiro() {
    if (!Pieza) return;
    Pieza->SetLocalPosition(PosicionCuerpo(TipoPieza, _anguloActual, Desplazamiento));
    Pieza->SetLocalEulerAngles(GiroCuerpo(TipoPieza, _anguloActual));
}

void TileController::Update() {
    if (!_girando) return;
    _anguloActual = rt::MoveTowards(_anguloActual, _anguloObjetivo, VelocidadGiro * time().deltaTime());
    if (_anguloActual < _anguloObjetivo) {
        AplicarGiro();
        return;
    }
    _girando = false;
    Elevar(-kElevacion);
    if (_anguloActual >= kVuelta) {
        _anguloActual = 0;
        _anguloObjetivo = 0;
        AplicarGiro();
        DidacticoManager* m = Manager();
        if (m && m->PosicionCorrecta()) _resuelto = true;
        if (_fxAcierto) _fxAcierto->Play();
        return;
    }
    AplicarGiro();
}

}  // namespace tiko
