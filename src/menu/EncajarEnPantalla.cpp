#include "menu/EncajarEnPantalla.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/Engine.h"

namespace tiko {

float EncajarEnPantalla::Factor(float anchoVista) const {
    if (Ancho <= 0) return 1.f;
    if (modo == Modo::Cubrir) return std::max(1.f, anchoVista / Ancho);
    return std::min(1.f, (anchoVista - 2.f * Margen) / Ancho);
}

void EncajarEnPantalla::Colocar() {
    const rt::Camera* camara = engine().mainCamera();
    if (!camara) return;
    if (!_escalaVista) {
        _escalaVista = true;
        _escalaDibujada = transform().localScale();
    }
    if (Ancho > 0) {
        const float f = Factor(camara->visibleWidth());
        rt::Vec3 escala = _escalaDibujada;
        escala.x *= f;
        if (modo == Modo::Encajar) escala.y *= f;
        transform().SetLocalScale(escala);
    }
    if (Centro) {
        rt::Vec3 p = transform().position();
        p.x = Centro->position().x;
        transform().SetPosition(p);
    }
}

}  // namespace tiko
