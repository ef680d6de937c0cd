// The animator: clips keying children, events reaching the named operations of the animator's own
// object, triggers, bools and integers, and Play from a normalised time.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/BoxCollider2D.h"
#include "platform/Engine.h"
#include "platform/SpriteRenderer.h"
#include "support/Harness.h"

namespace {

using namespace rt;
using rt::testing::Harness;

// Records the operations that clip events call by name, in the order they arrive. The names given
// to Expose must match those in the clips' Event calls, and Decir also keeps the text it was sent,
// as in "Decir:hola".
struct Hooks : Component {
    std::vector<std::string> calls;
    Hooks() {
        Expose("PreparacionEscena", [this] { calls.push_back("PreparacionEscena"); });
        Expose("Final", [this] { calls.push_back("Final"); });
        Expose("Decir", [this](const EventArg& a) { calls.push_back("Decir:" + a.text); });
    }
};

// Two seconds long. The panel slides from 0 to 4 at an even pace, so it is at 2 after one second.
// The events sit on either side of the one-second mark, so a test can stop between them and see
// just the first.
std::shared_ptr<AnimationClip> TutorialClip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Tutorial";
    clip->length = 2.f;
    clip->Key("Panel", Property::PositionX, {{0, 0}, {2.f, 4.f}});
    // Paths start at the animator's own object and go down by child name. Constant interpolation
    // holds the finger on until the key at 1 second, instead of blending towards 0.
    clip->Key("Panel/Dedo", Property::Active, {{0, 1, Interpolation::Constant}, {1.f, 0}});
    clip->Event(0.5f, "Decir", EventArg{"hola"});
    clip->Event(1.8f, "PreparacionEscena");
    return clip;
}

struct AnimatorTest : ::testing::Test {
    Harness h;
    Animator* anim = nullptr;
    Hooks* hooks = nullptr;
    GameObject* panel = nullptr;
    GameObject* finger = nullptr;

    void SetUp() override {
        auto controller = std::make_shared<AnimatorController>();
        auto idle = std::make_shared<AnimationClip>();
        idle->name = "Quieto";
        auto end = std::make_shared<AnimationClip>();
        end->name = "Fin";
        end->length = 0.5f;
        end->Event(0.25f, "Final");
        // A state's name can differ from its clip's: the clip Tutorial plays in the state
        // TutorialEscenario0, and currentState() reports the state. Quieto is added first and is
        // where the animator starts.
        controller->State("Quieto", idle).State("TutorialEscenario0", TutorialClip()).State("BienTotal", end);
        controller->OnTrigger("MostrarTutorial", "TutorialEscenario0");
        controller->OnTrigger("BienTotal", "BienTotal");
        // Leaves BienTotal as soon as Terminado is false, so a test that wants to stay there must
        // set it to true first.
        controller->OnBool("BienTotal", "Terminado", false, "Quieto");
        h.Build([&](Engine& e) {
            GameObject& m = e.CreateObject("Manager");
            hooks = &m.AddComponent<Hooks>();
            anim = &m.AddComponent<Animator>();
            anim->controller = controller;
            // The panel hangs under the manager and the finger under the panel, which is what the
            // paths "Panel" and "Panel/Dedo" in the clip need.
            panel = &e.CreateObject("Panel", &m.transform());
            finger = &e.CreateObject("Dedo", &panel->transform());
        });
        // One frame lets the animator enter its first state before a test begins.
        h.Step();
    }
};

TEST_F(AnimatorTest, TriggerStartsAClipWhoseKeysAndEventsReachChildrenAndHooks) {
    EXPECT_EQ(anim->currentState(), "Quieto");
    anim->SetTrigger("MostrarTutorial");
    h.Step();
    EXPECT_EQ(anim->currentState(), "TutorialEscenario0");
    // About one second into the clip: past the event at 0.5 and the finger's key at 1, short of
    // the event at 1.8. The panel moves 0.033 units a frame, so the tolerance of 0.1 allows a few
    // frames of drift.
    h.StepSeconds(1.f);
    EXPECT_NEAR(panel->transform().localPosition().x, 2.f, 0.1f);
    EXPECT_EQ(hooks->calls, std::vector<std::string>{"Decir:hola"});
    EXPECT_FALSE(finger->activeSelf());
    h.StepSeconds(1.f);
    EXPECT_EQ(hooks->calls, (std::vector<std::string>{"Decir:hola", "PreparacionEscena"}));
    // The tight tolerance shows that the last key is reached and held, not merely approached.
    EXPECT_NEAR(panel->transform().localPosition().x, 4.f, 1e-4f);
    h.StepSeconds(1.f);
    EXPECT_EQ(hooks->calls.size(), 2u);  // a clip that does not loop fires its events once
}

TEST_F(AnimatorTest, PlayFromANormalisedTimeSkipsWhatCameBefore) {
    // 0.88 of a 2 second clip is 1.76 seconds. The event at 0.5 lies behind that point and must
    // not be made up for; the one at 1.8 is 0.04 seconds ahead.
    anim->Play("TutorialEscenario0", -1, 0.88f);
    // Read with no frame stepped in between, so Play itself has to pose the objects, here at 3.52.
    EXPECT_NEAR(panel->transform().localPosition().x, 4.f * 0.88f, 1e-3f);
    h.StepSeconds(0.3f);
    EXPECT_EQ(hooks->calls, std::vector<std::string>{"PreparacionEscena"});
}

