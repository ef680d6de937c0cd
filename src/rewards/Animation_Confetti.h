#pragma once
// Fires the three confetti emitters "Confetti1", "Confetti2" and "Confetti3" at once (a scene animation
// calls ActivarConfetti).

#include <array>

#include "platform/Component.h"

namespace rt {
class GameObject;
}

namespace tiko {

class Animation_Confetti : public rt::Component {
  public:
    Animation_Confetti();

    void ActivarConfetti();
    void Start() override;

  private:
    std::array<rt::GameObject*, 3> _confetti{};
};

}  // namespace tiko
