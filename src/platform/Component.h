#pragma once
// The base of everything attached to a scene object: the game's behaviours and the runtime's
// renderers, colliders, animators, cameras and audio sources.
//
// Hook contract (all called on the frame loop's single thread):
// - Awake: once, when the component first exists on an active object. For a scene being built (or a
//   template being instantiated) it runs after the whole scene (or template) is created, so fields set
//   by the builder are in place and every object can be found. An object created inactive gets its
//   Awake when it is first activated.
// - OnEnable / OnDisable: whenever the component becomes (in)active and enabled; OnEnable follows Awake.
// - Start: once, before the component's first Update, and only once it is active and enabled. Every
//   object of a loaded scene has run Awake before any Start.
// - Update: every frame while active and enabled. LateUpdate: after all Updates, delayed calls,
//   sequences and animators of the frame.
// - OnDestroy: when the object or component is destroyed; destruction takes effect at the end of the
//   frame in which Destroy was asked for.
// - OnTriggerEnter2D: a 2D collider of this object began to overlap another, one of them a trigger.
// - OnGUI: while the frame is drawn, after the scene; only for screen-space drawing, never state changes.
// - OnApplicationFocus: the window gained (true) or lost (false) focus or was minimised.
// - OnScreenResized: the drawing surface changed size (the camera's aspect with it); for every awoken
//   component, active or not, in creation order. Layout that depends on the screen's shape is redone here.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/EventArg.h"
#include "platform/Sequence.h"
#include "platform/Weak.h"

namespace rt {

class Analytics;
class Application;
class Assets;
class AudioSystem;
class Collider2D;
class Engine;
class GameObject;
class Input;
class Physics2D;
class Random;
class SceneManager;
class Store;
class Time;
class Transform;

class Component : public Living {
  public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    // The engine itself: objects by name or tag, creating and destroying them, the camera, the screen.
    Engine& engine() const;
    // The engine's systems, each declared in a header of its own (platform/Time.h, platform/Random.h ...).
    Time& time() const;
    Random& random() const;
    Input& input() const;
    SceneManager& scenes() const;
    Store& store() const;
    Assets& assets() const;
    AudioSystem& audio() const;
    Physics2D& physics2D() const;
    Application& application() const;
    Analytics& analytics() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    // --- hooks ---
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnGUI() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnScreenResized() {}

    // --- delayed calls by name, on scaled game time; they survive deactivation and die with the component ---
    void Invoke(std::string name, float delaySeconds, std::function<void()> call);
    void InvokeRepeating(std::string name, float delaySeconds, float repeatSeconds, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();  // every delayed call of this component
    bool IsInvoking(std::string_view name) const;

    // --- timed step sequences; they stop when the object is deactivated and die with the component ---
    // The sequence runs at once up to its first wait, then resumes on later frames after the Updates.
    SequenceHandle StartSequence(Sequence sequence);
    void StopSequence(SequenceHandle handle);
    void StopAllSequences();
    bool IsRunning(SequenceHandle handle) const;

    // --- named operations, reached by animation events and SendMessage ---
    void Expose(std::string name, std::function<void()> op);
    void Expose(std::string name, std::function<void(const EventArg&)> op);
    // A float field that animation clips may key by name (for example a fade's "Alpha").
    void ExposeFloat(std::string name, float* field);
    bool CallOperation(std::string_view name, const EventArg& arg);
    float* FindFloat(std::string_view name);

    // Called when a scene has been loaded (after its objects' Awake and OnEnable, before their Start),
    // for as long as this component lives.
    void OnSceneLoaded(std::function<void(const std::string& sceneName)> callback);

  protected:
    // For the runtime's own components: joining and leaving the engine's systems (drawing, queries,
    // animation, sound) when attached to an object and when finally destroyed.
    virtual void Attached() {}
    virtual void Detached() {}

  private:
    friend class GameObject;
    friend class Engine;

    // OnEnable / OnDisable, each once per change of state.
    void RunOnEnable();
    void RunOnDisable();

    struct Operation {
        std::string name;
        std::function<void(const EventArg&)> call;
    };
    struct FloatField {
        std::string name;
        float* field;
    };

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable has run and OnDisable has not
    bool destroyRequested_ = false;
    std::vector<Operation> operations_;
    std::vector<FloatField> floats_;
};

}  // namespace rt
