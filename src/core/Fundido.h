#pragma once
// A full-screen fade drawn over the scene: the texture (or plain colour) tinted with FadeColor at
// opacity Alpha. Nothing in code moves Alpha; a scene animation keys it (1 covers all, 0 draws nothing).

#include <memory>

#include "platform/Component.h"
#include "platform/Math.h"

namespace rt {
class Texture;
}

namespace tiko {

class Fundido : public rt::Component {
  public:
    Fundido();

    rt::Color FadeColor = rt::Color::Hex("#2b2d42");
    std::shared_ptr<rt::Texture> FadeTexture;  // empty: a plain colour
    float Alpha = 1.f;

    void OnGUI() override;
};

}  // namespace tiko
