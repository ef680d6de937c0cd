#include "platform/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"

namespace rt {

namespace {
// The box's corners in world space, through the full transform projected onto the x-y plane.
void Corners(const BoxCollider2D& b, Vec2 out[4]) {
    const Mat4& m = b.transform().localToWorld();
    const float hx = b.size.x * 0.5f, hy = b.size.y * 0.5f;
    const Vec2 o = b.offset;
    out[0] = m.MultiplyPoint({o.x - hx, o.y - hy, 0}).xy();
    out[1] = m.MultiplyPoint({o.x + hx, o.y - hy, 0}).xy();
    out[2] = m.MultiplyPoint({o.x + hx, o.y + hy, 0}).xy();
    out[3] = m.MultiplyPoint({o.x - hx, o.y + hy, 0}).xy();
}
}  // namespace

bool BoxCollider2D::OverlapPoint(Vec2 p) const {
    Vec2 c[4];
    Corners(*this, c);
    // Inside when on the same side of every edge (either winding).
    float sign = 0;
    for (int i = 0; i < 4; ++i) {
        const float cr = Vec2::Cross(c[(i + 1) % 4] - c[i], p - c[i]);
        if (std::fabs(cr) < 1e-9f) continue;
        if (sign == 0)
            sign = cr;
        else if ((cr > 0) != (sign > 0))
            return false;
    }
    // A box shrunk to nothing (scale 0) has no inside; every point would otherwise pass every edge.
    return sign != 0;
}

bool BoxCollider2D::Raycast(Vec2 origin, Vec2 dir, float maxDistance, float& distance) const {
    if (OverlapPoint(origin)) {
        distance = 0;
        return true;
    }
    const Vec2 d = dir.Normalized();
    if (d.SqrLength() == 0) return false;
    Vec2 c[4];
    Corners(*this, c);
    float best = 1e30f;
    for (int i = 0; i < 4; ++i) {
        const Vec2 a = c[i], e = c[(i + 1) % 4] - a;
        const float den = Vec2::Cross(d, e);
        if (std::fabs(den) < 1e-9f) continue;
        const float t = Vec2::Cross(a - origin, e) / den;
        const float u = Vec2::Cross(a - origin, d) / den;
        if (t >= 0 && u >= 0 && u <= 1) best = std::min(best, t);
    }
    if (best > maxDistance) return false;
    distance = best;
    return true;
}

Bounds BoxCollider2D::bounds() const {
    Vec2 c[4];
    Corners(*this, c);
    const float z = transform().position().z;
    Bounds b{{c[0], z}, {c[0], z}};
    for (int i = 1; i < 4; ++i) b.Encapsulate({c[i], z});
    return b;
}

void BoxCollider2D::WorldPolygon(std::vector<Vec2>& out) const {
    Vec2 c[4];
    Corners(*this, c);
    out.assign(c, c + 4);
}

}  // namespace rt
