#pragma once
// A row of hearts that shows the lives as they are (the lost panel): a full heart for each life left,
// an empty one for each life lost. It follows the scene's lives display while it is shown; without
// one every heart is full.

#include <vector>

#include "platform/Component.h"
#include "platform/Sprite.h"

namespace rt {
class SpriteRenderer;
}

namespace tiko {

class MuestraVidas : public rt::Component {
  public:
    std::vector<rt::SpriteRenderer*> corazones;  // set in the scene, left to right
    rt::SpriteRef llena, vacia;                  // a life left, a life lost

    void Update() override;

  private:
    int _mostradas = -1;
};

}  // namespace tiko
