#pragma once
// The camera's background layers, moved along with the camera by their own rates.

#include <vector>

#include "menu/ParallaxLayer.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace tiko {

class Parallax : public rt::Component {
  public:
    std::vector<ParallaxLayer> layers;  // set in the scene

    // The camera moved by `movement` this frame.
    void MoveLayers(rt::Vec3 movement);
};

}  // namespace tiko
