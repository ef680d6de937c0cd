#pragma once
// Keeps a wide piece whole on screens narrower than it (a panel on a 4:3 tablet), or a backdrop
// covering screens wider than it (a sky on 21:9): before its first frame and again whenever the screen
// changes shape, it scales its object from the scale it was drawn at. A panel is shrunk evenly, never
// grown; a backdrop is only stretched sideways, never shrunk. With `Centro` the object also stays
// centred on that object's x (a panel that hangs from a button at the edge); with no width it is only
// centred, and its scale is left to its animations.

#include "menu/ColocacionPantalla.h"
#include "platform/Math.h"

namespace rt {
class Transform;
}

namespace tiko {

class EncajarEnPantalla : public ColocacionPantalla {
  public:
    enum class Modo { Encajar, Cubrir };

    Modo modo = Modo::Encajar;
    float Ancho = 16;     // the object's width at the scale it was drawn at, world units (0: only centred)
    float Margen = 0.2f;  // kept free at each side when fitting
    rt::Transform* Centro = nullptr;

    // The factor for a view `anchoVista` units wide.
    float Factor(float anchoVista) const;

  protected:
    void Colocar() override;

  private:
    bool _escalaVista = false;
    rt::Vec3 _escalaDibujada{1, 1, 1};
};

}  // namespace tiko
