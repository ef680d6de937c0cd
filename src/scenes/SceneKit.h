#pragma once
// Small helpers every scene builder uses to lay out objects as a designer would: the camera, pictures,
// labels, empty groups and touch areas. They only create objects and set values; behaviour lives in the
// components.

#include <string>

#include "platform/Math.h"

namespace rt {
class BoxCollider2D;
class CircleCollider2D;
class Engine;
class GameObject;
class TextMesh;
class Transform;
}  // namespace rt

namespace tiko::kit {

// Palette shared by every scene.
inline constexpr const char* kOutline = "#2b2d42";
inline constexpr const char* kSky = "#bde0fe";

// The main camera at (x, 0, -10), orthographic, half-height 4.5.
rt::GameObject& Camera(rt::Engine& e, rt::Color background = rt::Color::Hex(kSky), float x = 0);

// An empty object (a group or a pivot).
rt::GameObject& Empty(rt::Engine& e, const std::string& name, rt::Vec3 localPosition = {},
                      rt::Transform* parent = nullptr);

// A picture from assets/art/<picture>.svg.
rt::GameObject& Sprite(rt::Engine& e, const std::string& name, const std::string& picture, rt::Vec3 localPosition,
                       float scale = 1.f, rt::Transform* parent = nullptr, const std::string& sortingLayer = "Default",
                       int sortingOrder = 0);

// A label; characterSize is the height of a line's em in world units.
rt::GameObject& Label(rt::Engine& e, const std::string& name, const std::string& text, rt::Vec3 localPosition,
                      float characterSize = 0.6f, rt::Transform* parent = nullptr,
                      rt::Color color = rt::Color::Hex(kOutline), const std::string& sortingLayer = "Default",
                      int sortingOrder = 10);

// Touch areas (sized in the object's own units).
rt::BoxCollider2D& BoxArea(rt::GameObject& o, rt::Vec2 size, rt::Vec2 offset = {}, bool trigger = false);
rt::CircleCollider2D& CircleArea(rt::GameObject& o, float radius, rt::Vec2 offset = {}, bool trigger = false);

}  // namespace tiko::kit
