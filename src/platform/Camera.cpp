#include "platform/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"

namespace rt {

int Camera::pixelWidth() const {
    return std::max(1, engine().screenWidth());
}
int Camera::pixelHeight() const {
    return std::max(1, engine().screenHeight());
}
float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

float Camera::halfHeight() const {
    return orthographicSize * heightGrowth();
}

namespace {
// tan of half the vertical field of view as shown.
float TanHalfView(const Camera& c) {
    return std::tan(c.fieldOfView * kDeg2Rad * 0.5f) * c.heightGrowth();
}
}  // namespace

Mat4 Camera::worldToCamera() const {
    // The camera's own scale is not part of the view.
    const Transform& t = transform();
    Mat4 world = t.localToWorld();
    const Vec3 s = t.lossyScale();
    for (int c = 0; c < 3; ++c) {
        const float f = std::fabs(c == 0 ? s.x : (c == 1 ? s.y : s.z));
        if (f > 1e-6f)
            for (int r = 0; r < 3; ++r) world.at(r, c) /= f;
    }
    return world.Inverse();
}

Mat4 Camera::projection() const {
    if (orthographic) {
        const float h = halfHeight(), w = h * aspect();
        return Mat4::Ortho(-w, w, -h, h, nearClip, farClip);
    }
    return Mat4::Perspective(2.f * std::atan(TanHalfView(*this)) / kDeg2Rad, aspect(), nearClip, farClip);
}

float Camera::visibleHeight(float depth) const {
    if (orthographic) return halfHeight() * 2.f;
    return 2.f * depth * TanHalfView(*this);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 v = worldToCamera().MultiplyPoint(world);
    float nx, ny;
    if (orthographic) {
        nx = v.x / halfWidth();
        ny = v.y / halfHeight();
    } else {
        const float t = TanHalfView(*this);
        const float d = std::max(v.z, 1e-5f);
        nx = v.x / (d * t * aspect());
        ny = v.y / (d * t);
    }
    return {(nx + 1.f) * 0.5f * static_cast<float>(pixelWidth()), (ny + 1.f) * 0.5f * static_cast<float>(pixelHeight()),
            v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const float nx = 2.f * screen.x / static_cast<float>(pixelWidth()) - 1.f;
    const float ny = 2.f * screen.y / static_cast<float>(pixelHeight()) - 1.f;
    Vec3 v;
    if (orthographic) {
        v = {nx * halfWidth(), ny * halfHeight(), screen.z};
    } else {
        const float half = screen.z * TanHalfView(*this);
        v = {nx * half * aspect(), ny * half, screen.z};
    }
    return worldToCamera().Inverse().MultiplyPoint(v);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Mat4 camToWorld = worldToCamera().Inverse();
    const Vec3 forward = camToWorld.MultiplyVector({0, 0, 1}).Normalized();
    if (orthographic) return {ScreenToWorldPoint({screen.x, screen.y, nearClip}), forward};
    const Vec3 origin = camToWorld.MultiplyPoint({0, 0, 0});
    return {origin, (ScreenToWorldPoint({screen.x, screen.y, 1.f}) - origin).Normalized()};
}

void Camera::Attached() {
    engine().cameras_.push_back(this);
}
void Camera::Detached() {
    std::erase(engine().cameras_, this);
}

}  // namespace rt
