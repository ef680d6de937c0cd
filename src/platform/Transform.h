#pragma once
// Position, rotation and scale of a scene object relative to its parent.
// Every GameObject has exactly one Transform; it is not a component.

#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace rt {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Vec3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 degrees);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    // World-space position; setting it keeps the parent where it is.
    Vec3 position() const { return localToWorld().GetTranslation(); }
    void SetPosition(Vec3 world);
    // Sum of the z angles up the chain: the on-screen turn of a flat 2D object.
    float worldAngleZ() const;
    // Scale as seen in the world, ignoring rotation (product of the local scales up the chain).
    Vec3 lossyScale() const;

    Vec3 right() const { return localToWorld().MultiplyVector({1, 0, 0}).Normalized(); }
    Vec3 up() const { return localToWorld().MultiplyVector({0, 1, 0}).Normalized(); }
    Vec3 forward() const { return localToWorld().MultiplyVector({0, 0, 1}).Normalized(); }

    Transform* parent() const { return parent_; }
    // Reparents; with worldPositionStays the object keeps its world position (not its rotation or scale).
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform& root();
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
    // Child by name, or by a path of names separated by '/' ("Panel/Boton"). Inactive children count.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;  // true also for the object itself

    const Mat4& localToWorld() const;
    Mat4 worldToLocal() const { return localToWorld().Inverse(); }
    Vec3 TransformPoint(Vec3 p) const { return localToWorld().MultiplyPoint(p); }
    Vec3 InverseTransformPoint(Vec3 p) const { return worldToLocal().MultiplyPoint(p); }

  private:
    friend class GameObject;
    friend class Engine;
    void MarkDirty();
    void DetachChild(Transform* child);

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    mutable Mat4 world_;
    mutable bool dirty_ = true;
};

}  // namespace rt
