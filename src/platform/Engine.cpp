#include "platform/Engine.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "platform/Analytics.h"
#include "platform/Animator.h"
#include "platform/Application.h"
#include "platform/Assets.h"
#include "platform/AudioSource.h"
#include "platform/AudioSystem.h"
#include "platform/Backend.h"
#include "platform/Camera.h"
#include "platform/FrameRecorder.h"
#include "platform/Gestures.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Physics2D.h"
#include "platform/Physics3D.h"
#include "platform/Random.h"
#include "platform/RemoteSettings.h"
#include "platform/RenderPipeline.h"
#include "platform/Renderer.h"
#include "platform/SceneManager.h"
#include "platform/Scheduler.h"
#include "platform/Store.h"
#include "platform/Template.h"
#include "platform/Time.h"

namespace rt {

namespace {
Engine* g_current = nullptr;  // the one runtime of this process run; see Engine::Current

std::string MakeTempDataDir() {
    std::error_code ec;
    auto base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::random_device rd;
    for (int i = 0; i < 100; ++i) {
        auto dir = base / ("engine-data-" + std::to_string(rd() % 100000000u));
        if (std::filesystem::create_directories(dir, ec)) return dir.string();
    }
    return (base / "engine-data").string();
}

std::string ResolveAssetRoot(const std::string& option) {
    if (!option.empty()) return option;
#ifdef RT_DEFAULT_ASSET_ROOT
    return RT_DEFAULT_ASSET_ROOT;
#else
    return ".";
#endif
}
}  // namespace

void Log(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    if (g_current) g_current->AppendLog(line);
}

Engine* Engine::Current() {
    return g_current;
}

Store& Engine::store() {
    if (!store_)
        store_ = platform_->openStore(
            options_.dataDir, [](std::string_view line) { Log(line); }, options_.storeTrace);
    return *store_;
}

Engine::Engine(EngineOptions options, std::unique_ptr<Platform> platform)
    : options_(std::move(options)),
      platform_(std::move(platform)),
      time_(std::make_unique<Time>()),
      scheduler_(std::make_unique<Scheduler>(*time_)),
      input_(std::make_unique<Input>()),
      gestures_(std::make_unique<Gestures>()),
      scenes_(std::make_unique<SceneManager>(*this, [this] { UnloadScene(); })),
      physics2D_(std::make_unique<Physics2D>(*this)),
      physics3D_(std::make_unique<Physics3D>()),
      random_(std::make_unique<Random>()) {
    g_current = this;
    // Every frame goes through the recorder, which draws and shows only what changed.
    auto recorder = std::make_unique<FrameRecorder>(std::move(platform_->render));
    frames_ = recorder.get();
    platform_->render = std::move(recorder);
    // The data directory is made by the first thing written there (the store, when it is first asked
    // for): a program that refuses its options after starting the runtime leaves nothing behind.
    if (options_.dataDir.empty()) options_.dataDir = MakeTempDataDir();
    options_.assetRoot = ResolveAssetRoot(options_.assetRoot);
    if (options_.seed == 0) options_.seed = std::random_device{}() | 1u;
    random_->Seed(options_.seed);

    const std::string dir = options_.dataDir + "/";
    assert(platform_->openStore && "every backend opens a store");
    analytics_ = std::make_unique<Analytics>(dir + "analytics.jsonl");
    remoteSettings_ = std::make_unique<RemoteSettings>(dir + "remote-settings.txt");
    application_ = std::make_unique<Application>(*platform_->system, dir + "links.txt");
    if (!options_.language.empty()) application_->OverrideLanguage(options_.language);
    assets_ = std::make_unique<Assets>(options_.assetRoot, *platform_->render, *platform_->images);
    // Until a scene's camera says otherwise, the default view: 9 units high, more on a tall screen.
    const float w = static_cast<float>(screenWidth()), h = static_cast<float>(screenHeight());
    assets_->SetPixelsPerUnit(h / (9.f * Camera::HeightGrowth(h > 0 ? w / h : 1.f)));
    audio_ = std::make_unique<AudioSystem>(*platform_->audio);
    pipeline_ = std::make_unique<RenderPipeline>();
}

Engine::~Engine() {
    // Every object goes, with its OnDisable and OnDestroy, before the systems it uses.
    for (auto& o : objects_) o->destroyRequested_ = true;
    pendingDestroy_ = true;
    DestroyPending();
    scheduler_->Clear();
    assets_.reset();
    if (g_current == this) g_current = nullptr;
}

void Engine::AppendLog(std::string_view line) {
    log_.emplace_back(line);
    if (log_.size() > 2000) log_.erase(log_.begin(), log_.begin() + 1000);
}

// ------------------------------------------------------------------ objects

GameObject& Engine::CreateObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& obj = *owned;
    obj.serial_ = nextSerial_++;
    objects_.push_back(std::move(owned));
    if (parent) {
        obj.transform_.parent_ = parent;
        parent->children_.push_back(&obj.transform_);
        obj.transform_.dirty_ = true;
        obj.activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
    }
    if (building_ > 0) {
        obj.inBuildList_ = true;
        buildList_.push_back(&obj);
    } else {
        obj.born_ = true;
    }
    return obj;
}

