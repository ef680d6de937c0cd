#pragma once
// One background layer of the camera's parallax: it moves by the camera's movement times its rate
// (below 1 it lags behind the camera and seems farther away).

namespace rt {
class Transform;
}

namespace tiko {

struct ParallaxLayer {
    rt::Transform* BackgroundLayer = nullptr;
    float MovementRate = 0.5f;
};

}  // namespace tiko
