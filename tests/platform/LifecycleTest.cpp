// The order in which the runtime calls a component's hooks: what every scene of the game relies on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Template.h"
#include "support/Harness.h"

namespace {

using namespace rt;
using rt::testing::Harness;

// Writes every hook it receives into a shared journal, with its own name.
class Recorder : public Component {
  public:
    // The journal is kept by reference so that several recorders write to one list, which makes
    // the order of hooks between different objects visible. It must outlive every recorder, since
    // OnDestroy writes to it too.
    Recorder(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void Awake() override { journal_.push_back(name_ + ".Awake"); }
    void OnEnable() override { journal_.push_back(name_ + ".OnEnable"); }
    void OnDisable() override { journal_.push_back(name_ + ".OnDisable"); }
    void Start() override { journal_.push_back(name_ + ".Start"); }
    // Updates are counted and not written to the journal, so the exact journal comparisons don't
    // depend on how many frames have run.
    void Update() override { ++updates; }
    void OnDestroy() override { journal_.push_back(name_ + ".OnDestroy"); }
    int updates = 0;

  private:
    std::vector<std::string>& journal_;
    std::string name_;
};

struct LifecycleTest : ::testing::Test {
    std::vector<std::string> journal;  // outlives the harness: objects write to it as they go
    // Must stay declared after the journal: members are destroyed in reverse order, so the harness
    // and its objects go first.
    Harness h;
};

TEST_F(LifecycleTest, SceneWakesEverythingBeforeAnyStartAndStartsBeforeFirstUpdate) {
    Recorder* a = nullptr;
    Recorder* b = nullptr;
    h.Build([&](Engine& e) {
        a = &e.CreateObject("A").AddComponent<Recorder>(journal, "A");
        // Nothing wakes while the scene is being built.
        EXPECT_TRUE(journal.empty());
        b = &e.CreateObject("B").AddComponent<Recorder>(journal, "B");
    });
    // Waking happens by the time Build returns, without a step. Each object gets Awake and
    // OnEnable together, in order of creation, before the next one wakes.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
    EXPECT_EQ(a->updates, 0);
    h.Step();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start"}));
    EXPECT_EQ(a->updates, 1);
    EXPECT_EQ(b->updates, 1);
}

// Disabling the component and deactivating its parent are overlapped on purpose: either one alone
// must stop Update, and lifting one while the other holds must not restart it.
TEST_F(LifecycleTest, UpdateRunsOnlyWhileActiveAndEnabled) {
    Recorder* r = nullptr;
    GameObject* parent = nullptr;
    h.Build([&](Engine& e) {
        parent = &e.CreateObject("Padre");
        r = &e.CreateObject("Hijo", &parent->transform()).AddComponent<Recorder>(journal, "R");
    });
    h.Step(2);
    EXPECT_EQ(r->updates, 2);
    r->SetEnabled(false);
    h.Step();
    parent->SetActive(false);  // an inactive parent holds the child too
    // Enabled again under an inactive parent: no OnEnable is due yet, and the next three steps add
    // no update.
    r->SetEnabled(true);
    h.Step(3);
    EXPECT_EQ(r->updates, 2);
    parent->SetActive(true);
    h.Step();
    EXPECT_EQ(r->updates, 3);
    // One OnDisable, from SetEnabled(false); deactivating the parent adds none, because the
    // component was already disabled. The two OnEnable calls come from the scene's waking and from
    // the parent's return.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "R.OnDisable"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "R.OnEnable"), 2);
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenFirstActivated) {
    GameObject* hidden = nullptr;
    h.Build([&](Engine& e) {
        hidden = &e.CreateObject("Oculto");
        hidden->AddComponent<Recorder>(journal, "H");
        // Deactivated before Build returns, so the scene's waking passes it over and the journal
        // stays empty through the two steps.
        hidden->SetActive(false);
    });
    h.Step(2);
    EXPECT_TRUE(journal.empty());
    hidden->SetActive(true);
    // Awake and OnEnable run inside SetActive itself; only Start waits for the next step.
    EXPECT_EQ(journal, (std::vector<std::string>{"H.Awake", "H.OnEnable"}));
    h.Step();
    EXPECT_EQ(journal.back(), "H.Start");
}

TEST_F(LifecycleTest, TemplateInstancesWakeAtOnceWithTheirFieldsSet) {
    h.Build([&](Engine& e) { e.CreateObject("Padre"); });
    h.Step();
    struct Bird : Component {
        int colour = -1;
        // Starts at a value different from the default colour, so a failure tells an Awake that
        // never ran (-2) from one that ran before the field was set (-1).
        int colourAtAwake = -2;
        void Awake() override { colourAtAwake = colour; }
    };
    Template birdTemplate{"Pajaro", [](GameObject& root) {
                              // The colour is assigned only after AddComponent has returned, so
                              // Awake has to be held back until this whole function is done.
                              // Waking inside AddComponent would record -1 instead of 3.
                              root.AddComponent<Bird>().colour = 3;
                              root.engine().CreateObject("Ala", &root.transform());
                          }};
    GameObject& bird = h.engine().Instantiate(birdTemplate, &h.Find("Padre")->transform());
    ASSERT_NE(bird.GetComponent<Bird>(), nullptr);
    EXPECT_EQ(bird.GetComponent<Bird>()->colourAtAwake, 3);
    EXPECT_EQ(bird.transform().parent(), &h.Find("Padre")->transform());
    EXPECT_NE(bird.transform().Find("Ala"), nullptr);
}

TEST_F(LifecycleTest, DestructionTakesEffectAtTheEndOfTheFrame) {
    struct Destroyer : Component {
        GameObject* victim = nullptr;
        bool stillThere = false;
        void Update() override {
            if (!victim) return;
            engine().Destroy(*victim);
            // Three objects exist: the victim, its child and this one. The count is taken right
            // after Destroy, so it shows that the call only schedules the removal.
            stillThere = engine().objects().size() == 3;
            // Cleared so that a later Update neither destroys the victim again nor follows a
            // pointer to an object that is gone.
            victim = nullptr;
        }
    };
    Destroyer* d = nullptr;
    // Holds no ownership: it turns empty when the object goes, which lets the test ask about the
    // victim without touching freed memory.
    Weak<GameObject> victimRef;
    h.Build([&](Engine& e) {
        GameObject& v = e.CreateObject("Victima");
        v.AddComponent<Recorder>(journal, "V");
        e.CreateObject("Hijo", &v.transform()).AddComponent<Recorder>(journal, "C");
        victimRef = &v;
        d = &e.CreateObject("Verdugo").AddComponent<Destroyer>();
        d->victim = &v;
    });
    h.Step();
    EXPECT_TRUE(d->stillThere);
    EXPECT_FALSE(victimRef);  // gone by the end of the frame
    // Down from three to one: the child goes with its parent though only the parent was passed to
    // Destroy, and its OnDestroy runs as well.
    EXPECT_EQ(h.engine().objects().size(), 1u);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "V.OnDestroy"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "C.OnDestroy"), journal.end());
    EXPECT_EQ(h.Find("Victima"), nullptr);
}

TEST_F(LifecycleTest, FindSeesActiveObjectsOnlyByNameAndTag) {
    h.Build([&](Engine& e) {
        GameObject& a = e.CreateObject("Nido");
        a.SetTag("Nido1");
        // The inactive object is created first and shares both name and tag with the second, so a
        // search that ignored the active state would return this one.
        a.SetActive(false);
        GameObject& b = e.CreateObject("Nido");
        b.SetTag("Nido1");
        e.CreateObject("Otro").SetTag("Nido1");
    });
    ASSERT_NE(h.Find("Nido"), nullptr);
    EXPECT_TRUE(h.Find("Nido")->activeSelf());
    // Three objects carry the tag, and the inactive one is left out.
    EXPECT_EQ(h.engine().FindGameObjectsWithTag("Nido1").size(), 2u);
    EXPECT_EQ(h.engine().FindWithTag("Nido1")->name(), "Nido");
}

}  // namespace
