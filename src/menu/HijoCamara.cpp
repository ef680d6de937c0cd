#include "menu/HijoCamara.h"

#include "platform/Camera.h"
#include "platform/Engine.h"

namespace tiko {

void HijoCamara::Start() {
    if (rt::Camera* cam = engine().mainCamera()) transform().SetParent(&cam->transform(), true);
}

}  // namespace tiko
