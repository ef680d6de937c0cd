#pragma once
// What the two proportion components share: the screen's shape, read when the object is created and
// again whenever the screen changes shape, and a sideways shift of the object that follows how much
// narrower (or wider) the screen is than the 1.77 the scenes are drawn for.
//
// The shift is the design's factor times that difference, kept so that the object never ends up nearer
// its own edge than it was drawn: a wider screen never pushes it past the edge, and a narrower one moves
// it in at least as far as the edge came in. A screen taller than the camera's narrowest whole shape
// (a phone held upright) counts as that shape, which is what it shows.

#include "platform/Component.h"

namespace tiko {

class ProporcionPantalla : public rt::Component {
  public:
    static constexpr float kProporcionDibujo = 1.77f;  // the shape the scenes are drawn for

    // Computed: the screen in pixels, its shape, how much narrower it is than the drawing, the shift.
    float proportion = 0;
    float diferenciaiphone5 = 0;
    float traslado = 0;
    float tamanohorizontal = 0;
    float tamanovertical = 0;

    void Awake() override;
    void OnScreenResized() override;

  protected:
    // The shift in world units for the design's factor, for an object at the right edge (lado +1) or the
    // left edge (lado -1): positive moves right.
    virtual float Desplazamiento() = 0;
    float Limitar(float desplazamiento, int lado) const;

  private:
    void Aplicar();
    float _xDibujada = 0;  // the object's local x as drawn
    float _semiAltoDibujo = 4.5f;
};

}  // namespace tiko
