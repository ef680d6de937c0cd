#pragma once
// Puts its object at a distance from the left or right edge of the main camera's view, before its first
// frame and again whenever the screen changes shape.
//
// The view is the one centred where the camera stands at the first placing, remembered from the
// object's parent: an object under the camera follows the camera, and an object of a screen the camera
// visits (the menu's main screen) keeps its place on that screen wherever the camera is when the
// window changes shape.

#include "menu/ColocacionPantalla.h"

namespace tiko {

class AjusteBorde : public ColocacionPantalla {
  public:
    enum class Lado { derecho, izquierdo };

    Lado _lado = Lado::izquierdo;
    float _distancia = 0;  // from the edge to the object's x, world units

  protected:
    void Colocar() override;

  private:
    bool _centroVisto = false;
    float _centroDesdePadre = 0;  // the view's centre x from the parent's x
};

}  // namespace tiko
