#pragma once
// Counts the jumps of the demo scene's bouncing figure: its animation calls "Saltar" at each landing.

#include "platform/Component.h"

namespace rt {
class TextMesh;
}

namespace tiko {

class DemoJumpCounter : public rt::Component {
  public:
    DemoJumpCounter();
    rt::TextMesh* label = nullptr;
    int jumps() const { return jumps_; }

  private:
    int jumps_ = 0;
};

}  // namespace tiko
