// Scene loading: at the end of the frame, objects kept across loads, the notification after a load,
// and a background load held until it is released.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "support/Harness.h"

namespace {

using namespace rt;
using rt::testing::Harness;

// Checks the order of events around a scene change by having components write to a shared log. The
// fixture registers two scenes, each of which creates one object that notes its Awake and Start
// under the scene's name. Tests request a load, step the harness and then compare the log, the
// active scene or the objects found. The log pointer is filled in after AddComponent returns, so
// Awake must not run before the builder has set it.
struct Journal : Component {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void Awake() override { log->push_back(name + ".Awake"); }
    void Start() override { log->push_back(name + ".Start"); }
};

struct SceneTest : ::testing::Test {
    std::vector<std::string> log;  // outlives the harness
    Harness h;
    void SetUp() override {
        auto scene = [this](const std::string& n) {
            // The builder runs when its scene is loaded, long after SetUp has returned, so it
            // keeps its own copy of the name; the outer parameter is only a reference.
            return [this, n](Engine& e) {
                auto& j = e.CreateObject(n + "Objeto").AddComponent<Journal>();
                j.log = &log;
                j.name = n;
            };
        };
        h.engine().scenes().Register("Uno", scene("Uno"));
        h.engine().scenes().Register("Dos", scene("Dos"));
    }
};

TEST_F(SceneTest, LoadHappensAtTheEndOfTheFrameAndNotifiesBeforeStart) {
    struct Listener : Component {
        std::vector<std::string>* log = nullptr;
        void Awake() override {
            OnSceneLoaded([this](const std::string& name) { log->push_back("cargada:" + name); });
        }
    };
    h.Build([&](Engine& e) {
        GameObject& keeper = e.CreateObject("Musica");
        keeper.AddComponent<Listener>().log = &log;
        // The listener has to survive the loads to report them: the entry for the second scene
        // comes from this same object.
        e.DontDestroyOnLoad(keeper);
    });
    h.engine().scenes().LoadScene("Uno");
    // The request alone changes nothing; the scene becomes active during the step that follows.
    EXPECT_EQ(h.engine().scenes().activeScene(), "");
    h.Step();
    EXPECT_EQ(h.engine().scenes().activeScene(), "Uno");
    // Started before it is first drawn, and after the notification.
    EXPECT_EQ(log, (std::vector<std::string>{"Uno.Awake", "cargada:Uno", "Uno.Start"}));

    h.engine().scenes().LoadScene("Dos");
    h.Step();
    EXPECT_EQ(h.Find("UnoObjeto"), nullptr);
    EXPECT_NE(h.Find("DosObjeto"), nullptr);
    EXPECT_NE(h.Find("Musica"), nullptr);  // kept across loads
    EXPECT_EQ(log.end()[-2], "cargada:Dos");
    EXPECT_EQ(log.back(), "Dos.Start");
}

TEST_F(SceneTest, BackgroundLoadWaitsUntilReleased) {
    auto load = h.engine().scenes().LoadSceneAsync("Dos");
    // A full second of frames goes by, so time alone does not activate the scene. The test never
    // sets the flag to false: the load is held from the start.
    h.StepSeconds(1.f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(h.engine().scenes().activeScene(), "");
    load->allowSceneActivation = true;
    h.Step();
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(h.engine().scenes().activeScene(), "Dos");
}

TEST_F(SceneTest, TimeSinceLoadRestartsWithEachScene) {
    h.Load("Uno");
    h.StepSeconds(2.f);
    EXPECT_NEAR(h.engine().time().timeSinceLevelLoad(), 2.f, 0.05f);
    h.Load("Dos");
    // Without a restart this would read about 2 seconds, carried over from the first scene.
    EXPECT_LT(h.engine().time().timeSinceLevelLoad(), 0.05f);
}

TEST_F(SceneTest, UnknownSceneIsRefusedWithALogLine) {
    h.Load("Uno");
    h.engine().scenes().LoadScene("NoExiste");
    // Loads take effect during a step, so without this one the active scene would be unchanged
    // even for a valid name.
    h.Step();
    EXPECT_EQ(h.engine().scenes().activeScene(), "Uno");
    EXPECT_TRUE(h.LogContains("NoExiste"));
}

}  // namespace
