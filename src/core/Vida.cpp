#include "core/Vida.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"

namespace tiko {

void Vida::Caer() {
    rt::Random& azar = random();
    _velocidadHorizontal = azar.Range(-3.f, -1.f);
    _velocidadAngular = azar.Range(180.f, 700.f);
    _pos = transform().localPosition();
    _angles = transform().localEulerAngles();
    _tiempoCayendo = 0;
    _cayendo = true;
}

void Vida::Update() {
    if (!_cayendo) return;
    const float dt = time().deltaTime();
    if (_tiempoCayendo >= kTiempoCaida) {
        _cayendo = false;
        if (auto* sr = gameObject().GetComponent<rt::SpriteRenderer>()) sr->SetEnabled(false);
        return;
    }
    _tiempoCayendo += dt;
    _velocidadVertical -= kGravedad * dt;
    _pos.x += _velocidadHorizontal * dt;
    _pos.y += _velocidadVertical * dt;
    _angles.z += _velocidadAngular * dt;
    transform().SetLocalPosition(_pos);
    transform().SetLocalEulerAngles(_angles);
}

}  // namespace tiko
