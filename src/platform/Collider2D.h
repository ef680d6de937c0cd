#pragma once
// A 2D shape for point and ray queries and trigger contacts. It works in the world's x-y plane, through
// the object's position, rotation about z and scale. Queries see it only while it is enabled and its
// object is active.

#include "platform/Component.h"
#include "platform/Math.h"

namespace rt {

class Collider2D : public Component {
  public:
    bool isTrigger = false;
    Vec2 offset{};

    virtual bool OverlapPoint(Vec2 worldPoint) const = 0;
    // Distance along the ray to the first point inside the shape (0 when the origin is inside); false when missed.
    virtual bool Raycast(Vec2 origin, Vec2 direction, float maxDistance, float& distance) const = 0;
    // World-space box around the shape.
    virtual Bounds bounds() const = 0;
    // Whether the two shapes overlap now.
    bool IsTouching(const Collider2D& other) const;

    void Attached() override;
    void Detached() override;

  protected:
    // The shape as a convex polygon in world space (a circle gives many points) for overlap tests.
    virtual void WorldPolygon(std::vector<Vec2>& out) const = 0;
    virtual bool IsCircle(Vec2& centre, float& radius) const {
        (void)centre;
        (void)radius;
        return false;
    }
};

}  // namespace rt
