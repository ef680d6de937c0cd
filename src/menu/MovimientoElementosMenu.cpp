#include "menu/MovimientoElementosMenu.h"

#include "platform/GameObject.h"
#include "platform/Rigidbody2D.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace tiko {

void MovimientoElementosMenu::Start() {
    PonerCuerpo();
}

void MovimientoElementosMenu::Moverse(bool movimiento) {
    _movimiento = movimiento;
    PonerCuerpo();
}

void MovimientoElementosMenu::PonerCuerpo() {
    if (auto* cuerpo = gameObject().GetComponent<rt::Rigidbody2D>())
        cuerpo->bodyType = _movimiento ? rt::Rigidbody2D::BodyType::Dynamic : rt::Rigidbody2D::BodyType::Static;
}

void MovimientoElementosMenu::Update() {
    if (transform().localPosition().x < kLimiteIzquierdo) {
        transform().SetLocalPosition(_posInicial);
        transform().SetLocalEulerAngles({0, 0, 0});
        return;
    }
    if (!_movimiento) return;
    const float dt = time().deltaTime();
    transform().SetPosition(transform().position() + _velocidad * dt);
}

}  // namespace tiko
