#include "menu/SeguirBorde.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace tiko {

SeguirBorde::SeguirBorde() {
    ExposeFloat("Peso", &Peso);
}

void SeguirBorde::LateUpdate() {
    for (rt::Transform* c : controles) {
        if (!c || !c->gameObject().activeInHierarchy()) continue;
        const rt::Vec3 desvio = c->position() - lugarDibujado;
        transform().SetLocalPosition({Peso * desvio.x, Peso * desvio.y, 0});
        return;
    }
    transform().SetLocalPosition({});
}

}  // namespace tiko
