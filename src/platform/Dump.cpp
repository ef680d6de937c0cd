#include "platform/Dump.h"

#include "platform/AudioSystem.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/JsonWriter.h"
#include "platform/Renderer.h"
#include "platform/SceneManager.h"
#include "platform/SpriteRenderer.h"
#include "platform/Store.h"
#include "platform/TextMesh.h"
#include "platform/Time.h"

namespace rt {

namespace {
// The object's rectangle on screen: its renderer, else its collider, else a point at its position.
Rect ScreenRect(Engine& e, GameObject& o) {
    const Camera* cam = e.mainCamera();
    if (!cam) return {};
    Bounds b;
    if (auto* r = o.GetComponent<Renderer>())
        b = r->bounds();
    else if (auto* c = o.GetComponent<Collider2D>())
        b = c->bounds();
    else if (auto* c3 = o.GetComponent<BoxCollider>())
        b = c3->bounds();
    else
        b = {o.transform().position(), o.transform().position()};
    const float h = static_cast<float>(e.screenHeight());
    Vec3 a = cam->WorldToScreenPoint(b.min), z = cam->WorldToScreenPoint(b.max);
    const float x0 = std::min(a.x, z.x), x1 = std::max(a.x, z.x);
    const float y0 = std::min(a.y, z.y), y1 = std::max(a.y, z.y);
    return {x0, h - y1, x1 - x0, y1 - y0};
}
}  // namespace

Vec2 ObjectScreenPoint(Engine& e, GameObject& o) {
    const Camera* cam = e.mainCamera();
    if (!cam) return {};
    Vec3 world = o.transform().position();
    if (auto* c = o.GetComponent<Collider2D>())
        world = c->bounds().Center();
    else if (auto* b = o.GetComponent<BoxCollider>())
        world = b->bounds().Center();
    else if (auto* r = o.GetComponent<Renderer>())
        world = r->bounds().Center();
    return cam->WorldToScreenPoint(world).xy();
}

std::string DumpJson(Engine& e) {
    JsonWriter w;
    w.BeginObject();
    w.Key("scene").String(e.scenes().activeScene());
    w.Key("time").Number(e.time().time());
    w.Key("timeScale").Number(e.time().timeScale());
    w.Key("screen").BeginArray().Int(e.screenWidth()).Int(e.screenHeight()).EndArray();
    w.Key("objects").BeginArray();
    for (const auto& o : e.objects()) {
        if (!o->activeInHierarchy() || o->destroyRequested()) continue;
        const Rect r = ScreenRect(e, *o);
        w.BeginObject().Key("name").String(o->name()).Key("tag").String(o->tag()).Key("layer").Int(o->layer());
        w.Key("rect").BeginArray().Number(r.x).Number(r.y).Number(r.w).Number(r.h).EndArray();
        if (const auto* label = o->GetComponent<TextMesh>()) w.Key("text").String(label->text());
        if (const auto* picture = o->GetComponent<SpriteRenderer>(); picture && picture->sprite)
            w.Key("sprite").String(picture->sprite->name());
        w.EndObject();
    }
    w.EndArray();
    w.Key("store").BeginObject();
    for (const auto& entry : e.store().Entries()) {
        w.Key(entry.key);
        if (entry.isInt)
            w.Int(entry.intValue);
        else
            w.String(entry.stringValue);
    }
    w.EndObject();
    w.Key("audio").BeginObject().Key("playing").BeginArray();
    for (const auto& p : e.audio().Playing())
        w.BeginObject()
            .Key("clip")
            .String(p.clip)
            .Key("source")
            .String(p.object)
            .Key("volume")
            .Number(p.volume)
            .Key("time")
            .Number(p.time)
            .Key("loop")
            .Bool(p.loop)
            .EndObject();
    w.EndArray().Key("oneShots").BeginArray();
    for (const auto& s : e.audio().OneShotsSinceLastDump())
        w.BeginObject()
            .Key("clip")
            .String(s.clip)
            .Key("volumeScale")
            .Number(s.volumeScale)
            .Key("time")
            .Number(s.time)
            .EndObject();
    w.EndArray().EndObject();
    w.EndObject();
    return w.str();
}

}  // namespace rt
