#include "platform/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"

namespace rt {

bool CircleCollider2D::IsCircle(Vec2& centre, float& r) const {
    const Vec3 s = transform().lossyScale();
    centre = transform().TransformPoint({offset.x, offset.y, 0}).xy();
    r = radius * std::max(std::fabs(s.x), std::fabs(s.y));
    return true;
}

bool CircleCollider2D::OverlapPoint(Vec2 p) const {
    Vec2 c;
    float r;
    IsCircle(c, r);
    return (p - c).SqrLength() <= r * r;
}

bool CircleCollider2D::Raycast(Vec2 origin, Vec2 dir, float maxDistance, float& distance) const {
    Vec2 c;
    float r;
    IsCircle(c, r);
    if ((origin - c).SqrLength() <= r * r) {
        distance = 0;
        return true;
    }
    const Vec2 d = dir.Normalized();
    if (d.SqrLength() == 0) return false;
    const Vec2 oc = origin - c;
    const float b = Vec2::Dot(oc, d);
    const float disc = b * b - (oc.SqrLength() - r * r);
    if (disc < 0) return false;
    const float t = -b - std::sqrt(disc);
    if (t < 0 || t > maxDistance) return false;
    distance = t;
    return true;
}

Bounds CircleCollider2D::bounds() const {
    Vec2 c;
    float r;
    IsCircle(c, r);
    const float z = transform().position().z;
    return {{c.x - r, c.y - r, z}, {c.x + r, c.y + r, z}};
}

void CircleCollider2D::WorldPolygon(std::vector<Vec2>& out) const {
    Vec2 c;
    float r;
    IsCircle(c, r);
    out.clear();
    for (int i = 0; i < 16; ++i) {
        const float a = static_cast<float>(i) * 2.f * kPi / 16.f;
        out.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
}

}  // namespace rt
