#pragma once
// Boots the runtime headless for a test: a temporary data directory (removed afterwards unless given),
// a fixed seed, frames stepped at a fixed 1/60 s, and taps and drags injected at world points or on
// named objects as a child's finger would make them. The runtime alone: the game's tests use
// GameHarness (support/GameHarness.h), which adds the game's scenes.

#include <functional>
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/FramePacer.h"
#include "platform/LaunchOptions.h"

namespace rt::testing {

struct HarnessOptions {
    uint64_t seed = 1;
    int width = 1280;
    int height = 720;
    std::string dataDir;          // empty: a fresh temporary directory, removed at the end
    std::string language = "es";  // device language
    LaunchOptions launch;         // as the program would hand them over
    // A real window instead of memory (with rt::testing::UseOffscreenVideo it needs no display): each
    // step takes in the events the window received, as the program does. Paced, each step also waits
    // for the display's next frame, so the frames come at the speed a player meets them.
    bool window = false;
    bool pacedFrames = false;
    // Called with the devices before the engine takes them: a test may stand in front of one to watch
    // what the engine asks of it.
    std::function<void(Platform&)> devices;
};

class Harness {
  public:
    static constexpr float kFrame = 1.f / 60.f;

    explicit Harness(HarnessOptions options = {});
    ~Harness();

    Engine& engine() { return *engine_; }
    const std::string& dataDir() const { return dataDir_; }

    // Builds a scene from code without loading one (objects wake when the builder returns).
    void Build(const std::function<void(Engine&)>& builder) { engine_->Build(builder); }
    // Loads a registered scene (the load happens at the end of the next frame).
    void Load(const std::string& scene);
    void Step(int frames = 1);
    void StepSeconds(float seconds);
    // Steps until the condition holds or the time runs out; returns whether it held.
    bool StepUntil(const std::function<bool()>& condition, float maxSeconds);
    bool StepUntilScene(const std::string& scene, float maxSeconds);

    // Input, played out over the next frames (steps until the gesture is finished).
    void TapWorld(Vec2 world, bool mouse = false);
    bool Tap(const std::string& objectName, bool mouse = false);  // false when there is no such active object
    void DragWorld(Vec2 from, Vec2 to, float seconds, bool mouse = false);
    void PressBack();
    // Queue without stepping (for gestures that overlap with what the test does meanwhile).
    void QueueTapWorld(Vec2 world, int finger = 0);

    Vec2 WorldToScreen(Vec3 world) const;
    // Centre of an object on screen: its collider, else its renderer, else its position.
    bool ScreenCentre(const std::string& objectName, Vec2& out) const;
    GameObject* Find(const std::string& name) const { return engine_->Find(name); }
    template <class T>
    T* Get(const std::string& objectName) const {
        GameObject* o = engine_->Find(objectName);
        return o ? o->GetComponent<T>() : nullptr;
    }
    bool LogContains(const std::string& text) const;

  private:
    void StepGestures();
    std::unique_ptr<Engine> engine_;
    std::string dataDir_;
    bool ownsDataDir_ = false;
    bool pacedFrames_ = false;
    FramePacer pacer_;
};

}  // namespace rt::testing
