#include "menu/AjusteAnchoEscenario.h"

#include "menu/MenuManager.h"
#include "platform/Camera.h"
#include "platform/Engine.h"

namespace tiko {

void AjusteAnchoEscenario::Colocar() {
    const rt::Camera* camara = engine().mainCamera();
    if (!camara) return;
    if (!_escalaDibujada) _escalaDibujada = transform().localScale().x;
    rt::Vec3 escala = transform().localScale();
    escala.x = *_escalaDibujada * (camara->visibleWidth() + MenuManager::kSeparacion) / kAnchoDibujado;
    transform().SetLocalScale(escala);
}

}  // namespace tiko
