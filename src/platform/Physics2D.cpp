#include "platform/Physics2D.h"

#include <algorithm>
#include <tuple>

#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Renderer.h"
#include "platform/Rigidbody2D.h"

namespace rt {

Transform* RaycastHit2D::transform() const {
    return collider ? &collider->transform() : nullptr;
}

namespace {
bool Queryable(const Collider2D* c, int mask) {
    return c->isActiveAndEnabled() && (mask & (1 << c->gameObject().layer())) != 0;
}
}  // namespace

std::vector<Collider2D*> Physics2D::Sorted(std::vector<Collider2D*> hits) const {
    auto key = [&](const Collider2D* c) {
        const Renderer* r = c->gameObject().GetComponent<Renderer>();
        const int layer = r ? engine_.SortingLayerIndex(r->sortingLayer) : -1;
        const int order = r ? r->sortingOrder : 0;
        return std::make_tuple(layer, order, -c->transform().position().z, c->gameObject().serial());
    };
    std::stable_sort(hits.begin(), hits.end(), [&](Collider2D* a, Collider2D* b) { return key(a) > key(b); });
    return hits;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, int layerMask) const {
    std::vector<Collider2D*> hits;
    for (Collider2D* c : colliders_)
        if (Queryable(c, layerMask) && c->OverlapPoint(point)) hits.push_back(c);
    return Sorted(std::move(hits));
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) const {
    auto all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, int layerMask) const {
    std::vector<RaycastHit2D> hits;
    const bool point = direction.SqrLength() < 1e-12f;
    for (Collider2D* c : colliders_) {
        if (!Queryable(c, layerMask)) continue;
        float d = 0;
        if (point ? c->OverlapPoint(origin) : c->Raycast(origin, direction, distance, d))
            hits.push_back({c, point ? origin : origin + direction.Normalized() * d, d});
    }
    // Nearest first; at the same distance the front-most.
    std::vector<Collider2D*> order;
    for (auto& h : hits) order.push_back(h.collider);
    order = Sorted(order);
    std::stable_sort(hits.begin(), hits.end(), [&](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return std::find(order.begin(), order.end(), a.collider) < std::find(order.begin(), order.end(), b.collider);
    });
    return hits;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) const {
    auto all = RaycastAll(origin, direction, distance, layerMask);
    return all.empty() ? RaycastHit2D{} : all.front();
}

bool Physics2D::IsTouching(const Collider2D& a, const Collider2D& b) const {
    return a.isActiveAndEnabled() && b.isActiveAndEnabled() && a.IsTouching(b);
}

void Physics2D::FindContacts() {
    std::vector<std::pair<const void*, const void*>> now;
    std::vector<std::pair<Collider2D*, Collider2D*>> entered;
    std::vector<Collider2D*> live;
    std::vector<Bounds> box;
    for (Collider2D* c : colliders_)
        if (c->isActiveAndEnabled()) {
            live.push_back(c);
            box.push_back(c->bounds());
        }
    auto body = [](const Collider2D* c) -> const GameObject* {
        for (const Transform* t = &c->transform(); t; t = t->parent())
            if (t->gameObject().GetComponent<Rigidbody2D>()) return &t->gameObject();
        return nullptr;
    };
    std::vector<const GameObject*> bodies;
    for (Collider2D* c : live) bodies.push_back(body(c));
    for (size_t i = 0; i < live.size(); ++i) {
        for (size_t j = i + 1; j < live.size(); ++j) {
            if (!bodies[i] && !bodies[j]) continue;
            if (bodies[i] && bodies[i] == bodies[j]) continue;
            if (!live[i]->isTrigger && !live[j]->isTrigger) continue;
            const Bounds &a = box[i], &b = box[j];
            if (a.max.x < b.min.x || b.max.x < a.min.x || a.max.y < b.min.y || b.max.y < a.min.y) continue;
            if (!live[i]->IsTouching(*live[j])) continue;
            const std::pair<const void*, const void*> p = std::minmax<const void*>(live[i], live[j]);
            now.push_back(p);
            if (!std::binary_search(touching_.begin(), touching_.end(), p)) entered.push_back({live[i], live[j]});
        }
    }
    std::sort(now.begin(), now.end());
    touching_ = std::move(now);
    // Notify after the walk: handlers may move, disable or destroy colliders.
    for (auto [a, b] : entered) {
        Weak<Collider2D> wa(a), wb(b);
        for (auto* c : a->gameObject().GetComponents<Component>())
            if (wa && wb && c->isActiveAndEnabled()) c->OnTriggerEnter2D(*b);
        for (auto* c : b->gameObject().GetComponents<Component>())
            if (wa && wb && c->isActiveAndEnabled()) c->OnTriggerEnter2D(*a);
    }
}

}  // namespace rt
