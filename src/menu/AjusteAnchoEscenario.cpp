#include "menu/AjusteAnchoEscenario.h"

#include "menu/MenuManager.h"
#include "platform/Camera.h"
#include "platform/Engine.h"

namespace tiko {

void AjusteAnchoEscenario::Start() {
    const rt::Camera* camara = engine().mainCamera();
    const float alto = static_cast<float>(engine().screenHeight());
    if (!camara || alto <= 0) return;
    const float ancho = camara->orthographicSize * static_cast<float>(engine().screenWidth()) * 2.f / alto;
    rt::Vec3 escala = transform().localScale();
    escala.x *= (ancho + MenuManager::kSeparacion) / kAnchoDibujado;
    transform().SetLocalScale(escala);
}

}  // namespace tiko
