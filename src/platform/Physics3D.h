#pragma once
// Ray queries over the 3D box colliders of active objects, filtered by a layer mask.

#include <vector>

#include "platform/Math.h"

namespace rt {

class BoxCollider;
class Transform;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    Vec3 point{};
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
    Transform* transform() const;
};

class Physics3D {
  public:
    // The nearest hit.
    RaycastHit Raycast(const Ray& ray, float maxDistance, int layerMask = ~0) const;
    // Every hit, nearest first.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask = ~0) const;

  private:
    friend class BoxCollider;
    std::vector<BoxCollider*> colliders_;
};

}  // namespace rt
