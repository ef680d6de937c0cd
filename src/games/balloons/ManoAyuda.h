#pragma once
// The helping hand of the balloon and clock games: when a child has gone a while without a right answer,
// it comes back and taps, over and over, on the balloon that answers this round's question, following
// it as it rises. Its object carries the hand's picture and the animator of its tapping.

#include "platform/Component.h"
#include "platform/Math.h"

namespace rt {
class SpriteRenderer;
class Transform;
}  // namespace rt

namespace tiko {

class ManoAyuda : public rt::Component {
  public:
    // From the point shown to the hand's position: the finger tip rests on the point.
    rt::Vec3 desplazamiento{0.45f, -0.55f, 0};

    // Shows the hand on an object (it follows it); null hides it.
    void Mostrar(rt::Transform* objetivo);
    void Ocultar() { Mostrar(nullptr); }
    bool Visible() const { return _objetivo != nullptr; }
    rt::Transform* Objetivo() const { return _objetivo; }

    void Awake() override;
    void LateUpdate() override;

  private:
    rt::Transform* _objetivo = nullptr;
    rt::SpriteRenderer* _sr = nullptr;
};

}  // namespace tiko
