#pragma once
// What every piece of the screen layout does: it places its object for the screen's shape before its
// first frame and again whenever the screen changes shape. The first placing also reads what the
// object was drawn with, which later placings start from.

#include "platform/Component.h"

namespace tiko {

class ColocacionPantalla : public rt::Component {
  public:
    void Start() override { Colocar(); }
    void OnScreenResized() override { Colocar(); }

  protected:
    virtual void Colocar() = 0;
};

}  // namespace tiko
