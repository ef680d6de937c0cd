#include "platform/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Physics3D.h"

namespace rt {

void BoxCollider::Attached() {
    engine().physics3D().colliders_.push_back(this);
}
void BoxCollider::Detached() {
    std::erase(engine().physics3D().colliders_, this);
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, float& distance) const {
    // Slab test in the box's own space; distances are measured back in world space.
    const Mat4& world = transform().localToWorld();
    // A box scaled to nothing (a button before it pops in) has no inside to hit.
    if (std::fabs(world.Determinant3()) < 1e-12f) return false;
    const Mat4 inv = world.Inverse();
    const Vec3 o = inv.MultiplyPoint(ray.origin);
    const Vec3 d = inv.MultiplyVector(ray.direction);
    const Vec3 lo = center - size * 0.5f, hi = center + size * 0.5f;
    float tmin = -1e30f, tmax = 1e30f;
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z}, los[3] = {lo.x, lo.y, lo.z},
                his[3] = {hi.x, hi.y, hi.z};
    for (int a = 0; a < 3; ++a) {
        if (std::fabs(ds[a]) < 1e-9f) {
            if (os[a] < los[a] || os[a] > his[a]) return false;
            continue;
        }
        float t1 = (los[a] - os[a]) / ds[a], t2 = (his[a] - os[a]) / ds[a];
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    if (tmax < 0) return false;
    const float t = std::max(tmin, 0.f);
    const Vec3 hit = world.MultiplyPoint(o + d * t);
    const float dist = Vec3::Distance(ray.origin, hit);
    if (dist > maxDistance) return false;
    distance = dist;
    return true;
}

Bounds BoxCollider::bounds() const {
    const Mat4& m = transform().localToWorld();
    const Vec3 h = size * 0.5f;
    Bounds b{m.MultiplyPoint(center - h), m.MultiplyPoint(center - h)};
    for (int i = 0; i < 8; ++i)
        b.Encapsulate(m.MultiplyPoint(center + Vec3{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z}));
    return b;
}

}  // namespace rt
