#include "platform/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Physics2D.h"

namespace rt {

void Collider2D::Attached() {
    engine().physics2D().colliders_.push_back(this);
}
void Collider2D::Detached() {
    std::erase(engine().physics2D().colliders_, this);
}

namespace {
// Separating-axis test of two convex polygons.
bool PolygonsOverlap(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    auto separated = [](const std::vector<Vec2>& p, const std::vector<Vec2>& q) {
        for (size_t i = 0; i < p.size(); ++i) {
            const Vec2 e = p[(i + 1) % p.size()] - p[i];
            const Vec2 n{-e.y, e.x};
            float pmin = 1e30f, pmax = -1e30f, qmin = 1e30f, qmax = -1e30f;
            for (Vec2 v : p) {
                const float d = Vec2::Dot(v, n);
                pmin = std::min(pmin, d);
                pmax = std::max(pmax, d);
            }
            for (Vec2 v : q) {
                const float d = Vec2::Dot(v, n);
                qmin = std::min(qmin, d);
                qmax = std::max(qmax, d);
            }
            if (pmax < qmin || qmax < pmin) return true;
        }
        return false;
    };
    if (a.size() < 3 || b.size() < 3) return false;
    return !separated(a, b) && !separated(b, a);
}
}  // namespace

bool Collider2D::IsTouching(const Collider2D& other) const {
    Vec2 c1, c2;
    float r1 = 0, r2 = 0;
    const bool circle1 = IsCircle(c1, r1), circle2 = other.IsCircle(c2, r2);
    if (circle1 && circle2) return Vec2::Distance(c1, c2) <= r1 + r2;
    std::vector<Vec2> pa, pb;
    WorldPolygon(pa);
    other.WorldPolygon(pb);
    return PolygonsOverlap(pa, pb);
}

}  // namespace rt
