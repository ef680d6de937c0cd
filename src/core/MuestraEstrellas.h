#pragma once
// The victory panel's three stars: as many lit as the game's award is worth, the others drawn empty,
// as the lost panel's hearts show the lives lost.

#include <vector>

#include "platform/Component.h"
#include "platform/Sprite.h"

namespace rt {
class SpriteRenderer;
}

namespace tiko {

class MuestraEstrellas : public rt::Component {
  public:
    std::vector<rt::SpriteRenderer*> estrellas;  // set in the scene, left to right
    rt::SpriteRef llena, vacia;                  // a star earned, a star not earned

    // Lights the first `encendidas` stars (held to 0..the number of stars) and empties the rest.
    void Encender(int encendidas);
    int Encendidas() const { return _encendidas; }

  private:
    int _encendidas = 0;
};

}  // namespace tiko
