#include "core/Load.h"

#include "platform/GameObject.h"
#include "platform/Time.h"

namespace tiko {

void Load::Update() {
    rt::Vec3 giro = transform().localEulerAngles();
    giro.z += rotateSpeed * time().deltaTime();
    transform().SetLocalEulerAngles(giro);
}

}  // namespace tiko
