#pragma once
// Puts a piece of the HUD at a distance from the left or right edge of the main camera's view, before
// its first frame and again whenever the screen changes shape. The x is absolute: it suits scenes whose
// camera stands at x = 0 (AjusteBorde measures from the camera instead).

#include "menu/ColocacionPantalla.h"

namespace tiko {

class AlinearHUD : public ColocacionPantalla {
  public:
    bool Izquierda = true;  // the left edge; false: the right one
    float Distancia = 1;    // from the edge to the object's x, world units

  protected:
    void Colocar() override;
};

}  // namespace tiko