void Engine::Attach(GameObject& object, std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = &object;
    object.components_.push_back(std::move(component));
    components_.push_back(&c);
    c.Attached();
    if (!object.born_) return;  // the build will wake it
    if (building_ > 0) {
        if (!object.inBuildList_) {
            object.inBuildList_ = true;
            buildList_.push_back(&object);
        }
        return;
    }
    if (object.activeInHierarchy_) AwakeObject(object);
}

void Engine::AwakeObject(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.awoken_ || c.destroyRequested_) continue;
        c.awoken_ = true;
        c.Awake();
        if (c.enabled_ && object.activeInHierarchy_ && !c.destroyRequested_) c.RunOnEnable();
    }
}

void Engine::ActiveChanged(GameObject& object, bool nowActive) {
    if (!object.born_ || (building_ > 0 && object.inBuildList_)) return;
    if (nowActive) {
        AwakeObject(object);  // wakes components that never ran Awake
        for (size_t i = 0; i < object.components_.size(); ++i) {
            Component& c = *object.components_[i];
            if (c.awoken_ && c.enabled_ && !c.destroyRequested_ && object.activeInHierarchy_) c.RunOnEnable();
        }
    } else {
        for (size_t i = 0; i < object.components_.size(); ++i) {
            Component& c = *object.components_[i];
            // Deactivation ends the object's sequences; its delayed calls go on.
            scheduler_->StopSequences(c);
            c.RunOnDisable();
        }
    }
}

void Engine::FinishBuild() {
    std::vector<GameObject*> list;
    list.swap(buildList_);
    for (GameObject* o : list) {
        o->born_ = true;
        o->inBuildList_ = false;
    }
    // Creation order, so a scene wakes as it was laid out.
    std::sort(list.begin(), list.end(), [](GameObject* a, GameObject* b) { return a->serial_ < b->serial_; });
    for (GameObject* o : list)
        if (!o->destroyRequested_ && o->activeInHierarchy_) AwakeObject(*o);
}

void Engine::Build(const std::function<void(Engine&)>& builder) {
    ++building_;
    builder(*this);
    --building_;
    if (building_ == 0) FinishBuild();
}

GameObject& Engine::Instantiate(const Template& objectTemplate, Transform* parent) {
    ++building_;
    GameObject& root = CreateObject(objectTemplate.name, parent);
    if (objectTemplate.build) objectTemplate.build(root);
    --building_;
    if (building_ == 0) FinishBuild();
    return root;
}

void Engine::Destroy(GameObject& object) {
    object.VisitTree(true, [](GameObject& g) {
        g.destroyRequested_ = true;
        return true;
    });
    pendingDestroy_ = true;
}

void Engine::Destroy(Component& component) {
    component.destroyRequested_ = true;
    pendingDestroy_ = true;
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    object.transform().root().gameObject().persistent_ = true;
}

