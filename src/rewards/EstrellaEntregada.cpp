/*
 * Flies an object from a given point to the one named MarcoEstrellas, then hides its sprite and
 * plays the arrival particles. Start finds the frame and the renderer, so it has to run before
 * Entregar can aim at the frame. Entregar sets both ends and raises _volando; Update moves the
 * object until arrival lowers it.
 */
#include "rewards/EstrellaEntregada.h"

#include "platform/Engine.h"
#include "platform/ParticleSystem.h"
#include "platform/Random.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"

namespace tiko {

void EstrellaEntregada::Start() {
    _variacion = random().Range(-8.f, 8.f);
    _marcoEstrellas = engine().Find("MarcoEstrellas");
    _sr = gameObject().GetComponent<rt::SpriteRenderer>();
    if (_sr) _sr->sortingLayer = "FX";
    if (ParticulasLlegada) ParticulasLlegada->sortingLayer = "FX";
}

void EstrellaEntregada::Entregar(rt::Vec3 posicionPartida) {
    // Read before the move below replaces it: the flight ends at the object's earlier z, not the
    // frame's.
    const float profundidad = transform().position().z;
    transform().SetPosition(posicionPartida);
    transform().SetLocalEulerAngles({0, 0, 0});
    _rotacion = 0;
    _progreso = 0;
    const rt::Vec3 marco = _marcoEstrellas ? _marcoEstrellas->transform().position() : rt::Vec3{};
    _posDestino = {marco.x, marco.y, profundidad};
    _posOrigen = posicionPartida;
    if (_sr) _sr->SetEnabled(true);
    _volando = true;
}

void EstrellaEntregada::Update() {
    if (!_volando) return;
    const float dt = time().deltaTime();
    _progreso = rt::MoveTowards(_progreso, 1.f, kVelocidad * dt);
    if (_progreso >= 0.99f) {
        _progreso = 1.f;
        _volando = false;
        if (_sr) _sr->SetEnabled(false);
        if (ParticulasLlegada) ParticulasLlegada->Play();
        return;
    }
    const float p = _progreso;
    // The bend is zero at both ends and widest halfway: with _variacion 8, 8 * 0.5 * 0.5 = 2
    // units.
    transform().SetPosition(_posOrigen + (_posDestino - _posOrigen) * p +
                            rt::Vec3{1, 0, 0} * (_variacion * p * (1 - p)));
    if (_rotacion != 0) {
        rt::Vec3 giro = transform().localEulerAngles();
        giro.z += _rotacion * dt;
        transform().SetLocalEulerAngles(giro);
    }
}

}  // namespace tiko
