/*
 * Spreads activity changes down the transform tree and named operations across one object's
 * components. SetActive changes an object's own flag, then each object below is worked out from
 * its parent's result, and the engine is told of effective changes.
 */
#include "platform/GameObject.h"

#include "platform/Engine.h"

namespace rt {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> component) {
    engine_->Attach(*this, std::move(component));
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* p = transform_.parent();
    const bool now = activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        engine_->ActiveChanged(*this, now);
    }
    // Children are visited even when this object's state stayed the same; the copied list keeps
    // the loop valid if a child's activity change alters the children.
    std::vector<Transform*> kids = transform_.children();
    for (Transform* k : kids) k->gameObject().RefreshActiveInHierarchy();
}

bool GameObject::SendMessage(std::string_view operation, const EventArg& arg) {
    bool any = false;
    // A handler may add components; walk by index.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyRequested_) continue;
        // The call stands before || so that components after the first success are still called.
        any = c->CallOperation(operation, arg) || any;
    }
    return any;
}

}  // namespace rt
