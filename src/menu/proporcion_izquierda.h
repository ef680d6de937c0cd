#pragma once
// Keeps an object of the left edge at its place on screens of another shape: when created, and again
// when the screen changes shape, it shifts the object's x right by 2.4 units for each unit the screen
// is narrower than 1.77 (see ProporcionPantalla for the limit that keeps it on screen).

#include "menu/ProporcionPantalla.h"

namespace tiko {

class proporcion_izquierda : public ProporcionPantalla {
  public:
    static constexpr float kFactor = 2.4f;

  protected:
    float Desplazamiento() override;
};

}  // namespace tiko
