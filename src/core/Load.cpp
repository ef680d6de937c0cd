#include "core/Load.h"

#include "platform/Engine.h"

namespace tiko {

void Load::Update() {
    rt::Vec3 giro = transform().localEulerAngles();
    giro.z += rotateSpeed * engine().time().deltaTime();
    transform().SetLocalEulerAngles(giro);
}

}  // namespace tiko
