#pragma once
// Keeps an object of the right edge (or of the left edge, with `izquierda`) at its place on screens of
// another shape: when created, and again when the screen changes shape, it shifts the object's x by
// 5.915 units for each unit the screen is narrower than 1.77, toward the centre (see
// ProporcionPantalla for the limit that keeps it on screen).

#include "menu/ProporcionPantalla.h"

namespace tiko {

class proporcion_alineacioder : public ProporcionPantalla {
  public:
    static constexpr float kFactor = 5.915f;

    bool izquierda = false;  // an object of the left edge: shifted right on a narrower screen

  protected:
    float Desplazamiento() override;
};

}  // namespace tiko
