#pragma once

#include "platform/Collider2D.h"

namespace rt {

class CircleCollider2D : public Collider2D {
  public:
    float radius = 0.5f;  // scaled by the larger of the object's x and y scale

    bool OverlapPoint(Vec2 worldPoint) const override;
    bool Raycast(Vec2 origin, Vec2 direction, float maxDistance, float& distance) const override;
    Bounds bounds() const override;

  protected:
    void WorldPolygon(std::vector<Vec2>& out) const override;
    bool IsCircle(Vec2& centre, float& radius) const override;
};

}  // namespace rt
