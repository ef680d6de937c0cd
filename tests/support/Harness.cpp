/*
 * Runs an engine frame by frame for a test. The constructor builds the platform and hands it to
 * the engine; from then on time passes only through Step, which the loading, waiting and gesture
 * methods all end in. Taps and drags are turned into screen points, queued on the engine's
 * gestures and played out by StepGestures, so when such a call returns the game has already met
 * the input.
 */
#include "support/Harness.h"

#include <filesystem>
#include <random>

#include "platform/Backend.h"
#include "platform/Camera.h"
#include "platform/Dump.h"
#include "platform/Gestures.h"
#include "platform/SceneManager.h"

namespace rt::testing {

Harness::Harness(HarnessOptions options) {
    dataDir_ = options.dataDir;
    if (dataDir_.empty()) {
        std::random_device rd;
        dataDir_ =
            (std::filesystem::temp_directory_path() / ("tiko-test-" + std::to_string(rd()) + std::to_string(rd())))
                .string();
        // Only a directory named here is removed at the end; one passed in stays, so a later
        // harness can start on the same data.
        ownsDataDir_ = true;
    }
    PlatformOptions po;
    po.headless = !options.window;
    pacedFrames_ = options.pacedFrames;
    po.width = options.width;
    po.height = options.height;
    EngineOptions eo;
    eo.dataDir = dataDir_;
    eo.seed = options.seed;
    eo.language = options.language;
    eo.launch = std::move(options.launch);
    std::unique_ptr<Platform> platform = CreatePlatform(po);
    // Last chance to reach the devices from outside: the next line moves the platform into the
    // engine.
    if (platform && options.devices) options.devices(*platform);
    engine_ = std::make_unique<Engine>(eo, std::move(platform));
}

Harness::~Harness() {
    // The engine must go before its directory. Left to the members' own destruction, it would
    // outlive this body and close after the files were removed.
    engine_.reset();
    if (ownsDataDir_) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

void Harness::Load(const std::string& scene) {
    engine_->scenes().LoadScene(scene);
    Step();
}

void Harness::Step(int frames) {
    SystemPort& system = *engine_->platform().system;
    std::vector<InputEvent> events;
    for (int i = 0; i < frames; ++i) {
        if (system.hasWindow()) {
            // Emptied each frame, or the events of the frame before would be pushed again.
            events.clear();
            system.PollEvents(events);
            engine_->PushDeviceEvents(events);
            // As the program does: the game lays itself out for a window of a new size.
            for (const InputEvent& e : events)
                if (e.type == InputEvent::Type::Resized) engine_->OnScreenResized();
        }
        engine_->Step(kFrame);
        if (pacedFrames_) system.Sleep(pacer_.Next(system.Seconds(), kFrame));
    }
}

void Harness::StepSeconds(float seconds) {
    // Rounds to the nearest frame: 0.01 s is 0.6 of a frame and gives one step, 0.005 s is 0.3 and
    // gives none.
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    Step(frames);
}

bool Harness::StepUntil(const std::function<bool()>& condition, float maxSeconds) {
    const int frames = static_cast<int>(maxSeconds / kFrame + 0.5f);
    // The condition is tested before each step and once more after the last, so a limit of 0 still
    // tests it once, without stepping.
    for (int i = 0; i < frames; ++i) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

bool Harness::StepUntilScene(const std::string& scene, float maxSeconds) {
    return StepUntil([&] { return engine_->scenes().activeScene() == scene; }, maxSeconds);
}

Vec2 Harness::WorldToScreen(Vec3 world) const {
    const Camera* cam = engine_->mainCamera();
    if (!cam) return {};
    return cam->WorldToScreenPoint(world).xy();
}

bool Harness::ScreenCentre(const std::string& objectName, Vec2& out) const {
    GameObject* o = engine_->Find(objectName);
    if (!o) return false;
    out = ObjectScreenPoint(*engine_, *o);
    return true;
}

void Harness::StepGestures() {
    // The guard ends the wait after 6000 frames, 100 s of game time, if the gestures never become
    // idle.
    for (int guard = 0; guard < 6000 && !engine_->gestures().idle(); ++guard) Step();
    Step();  // the frame that sees the last release
}

void Harness::TapWorld(Vec2 world, bool mouse) {
    const Vec2 s = WorldToScreen({world, 0});
    if (mouse)
        engine_->gestures().Click(s);
    else
        engine_->gestures().Tap(s);
    StepGestures();
}

bool Harness::Tap(const std::string& objectName, bool mouse) {
    Vec2 s;
    if (!ScreenCentre(objectName, s)) return false;
    if (mouse)
        engine_->gestures().Click(s);
    else
        engine_->gestures().Tap(s);
    StepGestures();
    return true;
}

void Harness::DragWorld(Vec2 from, Vec2 to, float seconds, bool mouse) {
    // Both ends are projected before the first step, so a camera that moves during the drag does
    // not shift them.
    const Vec2 a = WorldToScreen({from, 0}), b = WorldToScreen({to, 0});
    if (mouse)
        engine_->gestures().MouseDrag(a, b, seconds);
    else
        engine_->gestures().Drag(a, b, seconds);
    StepGestures();
}

void Harness::QueueTapWorld(Vec2 world, int finger) {
    engine_->gestures().Tap(WorldToScreen({world, 0}), finger);
}

void Harness::PressBack() {
    engine_->gestures().Back();
    StepGestures();
}

bool Harness::LogContains(const std::string& text) const {
    for (const auto& l : engine_->logLines())
        if (l.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace rt::testing
