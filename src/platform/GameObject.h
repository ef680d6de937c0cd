#pragma once
// A scene object: name, tag, layer, active flag, a transform and its components.
// Objects are created and owned by the Engine (Engine::CreateObject, Engine::Instantiate) and die at the
// end of the frame in which they are destroyed.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/EventArg.h"
#include "platform/Transform.h"
#include "platform/Weak.h"

namespace rt {

class Engine;

class GameObject : public Living {
  public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    Engine& engine() const { return *engine_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Deactivating stops the timed sequences of every component below; delayed calls go on.
    void SetActive(bool active);

    // Adds a component. Outside scene building its Awake (and OnEnable) run before this returns when
    // the object is active; while a scene or template is being built they wait until the build is done.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }

    // Typed lookup: the first component that is a T (or derives from it).
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) out.push_back(t);
        return out;
    }
    // This object first, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        T* found = nullptr;
        VisitTree(includeInactive, [&](GameObject& o) {
            if (!found) found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        VisitTree(includeInactive, [&](GameObject& o) {
            for (T* t : o.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent() {
        for (Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named operation on every component of this object that exposes it.
    // Returns whether any component had it.
    bool SendMessage(std::string_view operation, const EventArg& arg = {});

    bool destroyRequested() const { return destroyRequested_; }
    uint64_t serial() const { return serial_; }  // creation order
    bool persistent() const { return persistent_; }

    // Walks this object and its descendants (depth first, parents before children). The visitor returns
    // false to stop. Inactive branches are skipped unless includeInactive.
    template <class F>
    void VisitTree(bool includeInactive, F&& visit) {
        VisitImpl(includeInactive, visit);
    }

  private:
    friend class Engine;
    friend class Transform;
    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy();
    template <class F>
    bool VisitImpl(bool includeInactive, F& visit) {
        if (!includeInactive && !activeInHierarchy_) return true;
        if (!visit(*this)) return false;
        // Children may be added while visiting; walk by index over a copy of the list.
        std::vector<Transform*> kids = transform_.children();
        for (Transform* k : kids)
            if (!k->gameObject().VisitImpl(includeInactive, visit)) return false;
        return true;
    }

    Engine* engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    bool persistent_ = false;  // kept across scene loads
    bool born_ = false;        // its build is finished: hooks may run
    bool inBuildList_ = false;
    uint64_t serial_ = 0;  // creation order
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace rt
