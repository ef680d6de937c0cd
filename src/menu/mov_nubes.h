#pragma once
// A cloud that drifts slowly to the left across its screen and comes round again from the right. Its x
// is measured on its own screen (from its parent), so a cloud of the main screen wraps there wherever
// the main screen stands in the world.

#include "platform/Component.h"

namespace tiko {

class mov_nubes : public rt::Component {
  public:
    static constexpr float kVelocidad = 0.1f;  // world units per second, to the left
    static constexpr float kLimite = -18.f;    // past this x it comes round ...
    static constexpr float kVuelta = 15.f;     // ... to this one

    void Update() override;
};

}  // namespace tiko
