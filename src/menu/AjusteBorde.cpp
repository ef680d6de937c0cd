#include "menu/AjusteBorde.h"

#include <cmath>

#include "platform/Camera.h"
#include "platform/Engine.h"

namespace tiko {

void AjusteBorde::Colocar() {
    const rt::Camera* camara = engine().mainCamera();
    if (!camara) return;
    const rt::Vec3 c = camara->transform().position();
    rt::Vec3 p = transform().position();
    const rt::Transform* padre = transform().parent();
    const float xPadre = padre ? padre->position().x : 0.f;
    if (!_centroVisto) {
        _centroVisto = true;
        _centroDesdePadre = c.x - xPadre;
    }
    // Half the view's width at the object's depth (an orthographic view has one width at every depth).
    const float semiAncho = camara->visibleWidth(std::fabs(c.z - p.z)) * 0.5f;
    const float s = _lado == Lado::derecho ? 1.f : -1.f;
    p.x = xPadre + _centroDesdePadre + s * (semiAncho - _distancia);
    transform().SetPosition(p);
}

}  // namespace tiko
