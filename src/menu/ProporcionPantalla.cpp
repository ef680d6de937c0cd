#include "menu/ProporcionPantalla.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/Engine.h"

namespace tiko {

void ProporcionPantalla::Awake() {
    _xDibujada = transform().localPosition().x;
    Aplicar();
}

void ProporcionPantalla::OnScreenResized() {
    Aplicar();
}

void ProporcionPantalla::Aplicar() {
    rt::Engine& e = engine();
    tamanohorizontal = static_cast<float>(e.screenWidth());
    tamanovertical = static_cast<float>(e.screenHeight());
    const rt::Camera* camara = e.mainCamera();
    const float masEstrecha = camara ? camara->narrowestAspect : 4.f / 3.f;
    _semiAltoDibujo = camara ? camara->orthographicSize : 4.5f;
    proportion = tamanovertical > 0 ? std::max(tamanohorizontal / tamanovertical, masEstrecha) : kProporcionDibujo;
    diferenciaiphone5 = kProporcionDibujo - proportion;
    traslado = Desplazamiento();
    rt::Vec3 p = transform().localPosition();
    p.x = _xDibujada + traslado;
    transform().SetLocalPosition(p);
}

float ProporcionPantalla::Limitar(float desplazamiento, int lado) const {
    // How far the object's own edge has moved from where it was drawn (positive: to the right).
    const float borde = static_cast<float>(lado) * -diferenciaiphone5 * _semiAltoDibujo;
    return lado > 0 ? std::min(desplazamiento, borde) : std::max(desplazamiento, borde);
}

}  // namespace tiko