GameObject* Engine::Find(std::string_view name) const {
    for (const auto& o : objects_)
        if (o->activeInHierarchy_ && !o->destroyRequested_ && o->name_ == name) return o.get();
    return nullptr;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o->activeInHierarchy_ && !o->destroyRequested_ && o->tag_ == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (o->activeInHierarchy_ && !o->destroyRequested_ && o->tag_ == tag) out.push_back(o.get());
    return out;
}

void Engine::DestroyPending() {
    while (pendingDestroy_) {
        pendingDestroy_ = false;
        // Hooks first, for every doomed object and component, while everything still exists.
        std::vector<Component*> doomed;
        for (auto& o : objects_) {
            for (auto& c : o->components_)
                if (o->destroyRequested_ || c->destroyRequested_) doomed.push_back(c.get());
        }
        for (Component* c : doomed) {
            c->destroyRequested_ = true;
            c->RunOnDisable();
            if (c->awoken_) {
                c->awoken_ = false;
                c->OnDestroy();
            }
        }
        for (Component* c : doomed) c->Detached();
        for (Component* c : doomed) c->Kill();
        std::erase_if(components_, [](Component* c) { return c->destroyRequested_; });
        scheduler_->ForgetTheDead();
        // Components removed from living objects.
        for (auto& o : objects_)
            if (!o->destroyRequested_)
                std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return c->destroyRequested_; });
        // Objects: unhook from the hierarchy, then free (children before parents do not matter: all go).
        for (auto& o : objects_) {
            if (!o->destroyRequested_) continue;
            o->Kill();
            Transform& t = o->transform_;
            if (t.parent_ && !t.parent_->gameObject().destroyRequested_) t.parent_->DetachChild(&t);
        }
        std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyRequested_; });
    }
}

// ------------------------------------------------------------------ the frame

void Engine::PushDeviceEvents(const std::vector<InputEvent>& events) {
    events_.insert(events_.end(), events.begin(), events.end());
}

void Engine::RunStarts() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c->started_ || !c->awoken_ || !c->enabled_ || c->destroyRequested_) continue;
        if (!c->gameObject_->activeInHierarchy_) continue;
        c->started_ = true;
        c->Start();
    }
}

void Engine::Step(float seconds) {
    time_->Advance(seconds);
    analytics_->SetClock(time_->time());
    gestures_->Tick(*input_, time_->unscaledDeltaTime());
    input_->BeginFrame(events_);
    events_.clear();

    RunStarts();
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c->started_ && c->enabled_ && !c->destroyRequested_ && c->gameObject_->activeInHierarchy_) c->Update();
    }
    scheduler_->RunDelayedCalls();
    scheduler_->RunSequences();
    for (size_t i = 0; i < animators_.size(); ++i) {
        Animator* a = animators_[i];
        if (!a->enabled_ || a->destroyRequested_ || !a->gameObject_->activeInHierarchy_ || !a->awoken_) continue;
        a->Tick(a->updateMode == Animator::UpdateMode::UnscaledTime ? time_->unscaledDeltaTime() : time_->deltaTime());
    }
    const size_t lateCount = components_.size();
    for (size_t i = 0; i < lateCount; ++i) {
        Component* c = components_[i];
        if (c->started_ && c->enabled_ && !c->destroyRequested_ && c->gameObject_->activeInHierarchy_) c->LateUpdate();
    }
    audio_->Tick(time_->unscaledDeltaTime());
    physics2D_->FindContacts();
    DestroyPending();
    scenes_->LoadPending();
    // Saved values that met a locked file or a full disk are tried again now and then, not only at
    // the next write: a child may play on for a long while without one.
    if (store_ && store_->Unsaved() > 0 && time_->unscaledTime() >= nextStoreRetry_) {
        nextStoreRetry_ = time_->unscaledTime() + kStoreRetrySeconds;
        store_->Flush();
    }
    // A scene loaded this frame starts before it is first drawn, so it never shows its state from
    // before Start (an untranslated label, a panel not yet placed).
    RunStarts();
}

