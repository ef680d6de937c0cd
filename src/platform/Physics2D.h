#pragma once
// Point and ray queries over the 2D colliders of active objects, filtered by a layer mask (bit n =
// layer n). Results come front-most first: the higher sorting layer and order of the object's renderer,
// then the nearer depth, then the later created.

#include <vector>

#include "platform/Math.h"

namespace rt {

class Collider2D;
class Engine;
class Transform;

inline constexpr int kAllLayers = ~0;
constexpr int LayerMask(int layer) {
    return 1 << layer;
}

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point{};
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
    Transform* transform() const;
};

class Physics2D {
  public:
    explicit Physics2D(Engine& engine) : engine_(engine) {}
    std::vector<Collider2D*> OverlapPointAll(Vec2 point, int layerMask = kAllLayers) const;
    Collider2D* OverlapPoint(Vec2 point, int layerMask = kAllLayers) const;
    // A ray with a zero direction tests the origin point, as a ray cast straight into the screen does.
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask = kAllLayers) const;
    std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance, int layerMask = kAllLayers) const;
    bool IsTouching(const Collider2D& a, const Collider2D& b) const;

  private:
    friend class Engine;
    friend class Collider2D;
    std::vector<Collider2D*> Sorted(std::vector<Collider2D*> hits) const;
    void FindContacts();  // trigger-enter notifications, once per frame
    Engine& engine_;
    std::vector<Collider2D*> colliders_;
    // Pairs touching in the last frame, sorted, so each new pair is looked up in log time.
    std::vector<std::pair<const void*, const void*>> touching_;
};

}  // namespace rt
