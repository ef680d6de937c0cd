#pragma once
// A spinner on its own: turns its object about the view axis for as long as it lives.

#include "platform/Component.h"

namespace tiko {

class Load : public rt::Component {
  public:
    float rotateSpeed = 80.f;  // degrees per second

    void Update() override;
};

}  // namespace tiko