void Engine::Render() {
    RenderDevice& device = *platform_->render;
    assets_->CountDraw();
    const Camera* cam = mainCamera();
    device.BeginFrame(cam ? cam->backgroundColor : Color::Black());
    pipeline_->Draw(renderers_, cam, device);
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c->awoken_ && c->enabled_ && !c->destroyRequested_ && c->gameObject_->activeInHierarchy_) c->OnGUI();
    }
}

void Engine::DrawOverlay(const Texture* texture, const Rect& screenPixels, Color tint) {
    RenderDevice& device = *platform_->render;
    if (!texture || texture->deviceId() == 0) {
        device.FillRect(screenPixels, tint);
        return;
    }
    // Each kept piece of the picture lands on its share of the rectangle.
    const float sx = screenPixels.w / static_cast<float>(std::max(1, texture->width()));
    const float sy = screenPixels.h / static_cast<float>(std::max(1, texture->height()));
    for (const Texture::Part& p : texture->parts())
        device.DrawCopy(
            p.id, Rect{0, 0, p.pixels.w, p.pixels.h},
            Rect{screenPixels.x + p.pixels.x * sx, screenPixels.y + p.pixels.y * sy, p.pixels.w * sx, p.pixels.h * sy},
            0, false, false, tint);
}

Image Engine::Screenshot() {
    Render();
    return platform_->render->ReadPixels();
}

bool Engine::SaveScreenshot(const std::string& path) {
    Image img = Screenshot();
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    const bool ok = platform_->images->SavePng(img, path);
    if (!ok) Log("Could not save the screenshot " + path);
    return ok;
}

// ------------------------------------------------------------------ scenes

void Engine::UnloadScene() {
    for (auto& o : objects_) {
        const GameObject& root = o->transform_.root().gameObject();
        if (!root.persistent_) o->destroyRequested_ = true;
    }
    pendingDestroy_ = true;
    DestroyPending();
    // The scene that was shown is gone: its pictures give back their memory, and the new scene rasters
    // what it shows as it shows it (pictures both scenes use are rastered again, a small cost at a load).
    assets_->ReleaseNotDrawnSince(assets_->drawCount() + 1);
    time_->MarkLevelLoad();
}

// ------------------------------------------------------------------ screen

Camera* Engine::mainCamera() const {
    Camera* best = nullptr;
    for (Camera* c : cameras_) {
        if (!c->enabled_ || c->destroyRequested_ || !c->gameObject_->activeInHierarchy_) continue;
        if (c->gameObject_->CompareTag("MainCamera")) return c;
        if (!best) best = c;
    }
    return best;
}

int Engine::screenWidth() const {
    return platform_->render->width();
}
int Engine::screenHeight() const {
    return platform_->render->height();
}

void Engine::OnScreenResized() {
    const Camera* cam = mainCamera();
    const float halfHeight = cam && cam->orthographic ? cam->halfHeight() : 4.5f;
    assets_->SetPixelsPerUnit(static_cast<float>(screenHeight()) / (2.f * halfHeight));
    // In creation order, so an object laid out by its parent's position sees the parent laid out first.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c->awoken_ && !c->destroyRequested_) c->OnScreenResized();
    }
}

void Engine::NotifyFocus(bool focused) {
    platform_->audio->SetMuted(!focused);
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c->awoken_ && !c->destroyRequested_) c->OnApplicationFocus(focused);
    }
}

void Engine::SetSortingLayers(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    sortingLayers_ = std::move(names);
}

int Engine::SortingLayerIndex(std::string_view name) const {
    for (size_t i = 0; i < sortingLayers_.size(); ++i)
        if (sortingLayers_[i] == name) return static_cast<int>(i);
    for (size_t i = 0; i < sortingLayers_.size(); ++i)
        if (sortingLayers_[i] == "Default") return static_cast<int>(i);
    return 0;
}

}  // namespace rt