TEST_F(AnimatorTest, TriggersAreConsumedAndBoolsLeadBack) {
    // Set before the trigger: with Terminado false the way back to Quieto would already be open on
    // arrival.
    anim->SetBool("Terminado", true);
    anim->SetTrigger("BienTotal");
    h.Step();
    EXPECT_EQ(anim->currentState(), "BienTotal");
    // Five frames are under a tenth of a second, well within the clip's half second.
    h.Step(5);
    EXPECT_EQ(anim->currentState(), "BienTotal");  // the trigger went with the transition
    anim->SetBool("Terminado", false);
    h.Step();
    EXPECT_EQ(anim->currentState(), "Quieto");
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventEveryCycleAndSwapsSprites) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Aleteo";
    clip->length = 0.5f;
    clip->loop = true;
    auto a = std::make_shared<Sprite>();
    auto b = std::make_shared<Sprite>();
    // The empty path means the animator's own object. Sprites do not blend: a shows up to 0.25
    // seconds and b from there to the end of the cycle.
    clip->KeySprites("", {{0, a}, {0.25f, b}});
    clip->Event(0.1f, "Final");
    auto controller = std::make_shared<AnimatorController>();
    controller->State("Volar", clip);
    SpriteRenderer* sr = nullptr;
    Hooks* birdHooks = nullptr;
    h.Build([&](Engine& e) {
        GameObject& bird = e.CreateObject("Pajaro");
        sr = &bird.AddComponent<SpriteRenderer>();
        birdHooks = &bird.AddComponent<Hooks>();
        bird.AddComponent<Animator>().controller = controller;
    });
    h.Step(6);  // 0.1 s
    EXPECT_EQ(sr->sprite, a);
    h.Step(12);  // 0.3 s
    EXPECT_EQ(sr->sprite, b);
    h.StepSeconds(1.5f);  // 1.9 s in all: cycles at 0.1, 0.6, 1.1, 1.6
    // The run ends between the events at 1.6 and 2.1, so a frame more or less does not change the
    // count.
    EXPECT_EQ(birdHooks->calls.size(), 4u);
}

// Four states, each with a transition that asks for its own number. With indiceColor at 2, just
// the condition made for i = 2 holds, so Color2 must be picked and not the state added first.
TEST_F(AnimatorTest, IntegerConditionsPickAState) {
    auto controller = std::make_shared<AnimatorController>();
    controller->Param("indiceColor", ParameterType::Int);
    for (int i = 0; i < 4; ++i) {
        auto c = std::make_shared<AnimationClip>();
        c->name = "Color" + std::to_string(i);
        controller->State(c->name, c);
        AnimatorTransition t;
        t.to = c->name;
        // The value compared against is a float, which holds these small whole numbers exactly, so
        // Equals is reliable here.
        t.conditions.push_back({"indiceColor", ConditionMode::Equals, static_cast<float>(i)});
        controller->Transition(t);
    }
    Animator* a = nullptr;
    h.Build([&](Engine& e) {
        a = &e.CreateObject("Pajaro").AddComponent<Animator>();
        a->controller = controller;
    });
    // Set before the animator's first frame, so a single step has to carry it to the chosen state.
    a->SetInteger("indiceColor", 2);
    h.Step();
    EXPECT_EQ(a->currentState(), "Color2");
    EXPECT_EQ(a->GetInteger("indiceColor"), 2);
}

TEST(AnimatorColliders, ColliderKeysSwitchFlatAndDepthBoxesAlike) {
    // A veil that blocks taps while a window is up: under a perspective camera taps find 3D boxes.
    Harness h;
    auto veil = AnimationClip::Make("Velo", 1.f);
    // On from the start and off from 0.5 seconds. One key track drives both kinds of collider on
    // the object.
    veil->Key("Velo", Property::ColliderEnabled, {{0, 1, Interpolation::Constant}, {0.5f, 0, Interpolation::Constant}});
    auto controller = std::make_shared<AnimatorController>();
    controller->State("Velo", veil);
    BoxCollider2D* flat = nullptr;
    BoxCollider* box = nullptr;
    h.Build([&](Engine& e) {
        GameObject& m = e.CreateObject("Ventana");
        GameObject& v = e.CreateObject("Velo", &m.transform());
        flat = &v.AddComponent<BoxCollider2D>();
        box = &v.AddComponent<BoxCollider>();
        // Both start switched off, so finding them on after the first frame proves that the clip
        // did it.
        flat->SetEnabled(false);
        box->SetEnabled(false);
        m.AddComponent<Animator>().controller = controller;
    });
    h.Step();
    EXPECT_TRUE(flat->enabled());
    EXPECT_TRUE(box->enabled());
    // Past the key at 0.5 but inside the one-second clip, so it is the key that switches them off
    // and not the clip's end.
    h.StepSeconds(0.6f);
    EXPECT_FALSE(flat->enabled());
    EXPECT_FALSE(box->enabled());
}

}  // namespace
