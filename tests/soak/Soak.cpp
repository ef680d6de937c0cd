// The soak: a child who never tires. Seeded random taps (most of them aimed at something that can be
// touched), drags, several fingers at once, the back key and now and then a scene opened as a game
// button would, across every scene of the catalogue (as it stands when the soak runs: first each in
// turn for a while, then at random), for hours of game time. Meant for the asan preset, where a memory
// fault stops it at once. A watchdog looks at the screen each second. When nothing has changed for half
// a minute the child tries every thing on the screen that can be touched, one after the other; a screen
// where that too changes nothing for a whole minute is a dead end and fails the soak (its picture is
// saved). The saved star total may never go down, and a restart (the child closing the game with the
// back key) must never find the store damaged.
//
//   build/asan/tests/tiko_soak --hours 10 [--seed N] [--out DIR]
//   build/debug/tests/tiko_soak --minutes 30

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/BoxCollider.h"
#include "platform/Collider2D.h"
#include "platform/Dump.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Gestures.h"
#include "platform/Image.h"
#include "platform/InputEvent.h"
#include "platform/SceneManager.h"
#include "platform/Store.h"
#include "support/GameHarness.h"
#include "support/backend/StoreFiles.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 640, kHeight = 360;
constexpr double kFrame = 1.0 / 60.0;
constexpr double kDeadEnd = 60;  // seconds of an unchanging screen that make a dead end
constexpr double kExplore = 30;  // ... after which the child tries everything on the screen
// How long the soak lets the child play before it opens a scene itself: each scene in turn first, then
// one at random every 90 to 270 seconds (long enough for a dead end to show).
constexpr double kTourStay = 70;
constexpr unsigned kStayLeast = 90, kStayMore = 180;

struct Options {
    double seconds = 180;
    unsigned seed = 1;
    fs::path out = fs::temp_directory_path() / ("tiko-soak-" + std::to_string(getpid()));
};

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i], v = argv[i + 1];
        if (a == "--hours")
            o.seconds = std::atof(v.c_str()) * 3600;
        else if (a == "--minutes")
            o.seconds = std::atof(v.c_str()) * 60;
        else if (a == "--seed")
            o.seed = static_cast<unsigned>(std::atoi(v.c_str()));
        else if (a == "--out")
            o.out = v;
        else
            return false;
    }
    return argc % 2 == 1 && o.seconds > 0;
}

// What the child sees, in a number: the same picture gives the same number.
uint64_t Fingerprint(const rt::Image& image) {
    uint64_t h = 1469598103934665603ull;
    for (uint8_t byte : image.rgba) h = (h ^ byte) * 1099511628211ull;
    return h;
}

// A finger of a several-finger touch, moved a little each frame until it lifts.
struct Finger {
    int id;
    rt::Vec2 at, step;
    int framesLeft;
};

class Child {
  public:
    Child(rt::Engine& engine, std::mt19937& random) : engine_(engine), random_(random) {}

    // One thing a child does; returns its kind, for the figures. Exploring, it taps the things on the
    // screen in turn.
    const char* Act() {
        if (exploring_) {
            const std::vector<rt::GameObject*> targets = Targets();
            if (!targets.empty()) {
                rt::GameObject* next = targets.front();
                for (rt::GameObject* t : targets)
                    if (!tried_.count(t->name())) {
                        next = t;
                        break;
                    }
                tried_.insert(next->name());
                engine_.gestures().Tap(rt::ObjectScreenPoint(engine_, *next));
                return "exploring tap";
            }
        }
        const int roll = Roll(100);
        if (roll < 40) {
            engine_.gestures().Tap(AimedPoint());
            return "aimed tap";
        }
        if (roll < 60) {
            engine_.gestures().Tap(AnyPoint());
            return "tap";
        }
        if (roll < 75) {
            engine_.gestures().Drag(Roll(2) ? AimedPoint() : AnyPoint(), Roll(2) ? AimedPoint() : AnyPoint(),
                                    0.1f + 0.1f * static_cast<float>(Roll(10)));
            return "drag";
        }
        if (roll < 85) {
            Fingers();
            return "several fingers";
        }
        if (roll < 90) {
            engine_.gestures().Back();
            return "back key";
        }
        return "nothing";
    }

