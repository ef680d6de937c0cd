#pragma once
// A 3D box for ray queries from the camera (cards and tiles that turn in depth).

#include "platform/Component.h"
#include "platform/Math.h"

namespace rt {

class BoxCollider : public Component {
  public:
    Vec3 center{};
    Vec3 size{1, 1, 0.1f};
    bool isTrigger = false;

    // Distance along the ray to the box (0 when the origin is inside); false when missed.
    bool Raycast(const Ray& ray, float maxDistance, float& distance) const;
    Bounds bounds() const;

    void Attached() override;
    void Detached() override;
};

}  // namespace rt
