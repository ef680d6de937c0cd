#pragma once
// Keeps its object in the same place on screen while the camera moves: before its first frame the
// object becomes a child of the main camera, where it is now.

#include "platform/Component.h"

namespace tiko {

class HijoCamara : public rt::Component {
  public:
    void Start() override;
};

}  // namespace tiko
