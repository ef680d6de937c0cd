#include "scenes/SceneKit.h"

#include <algorithm>
#include <cmath>

#include "core/Localizator.h"
#include "menu/AjusteBorde.h"
#include "menu/EncajarEnPantalla.h"
#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/CircleCollider2D.h"
#include "platform/Engine.h"
#include "platform/SpriteRenderer.h"

namespace tiko::kit {

using namespace rt;

namespace {

Transform* Of(GameObject* o) {
    return o ? &o->transform() : nullptr;
}

// What every kind of piece shares: its object, where and how big, its tag, the screen edge.
template <class Params>
GameObject& Place(Engine& e, const Params& p) {
    GameObject& o = e.CreateObject(p.name, Of(p.parent));
    o.transform().SetLocalPosition(p.position);
    if constexpr (requires { p.scale; }) o.transform().SetLocalScale({p.scale.x, p.scale.y, 1});
    if constexpr (requires { p.rotation; })
        if (p.rotation != 0) o.transform().SetLocalEulerAngles({0, 0, p.rotation});
    if (!p.tag.empty()) o.SetTag(p.tag);
    if (p.edge != Edge::None) {
        auto& borde = o.AddComponent<AjusteBorde>();
        borde._lado = p.edge == Edge::Right ? AjusteBorde::Lado::derecho : AjusteBorde::Lado::izquierdo;
        borde._distancia = p.edgeDistance;
    }
    if constexpr (requires { p.fitWidth; }) {
        if (p.fitWidth > 0 || p.coverWidth > 0 || p.centreOn) {
            auto& encajar = o.AddComponent<EncajarEnPantalla>();
            encajar.modo = p.coverWidth > 0 ? EncajarEnPantalla::Modo::Cubrir : EncajarEnPantalla::Modo::Encajar;
            encajar.Ancho = p.coverWidth > 0 ? p.coverWidth : p.fitWidth;
            encajar.Centro = Of(p.centreOn);
        }
    }
    return o;
}

// Builders leave an object inactive last, once its components are on.
void Activate(GameObject& o, bool active) {
    if (!active) o.SetActive(false);
}

}  // namespace

GameObject& Camera(Engine& e, const CameraParams& p) {
    GameObject& cam = e.CreateObject(p.name, Of(p.parent));
    cam.SetTag("MainCamera");
    cam.transform().SetLocalPosition({p.x, 0, -10});
    auto& c = cam.AddComponent<rt::Camera>();
    c.backgroundColor = p.background;
    c.orthographicSize = p.halfHeight;
    return cam;
}

GameObject& Empty(Engine& e, const EmptyParams& p) {
    GameObject& o = Place(e, p);
    Activate(o, p.active);
    return o;
}

GameObject& Sprite(Engine& e, const SpriteParams& p) {
    GameObject& o = Place(e, p);
    auto& sr = o.AddComponent<SpriteRenderer>();
    sr.sprite = p.sprite ? p.sprite : e.assets().GetSprite(p.picture);
    sr.sortingLayer = p.layer;
    sr.sortingOrder = p.order;
    sr.color = p.color;
    if (p.repeat) sr.drawMode = SpriteRenderer::DrawMode::Repeat;
    if (!p.visible) sr.SetEnabled(false);
    Activate(o, p.active);
    return o;
}

GameObject& Label(Engine& e, const LabelParams& p) {
    GameObject& o = Place(e, p);
    auto& t = o.AddComponent<TextMesh>();
    t.SetText(p.key.empty() ? p.text : p.key);
    t.characterSize = p.size;
    t.SetColor(p.color);
    t.outlineColor = p.outline;
    t.outlineWidth = p.outlineWidth;
    t.maxWidth = p.width;
    t.anchor = p.anchor;
    t.lineSpacing = p.lineSpacing;
    if (!p.font.empty()) t.font = e.assets().GetFont(p.font);
    t.sortingLayer = p.layer;
    t.sortingOrder = p.order;
    if (!p.visible) t.SetEnabled(false);
    if (!p.key.empty()) o.AddComponent<Localizator>().SizesByLanguage = p.sizesByLanguage;
    Activate(o, p.active);
    return o;
}

GameObject& ButtonObject(Engine& e, const ButtonParams& p) {
    GameObject& o = Place(e, p);
    o.SetLayer(p.touchLayer);
    if (!p.picture.empty()) {
        auto& sr = o.AddComponent<SpriteRenderer>();
        sr.sprite = e.assets().GetSprite(p.picture);
        sr.sortingLayer = p.layer;
        sr.sortingOrder = p.order;
        if (!p.visible) sr.SetEnabled(false);
    }
    // At least a finger's width at the button's own scale (scale 1 for one that grows in from nothing).
    const float escala = std::fabs(p.scale.x) > 1e-3f ? std::fabs(p.scale.x) : 1.f;
    const float minimo = kMinTouch / escala;
    Collider2D* area = nullptr;
    if (p.box.x > 0 || p.box.y > 0)
        area = &BoxArea(o, {.size = {std::max(p.box.x, minimo), std::max(p.box.y, minimo)}, .offset = p.touchOffset});
    else
        area = &CircleArea(o, {.radius = std::max(p.radius, minimo * 0.5f), .offset = p.touchOffset});
    if (!p.touchEnabled) area->SetEnabled(false);
    Activate(o, p.active);
    return o;
}

BoxCollider2D& BoxArea(GameObject& o, const BoxAreaParams& p) {
    auto& c = o.AddComponent<BoxCollider2D>();
    c.size = p.size;
    c.offset = p.offset;
    c.isTrigger = p.trigger;
    if (!p.enabled) c.SetEnabled(false);
    return c;
}

CircleCollider2D& CircleArea(GameObject& o, const CircleAreaParams& p) {
    auto& c = o.AddComponent<CircleCollider2D>();
    c.radius = p.radius;
    c.offset = p.offset;
    c.isTrigger = p.trigger;
    if (!p.enabled) c.SetEnabled(false);
    return c;
}

Vec3 Cell(const Grid& g, int index) {
    const int columns = std::max(1, g.columns);
    const float column = static_cast<float>(index % columns), row = static_cast<float>(index / columns);
    return g.origin + Vec3{g.step.x * column, g.step.y * row, 0};
}

namespace {

std::shared_ptr<AnimationClip> MakeClip(Engine* e, const ClipParams& p) {
    auto clip = AnimationClip::Make(p.name, p.length, p.loop);
    // Rows of one path and property (and field) make one curve, in the order the curves first appear.
    std::vector<const Key*> seen;
    for (const Key& k : p.keys) {
        const bool nueva = std::none_of(seen.begin(), seen.end(), [&](const Key* s) {
            return s->path == k.path && s->property == k.property && s->field == k.field;
        });
        if (!nueva) continue;
        seen.push_back(&k);
        std::vector<Keyframe> curve;
        for (const Key& r : p.keys)
            if (r.path == k.path && r.property == k.property && r.field == k.field)
                curve.push_back({r.time, r.value, r.ease});
        std::stable_sort(curve.begin(), curve.end(),
                         [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
        if (k.property == Property::Float)
            clip->KeyFloat(k.path, k.field, std::move(curve));
        else
            clip->Key(k.path, k.property, std::move(curve));
    }
    std::vector<std::string> paths;
    for (const Frame& f : p.frames)
        if (std::find(paths.begin(), paths.end(), f.path) == paths.end()) paths.push_back(f.path);
    for (const std::string& path : paths) {
        std::vector<SpriteKey> keys;
        for (const Frame& f : p.frames)
            if (f.path == path) keys.push_back({f.time, f.sprite || !e ? f.sprite : e->assets().GetSprite(f.picture)});
        std::stable_sort(keys.begin(), keys.end(),
                         [](const SpriteKey& a, const SpriteKey& b) { return a.time < b.time; });
        clip->KeySprites(path, std::move(keys));
    }
    for (const Call& c : p.calls) clip->Event(c.time, c.operation, c.argument);
    return clip;
}

}  // namespace

std::shared_ptr<AnimationClip> Clip(Engine& e, const ClipParams& p) {
    return MakeClip(&e, p);
}

std::shared_ptr<AnimationClip> Clip(const ClipParams& p) {
    return MakeClip(nullptr, p);
}

std::vector<Key> Rows(std::initializer_list<std::vector<Key>> tables) {
    std::vector<Key> out;
    for (const auto& t : tables) out.insert(out.end(), t.begin(), t.end());
    return out;
}

rt::Animator& Animate(GameObject& o, const AnimatorParams& p) {
    auto& a = o.AddComponent<rt::Animator>();
    if (p.controller) {
        a.controller = p.controller;
    } else if (p.clip) {
        auto c = std::make_shared<AnimatorController>();
        c->State(p.clip->name, p.clip);
        a.controller = c;
    }
    a.speed = p.speed;
    if (p.unscaledTime) a.updateMode = rt::Animator::UpdateMode::UnscaledTime;
    if (!p.enabled) a.SetEnabled(false);
    return a;
}

}  // namespace tiko::kit
