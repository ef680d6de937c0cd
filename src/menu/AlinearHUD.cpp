#include "menu/AlinearHUD.h"

#include "platform/Camera.h"
#include "platform/Engine.h"

namespace tiko {

void AlinearHUD::Colocar() {
    const rt::Camera* camara = engine().mainCamera();
    if (!camara) return;
    const float x = camara->halfWidth() - Distancia;
    rt::Vec3 p = transform().position();
    p.x = Izquierda ? -x : x;
    transform().SetPosition(p);
}

}  // namespace tiko
