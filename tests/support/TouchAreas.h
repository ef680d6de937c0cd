#pragma once
// Every place a finger can use on screen at this moment, read off the scene: the enabled 2D touch areas
// (circles and boxes) and the 3D boxes of tiles and selector buttons, on any layer but the default one.
// A scene test checks with it that, at a screen shape, each control is whole on screen, at least a
// finger wide, and clear of the others.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/BoxCollider.h"
#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/CircleCollider2D.h"
#include "platform/Engine.h"

namespace rt::testing {

struct TouchArea {
    std::string name;
    Vec2 centre, half;  // half the box's size (for a circle, its radius both ways)
    float radius = 0;   // a circle's; 0 for a box
};

inline std::vector<TouchArea> TouchAreas(Engine& e) {
    std::vector<TouchArea> out;
    for (const auto& o : e.objects()) {
        if (!o->activeInHierarchy() || o->layer() == 0) continue;
        for (const Collider2D* c : o->GetComponents<Collider2D>()) {
            if (!c->isActiveAndEnabled() || c->isTrigger) continue;
            const Bounds b = c->bounds();
            if (b.Size().x <= 1e-3f) continue;  // a button still waiting at scale 0
            const bool circle = dynamic_cast<const CircleCollider2D*>(c) != nullptr;
            out.push_back({o->name(), b.Center().xy(), b.Size().xy() * 0.5f, circle ? b.Size().x * 0.5f : 0.f});
        }
        if (const auto* c = o->GetComponent<BoxCollider>(); c && c->isActiveAndEnabled()) {
            const Bounds b = c->bounds();
            if (b.Size().x > 1e-3f) out.push_back({o->name(), b.Center().xy(), b.Size().xy() * 0.5f});
        }
    }
    return out;
}

inline bool Overlap(const TouchArea& a, const TouchArea& b) {
    if (a.radius > 0 && b.radius > 0) return Vec2::Distance(a.centre, b.centre) < a.radius + b.radius;
    if (a.radius > 0 || b.radius > 0) {
        const TouchArea& c = a.radius > 0 ? a : b;
        const TouchArea& r = a.radius > 0 ? b : a;
        const float dx = std::max(0.f, std::fabs(c.centre.x - r.centre.x) - r.half.x);
        const float dy = std::max(0.f, std::fabs(c.centre.y - r.centre.y) - r.half.y);
        return dx * dx + dy * dy < c.radius * c.radius;
    }
    return std::fabs(a.centre.x - b.centre.x) < a.half.x + b.half.x &&
           std::fabs(a.centre.y - b.centre.y) < a.half.y + b.half.y;
}

// Whole on screen (seen from where the camera stands), at least `finger` wide, and clear of one another;
// the names of the areas that are not, as readable failures.
inline std::vector<std::string> TouchAreaFaults(Engine& e, float finger = 1.2f) {
    std::vector<std::string> faults;
    const Camera* cam = e.mainCamera();
    if (!cam) return {"no camera"};
    // The view at the plane the controls lie in (z = 0): a perspective camera sees less there than at 10.
    const float depth = std::fabs(cam->transform().position().z);
    const float halfW = cam->visibleWidth(depth) * 0.5f, halfH = cam->visibleHeight(depth) * 0.5f;
    const Vec3 view = cam->transform().position();
    const std::vector<TouchArea> areas = TouchAreas(e);
    for (size_t i = 0; i < areas.size(); ++i) {
        const TouchArea& a = areas[i];
        if (std::fabs(a.centre.x - view.x) + a.half.x > halfW + 1e-3f ||
            std::fabs(a.centre.y - view.y) + a.half.y > halfH + 1e-3f)
            faults.push_back(a.name + " is cut by the screen's edge");
        if (2 * std::min(a.half.x, a.half.y) < finger - 1e-3f) faults.push_back(a.name + " is narrower than a finger");
        for (size_t j = i + 1; j < areas.size(); ++j)
            if (Overlap(a, areas[j])) faults.push_back(a.name + " overlaps " + areas[j].name);
    }
    return faults;
}

// The same, among the controls of one layer only: while a window is open over a scene it takes every
// tap on its own layer, and what lies behind it is not reached.
inline std::vector<std::string> TouchAreaFaultsOnLayer(Engine& e, int layer, float finger = 1.2f) {
    auto onLayer = [&](const std::string& name) {
        const GameObject* o = e.Find(name);
        return o && o->layer() == layer;
    };
    std::vector<std::string> faults;
    for (const std::string& f : TouchAreaFaults(e, finger)) {
        const size_t overlap = f.find(" overlaps ");
        if (onLayer(f.substr(0, f.find(' '))) && (overlap == std::string::npos || onLayer(f.substr(overlap + 10))))
            faults.push_back(f);
    }
    return faults;
}

}  // namespace rt::testing
