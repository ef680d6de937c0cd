#pragma once
// A camera move and zoom over ZoomTime seconds: the position and the orthographic half-height blend from
// where they were to a target, the parallax layers follow, and the subscribers hear when it ends.

#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace rt {
class Camera;
}

namespace tiko {

class Zoom : public rt::Component {
  public:
    float ZoomTime = 1.f;  // seconds

    // Called once each time a zoom ends.
    std::vector<std::function<void()>> ZoomEndEvent;

    // Starts a zoom towards (destino.x, destino.y, -10) with the half-height cameraSize.
    void ZoomStart(rt::Vec3 destino, float cameraSize);
    bool Zooming() const { return _zooming; }
    float Progress() const { return _progress; }

    void Update() override;

  private:
    rt::Camera* _camera = nullptr;
    rt::Vec3 _startPosition{}, _targetPosition{};
    float _startSize = 0, _targetSize = 0;
    float _progress = 0;
    bool _zooming = false;
};

}  // namespace tiko
