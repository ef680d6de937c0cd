#include "menu/AjusteAnchoEscenario.h"

#include "menu/MenuManager.h"
#include "platform/Camera.h"
#include "platform/Engine.h"

namespace tiko {

void AjusteAnchoEscenario::Start() {
    _escalaDibujada = transform().localScale().x;
    Ajustar();
}

void AjusteAnchoEscenario::OnScreenResized() {
    if (_escalaDibujada) Ajustar();
}

void AjusteAnchoEscenario::Ajustar() {
    const rt::Camera* camara = engine().mainCamera();
    if (!camara) return;
    rt::Vec3 escala = transform().localScale();
    escala.x = *_escalaDibujada * (camara->visibleWidth() + MenuManager::kSeparacion) / kAnchoDibujado;
    transform().SetLocalScale(escala);
}

}  // namespace tiko
