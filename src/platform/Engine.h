#pragma once
// The runtime: owns the scene objects, the frame loop and every system. There is one per process run
// (Engine::Current); game code normally reaches it through its components (Component::engine()).
// A component reaches a system through its own accessors (time(), random(), scenes() ...) and the
// system's header; this header is for what needs the engine itself: objects by name or tag, creating
// and destroying them, the camera, the screen, building scenes.
//
// One frame (Step):
//   time advances; input is gathered; pending Start calls; Update; due delayed calls; sequences;
//   animators; LateUpdate; particles and audio time; trigger contacts; destruction of what was
//   destroyed; a requested scene load; the Start calls of what is new, so it is started before it is
//   first drawn. Drawing is separate (Render), so headless runs draw only the
//   frames they look at.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"
#include "platform/LaunchOptions.h"

namespace rt {

// The systems are only declared here: include the header of the one you use (platform/Time.h ...).
class Analytics;
class Animator;
class Application;
class Assets;
class AudioSystem;
class Camera;
class FrameRecorder;
class Gestures;
class Input;
class Physics2D;
class Physics3D;
class Random;
class RemoteSettings;
class Renderer;
class RenderPipeline;
class SceneManager;
class Scheduler;
class Store;
class Texture;
class Time;
struct Image;
struct InputEvent;
struct Platform;
struct Template;

struct EngineOptions {
    std::string dataDir;     // where the store, analytics and settings live; empty: a fresh temporary folder
    std::string assetRoot;   // folder holding assets/ and resources/; empty: the source tree it was built from
    uint64_t seed = 0;       // 0: seeded from the clock
    std::string language;    // put first in the device's preferred languages
    LaunchOptions launch;    // what the program was started with, for the game to read
    std::string storeTrace;  // a file that gets every store commit appended (see OpenStore); empty: none
};

class Engine {
  public:
    Engine(EngineOptions options, std::unique_ptr<Platform> platform);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    // ---- objects
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    GameObject& Instantiate(const Template& objectTemplate, Transform* parent = nullptr);
    // Takes effect at the end of the frame (children go with their parent).
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Keeps the object's root across scene loads.
    void DontDestroyOnLoad(GameObject& object);
    // Active objects only, in creation order.
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& o : objects_)
            if (!o->destroyRequested_ && (includeInactive || o->activeInHierarchy_))
                if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& o : objects_)
            if (!o->destroyRequested_ && (includeInactive || o->activeInHierarchy_))
                for (T* t : o->GetComponents<T>()) out.push_back(t);
        return out;
    }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // Runs a scene builder now, as a load would, but without destroying anything (tests build small
    // scenes this way). Awake/OnEnable run when the builder returns.
    void Build(const std::function<void(Engine&)>& builder);

    // ---- the frame
    void Step(float seconds);
    void Render();
    Image Screenshot();  // draws the current state and reads it back
    bool SaveScreenshot(const std::string& path);

    // ---- systems
    Time& time() { return *time_; }
    Scheduler& scheduler() { return *scheduler_; }
    Input& input() { return *input_; }
    Gestures& gestures() { return *gestures_; }
    SceneManager& scenes() { return *scenes_; }
    Physics2D& physics2D() { return *physics2D_; }
    Physics3D& physics3D() { return *physics3D_; }
    Random& random() { return *random_; }
    // Opened when first asked for (it makes the data directory).
    Store& store();
    Analytics& analytics() { return *analytics_; }
    RemoteSettings& remoteSettings() { return *remoteSettings_; }
    Application& application() { return *application_; }
    Assets& assets() { return *assets_; }
    AudioSystem& audio() { return *audio_; }
    Platform& platform() { return *platform_; }
    // The render device the engine draws with (platform().render): it draws only what changed.
    FrameRecorder& frames() { return *frames_; }
    const EngineOptions& options() const { return options_; }
    const std::string& dataDir() const { return options_.dataDir; }
    const LaunchOptions& launchOptions() const { return options_.launch; }

    Camera* mainCamera() const;
    int screenWidth() const;
    int screenHeight() const;
    // Device input for the next frame (the program polls the system and hands input over).
    void PushDeviceEvents(const std::vector<InputEvent>& events);
    // Screen-space drawing for OnGUI: a texture (null = plain colour) over a rectangle in pixels, origin top-left.
    void DrawOverlay(const Texture* texture, const Rect& screenPixels, Color tint);
    // Called by the program when the window's drawable size changes.
    void OnScreenResized();
    // Window focus, passed to every component's OnApplicationFocus.
    void NotifyFocus(bool focused);

    // Sorting layers in drawing order (first drawn first). "Default" is always present.
    void SetSortingLayers(std::vector<std::string> names);
    int SortingLayerIndex(std::string_view name) const;

    const std::vector<std::string>& logLines() const { return log_; }
    void AppendLog(std::string_view line);

  private:
    friend class GameObject;
    friend class Animator;
    friend class Camera;
    friend class Renderer;

    void Attach(GameObject& object, std::unique_ptr<Component> component);
    void AwakeObject(GameObject& object);
    void ActiveChanged(GameObject& object, bool nowActive);
    void FinishBuild();
    void RunStarts();
    void DestroyPending();
    // A scene load's part here: every object not kept across loads goes at once.
    void UnloadScene();

    EngineOptions options_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<Time> time_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Gestures> gestures_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Physics2D> physics2D_;
    std::unique_ptr<Physics3D> physics3D_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<Analytics> analytics_;
    std::unique_ptr<RemoteSettings> remoteSettings_;
    std::unique_ptr<Application> application_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<RenderPipeline> pipeline_;
    FrameRecorder* frames_ = nullptr;  // owned by platform_

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // creation order
    std::vector<Renderer*> renderers_;
    std::vector<Animator*> animators_;
    std::vector<Camera*> cameras_;
    std::vector<GameObject*> buildList_;
    std::vector<std::string> sortingLayers_{"Default"};
    std::vector<std::string> log_;
    std::vector<InputEvent> events_;
    uint64_t nextSerial_ = 1;
    int building_ = 0;
    bool pendingDestroy_ = false;
    static constexpr double kStoreRetrySeconds = 2;
    double nextStoreRetry_ = 0;
};

}  // namespace rt
