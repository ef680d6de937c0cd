#include "scenes/SceneKit.h"

#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/CircleCollider2D.h"
#include "platform/Engine.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"

namespace tiko::kit {

using namespace rt;

GameObject& Camera(Engine& e, Color background, float x) {
    GameObject& cam = e.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetLocalPosition({x, 0, -10});
    auto& c = cam.AddComponent<rt::Camera>();
    c.backgroundColor = background;
    return cam;
}

GameObject& Empty(Engine& e, const std::string& name, Vec3 localPosition, Transform* parent) {
    GameObject& o = e.CreateObject(name, parent);
    o.transform().SetLocalPosition(localPosition);
    return o;
}

GameObject& Sprite(Engine& e, const std::string& name, const std::string& picture, Vec3 localPosition, float scale,
                   Transform* parent, const std::string& sortingLayer, int sortingOrder) {
    GameObject& o = Empty(e, name, localPosition, parent);
    o.transform().SetLocalScale({scale, scale, 1});
    auto& sr = o.AddComponent<SpriteRenderer>();
    sr.sprite = e.assets().GetSprite(picture);
    sr.sortingLayer = sortingLayer;
    sr.sortingOrder = sortingOrder;
    return o;
}

GameObject& Label(Engine& e, const std::string& name, const std::string& text, Vec3 localPosition, float characterSize,
                  Transform* parent, Color color, const std::string& sortingLayer, int sortingOrder) {
    GameObject& o = Empty(e, name, localPosition, parent);
    auto& t = o.AddComponent<TextMesh>();
    t.SetText(text);
    t.characterSize = characterSize;
    t.SetColor(color);
    t.sortingLayer = sortingLayer;
    t.sortingOrder = sortingOrder;
    return o;
}

BoxCollider2D& BoxArea(GameObject& o, Vec2 size, Vec2 offset, bool trigger) {
    auto& c = o.AddComponent<BoxCollider2D>();
    c.size = size;
    c.offset = offset;
    c.isTrigger = trigger;
    return c;
}

CircleCollider2D& CircleArea(GameObject& o, float radius, Vec2 offset, bool trigger) {
    auto& c = o.AddComponent<CircleCollider2D>();
    c.radius = radius;
    c.offset = offset;
    c.isTrigger = trigger;
    return c;
}

}  // namespace tiko::kit
