#pragma once
// Moves its object by a share of how far a control at the screen's edge stands from the place it was
// drawn at (its place at 16:9). An animation keys the share ("Peso", 0 to 1): a tutorial's hand that
// travels from the middle of the screen to a button at the edge is drawn going to the button's 16:9
// place, and with the share at 1 it meets the button wherever the screen's shape has put it. The
// object's parent stands still; the first active control of the list is followed (a scene whose
// control comes in several copies, one per theme, lists them all).

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace rt {
class Transform;
}

namespace tiko {

class SeguirBorde : public rt::Component {
  public:
    SeguirBorde();

    std::vector<rt::Transform*> controles;
    rt::Vec3 lugarDibujado{};  // where the controls were drawn, world units of the 16:9 view
    float Peso = 0;

    void LateUpdate() override;
};

}  // namespace tiko