    // The fingers still down move on; each frame.
    void Tick() {
        std::vector<rt::InputEvent> events;
        for (auto it = fingers_.begin(); it != fingers_.end();) {
            it->at = Clamp({it->at.x + it->step.x, it->at.y + it->step.y});
            if (--it->framesLeft <= 0) {
                events.push_back({rt::InputEvent::Type::FingerUp, it->id, it->at});
                it = fingers_.erase(it);
            } else {
                events.push_back({rt::InputEvent::Type::FingerMove, it->id, it->at});
                ++it;
            }
        }
        if (!events.empty()) engine_.PushDeviceEvents(events);
    }

    void Explore(bool on) {
        if (on == exploring_) return;
        exploring_ = on;
        tried_.clear();
    }
    // Whether every thing on the screen that can be touched has been tried since exploring began.
    bool TriedEverything() const {
        for (rt::GameObject* t : Targets())
            if (!tried_.count(t->name())) return false;
        return exploring_;
    }

  private:
    int Roll(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

    // What can be touched and lies on the screen.
    std::vector<rt::GameObject*> Targets() const {
        std::vector<rt::GameObject*> targets;
        auto add = [&](rt::GameObject& o) {
            const rt::Vec2 p = rt::ObjectScreenPoint(engine_, o);
            if (p.x >= 0 && p.y >= 0 && p.x < kWidth && p.y < kHeight) targets.push_back(&o);
        };
        for (rt::Collider2D* c : engine_.FindObjectsOfType<rt::Collider2D>()) add(c->gameObject());
        for (rt::BoxCollider* c : engine_.FindObjectsOfType<rt::BoxCollider>()) add(c->gameObject());
        return targets;
    }

    rt::Vec2 Clamp(rt::Vec2 p) const {
        return {std::clamp(p.x, 0.f, static_cast<float>(kWidth - 1)),
                std::clamp(p.y, 0.f, static_cast<float>(kHeight - 1))};
    }

    rt::Vec2 AnyPoint() { return {static_cast<float>(Roll(kWidth)), static_cast<float>(Roll(kHeight))}; }

    // The centre of something that can be touched, as a child aims at what looks tappable.
    rt::Vec2 AimedPoint() {
        const std::vector<rt::GameObject*> targets = Targets();
        if (targets.empty()) return AnyPoint();
        const rt::Vec2 p =
            rt::ObjectScreenPoint(engine_, *targets[static_cast<size_t>(Roll(static_cast<int>(targets.size())))]);
        return Clamp({p.x + static_cast<float>(Roll(9) - 4), p.y + static_cast<float>(Roll(9) - 4)});
    }

    void Fingers() {
        const int count = 2 + Roll(2);
        std::vector<rt::InputEvent> down;
        for (int i = 0; i < count; ++i) {
            Finger f{10 + static_cast<int>(fingers_.size()) + i,
                     Roll(2) ? AimedPoint() : AnyPoint(),
                     {static_cast<float>(Roll(9) - 4), static_cast<float>(Roll(9) - 4)},
                     5 + Roll(40)};
            down.push_back({rt::InputEvent::Type::FingerDown, f.id, f.at});
            fingers_.push_back(f);
        }
        engine_.PushDeviceEvents(down);
    }

    rt::Engine& engine_;
    std::mt19937& random_;
    std::vector<Finger> fingers_;
    bool exploring_ = false;
    std::set<std::string> tried_;
};

std::string Hms(double seconds) {
    char text[32];
    const long s = static_cast<long>(seconds);
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        std::fprintf(stderr, "usage: tiko_soak [--hours H | --minutes M] [--seed N] [--out DIR]\n");
        return 2;
    }
    fs::create_directories(o.out);
    rt::testing::TempDir data;
    std::mt19937 random(o.seed);
    std::map<std::string, long> actions, opened, secondsIn;
    long frames = 0, restarts = 0, deadEnds = 0, damage = 0, starsLost = 0;
    int highestStars = 0;
    double played = 0;
    size_t toured = 0;

