/*
 * Places the object at its remembered drawn height, adding the lift when the view is narrow.
 */
#include "menu/SubirEnPantallaEstrecha.h"

#include "platform/Camera.h"
#include "platform/Engine.h"

namespace tiko {

void SubirEnPantallaEstrecha::Colocar() {
    const rt::Camera* camara = engine().mainCamera();
    if (!camara) return;
    // Read once only: a later reading could already contain the lift, and lifts would pile up.
    if (!_alturaVista) {
        _alturaVista = true;
        _alturaDibujada = transform().localPosition().y;
    }
    rt::Vec3 p = transform().localPosition();
    p.y = _alturaDibujada + (camara->visibleWidth() < AnchoMinimo ? Subida : 0.f);
    transform().SetLocalPosition(p);
}

}  // namespace tiko
