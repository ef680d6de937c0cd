#include "games/balloons/ManoAyuda.h"

#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"

namespace tiko {

void ManoAyuda::Awake() {
    _sr = gameObject().GetComponent<rt::SpriteRenderer>();
    if (_sr && !_objetivo) _sr->SetEnabled(false);
}

void ManoAyuda::Mostrar(rt::Transform* objetivo) {
    _objetivo = objetivo;
    if (_sr) _sr->SetEnabled(objetivo != nullptr);
    LateUpdate();
}

void ManoAyuda::LateUpdate() {
    // After the frame's moves, so the hand sits on the balloon where it is drawn.
    if (!_objetivo) return;
    const rt::Vec3 p = _objetivo->position() + desplazamiento;
    transform().SetPosition({p.x, p.y, transform().position().z});
}

}  // namespace tiko
