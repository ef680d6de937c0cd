#pragma once

#include "platform/Collider2D.h"

namespace rt {

class BoxCollider2D : public Collider2D {
  public:
    Vec2 size{1, 1};

    bool OverlapPoint(Vec2 worldPoint) const override;
    bool Raycast(Vec2 origin, Vec2 direction, float maxDistance, float& distance) const override;
    Bounds bounds() const override;

  protected:
    void WorldPolygon(std::vector<Vec2>& out) const override;
};

}  // namespace rt
