#pragma once
// Lifts its object on screens narrower than a width, where the piece would otherwise lie on its
// neighbours (the counting game's count, which on a 4:3 tablet moves up onto the nest's rim instead of
// covering the exercise): before its first frame and again whenever the screen changes shape. Only
// the height changes, so an edge placement of the same object keeps its x.

#include "menu/ColocacionPantalla.h"

namespace tiko {

class SubirEnPantallaEstrecha : public ColocacionPantalla {
  public:
    float AnchoMinimo = 14;  // world units of view below which the object is lifted
    float Subida = 1;        // how far up, world units

  protected:
    void Colocar() override;

  private:
    bool _alturaVista = false;
    float _alturaDibujada = 0;  // the local y it was drawn at
};

}  // namespace tiko