    while (played < o.seconds) {
        // A start of the game, as the program makes it: the loading scene first.
        tiko::testing::GameHarness game({.seed = random(), .width = kWidth, .height = kHeight, .dataDir = data.path()});
        rt::Engine& engine = game.engine();
        const std::vector<std::string> scenes = engine.scenes().names();
        engine.scenes().LoadScene("Carga");
        Child child(engine, random);
        double nextAction = played + 1, nextLook = played + 1;
        double nextScene = played + (toured < scenes.size() ? kTourStay : kStayLeast + random() % kStayMore);
        double changedAt = played;
        uint64_t lastLook = 0;
        while (played < o.seconds) {
            if (played >= nextAction && engine.gestures().idle()) {
                ++actions[child.Act()];
                nextAction = played + 0.3 + 0.1 * static_cast<double>(random() % 18);
            }
            if (played >= nextScene) {
                const bool touring = toured < scenes.size();
                const std::string& scene = touring ? scenes[toured++] : scenes[random() % scenes.size()];
                engine.scenes().LoadScene(scene);
                ++opened[scene];
                nextScene = played + (touring ? kTourStay : kStayLeast + random() % kStayMore);
            }
            child.Tick();
            engine.Step(static_cast<float>(kFrame));
            ++frames;
            played += kFrame;
            ++secondsIn[engine.scenes().activeScene()];
            if (frames % (3600 * 60) == 0)  // one line each hour of game time, for long runs
                std::printf("soak: %s played, %ld starts, %ld dead ends so far\n", Hms(played).c_str(), restarts + 1,
                            deadEnds);
            if (played >= nextLook) {
                nextLook = played + 1;
                const rt::Image screen = engine.Screenshot();
                const uint64_t look = Fingerprint(screen);
                if (look != lastLook) changedAt = played;
                lastLook = look;
                child.Explore(played - changedAt >= kExplore);
                if (played - changedAt >= kDeadEnd && child.TriedEverything()) {
                    ++deadEnds;
                    const fs::path shot = o.out / ("dead-end-" + std::to_string(deadEnds) + ".png");
                    engine.SaveScreenshot(shot.string());
                    std::fprintf(stderr, "soak: a dead end at %s in scene '%s': nothing changed for %.0f s (%s)\n",
                                 Hms(played).c_str(), engine.scenes().activeScene().c_str(), kDeadEnd, shot.c_str());
                    changedAt = played;
                    child.Explore(false);
                    nextScene = played;  // the soak goes on elsewhere
                }
                const int stars = engine.store().GetInt("Estrellas", 0);
                if (stars < highestStars) {
                    ++starsLost;
                    std::fprintf(stderr, "soak: the star total went down from %d to %d at %s\n", highestStars, stars,
                                 Hms(played).c_str());
                }
                highestStars = std::max(highestStars, stars);
            }
            if (engine.application().quitRequested()) break;  // the child closed the game: it starts again
        }
        for (const std::string& line : engine.logLines())
            if (line.find("damaged") != std::string::npos) {
                ++damage;
                std::fprintf(stderr, "soak: %s\n", line.c_str());
            }
        ++restarts;
    }

    std::printf("soak: %s of game time (%ld frames), seed %u, %ld starts of the game, highest star total %d\n",
                Hms(played).c_str(), frames, o.seed, restarts, highestStars);
    std::printf("soak: actions:");
    for (const auto& [kind, count] : actions) std::printf(" %s %ld,", kind.c_str(), count);
    std::printf("\nsoak: time in each scene:");
    for (const auto& [scene, count] : secondsIn) std::printf(" %s %s,", scene.c_str(), Hms(count * kFrame).c_str());
    std::printf("\nsoak: scenes opened by the soak:");
    for (const auto& [scene, count] : opened) std::printf(" %s %ld,", scene.c_str(), count);
    std::printf("\nsoak: %ld dead ends, %ld damaged stores, %ld times the star total went down\n", deadEnds, damage,
                starsLost);
    return deadEnds || damage || starsLost ? 1 : 0;
}
