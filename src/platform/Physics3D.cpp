#include "platform/Physics3D.h"

#include <algorithm>

#include "platform/BoxCollider.h"
#include "platform/GameObject.h"

namespace rt {

Transform* RaycastHit::transform() const {
    return collider ? &collider->transform() : nullptr;
}

std::vector<RaycastHit> Physics3D::RaycastAll(const Ray& ray, float maxDistance, int layerMask) const {
    std::vector<RaycastHit> hits;
    for (BoxCollider* c : colliders_) {
        if (!c->isActiveAndEnabled() || (layerMask & (1 << c->gameObject().layer())) == 0) continue;
        float d = 0;
        if (c->Raycast(ray, maxDistance, d)) hits.push_back({c, ray.GetPoint(d), d});
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

RaycastHit Physics3D::Raycast(const Ray& ray, float maxDistance, int layerMask) const {
    auto all = RaycastAll(ray, maxDistance, layerMask);
    return all.empty() ? RaycastHit{} : all.front();
}

}  // namespace rt
