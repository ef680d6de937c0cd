// Delayed calls and timed step sequences on game time, as the games use them for pauses and timelines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Time.h"
#include "support/Harness.h"

namespace {

using namespace rt;
using rt::testing::Harness;

// Drives an engine by frames or by seconds and checks when callbacks registered on a component
// run. Each test starts from a fresh object carrying one bare component, through which calls and
// sequences are started. The callbacks capture the test's locals by reference and count or record,
// so a check placed between two steps tells what ran in the one before it.
struct Host : Component {};

struct TimeTest : ::testing::Test {
    Harness h;
    Host* host = nullptr;
    GameObject* object = nullptr;
    void SetUp() override {
        h.Build([&](Engine& e) {
            object = &e.CreateObject("Anfitrion");
            host = &object->AddComponent<Host>();
        });
        h.Step();
    }
};

TEST_F(TimeTest, DelayedCallWaitsItsTimeAndFreezesAtTimeScaleZero) {
    int calls = 0;
    host->Invoke("Cargar", 1.f, [&] { ++calls; });
    EXPECT_TRUE(host->IsInvoking("Cargar"));
    h.StepSeconds(0.5f);
    h.engine().time().SetTimeScale(0);
    h.StepSeconds(5.f);
    EXPECT_EQ(calls, 0);
    h.engine().time().SetTimeScale(1);
    // Game time is now 0.5 + 0.45 = 0.95 s, just short of the delay; the five seconds at scale
    // zero added nothing.
    h.StepSeconds(0.45f);
    EXPECT_EQ(calls, 0);
    h.StepSeconds(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(host->IsInvoking("Cargar"));
}

TEST_F(TimeTest, CancelStopsOnlyTheNamedCall) {
    std::vector<std::string> calls;
    host->Invoke("A", 0.2f, [&] { calls.push_back("A"); });
    host->Invoke("B", 0.2f, [&] { calls.push_back("B"); });
    // Both calls are due at the same moment, so only the name can tell them apart.
    host->CancelInvoke("A");
    h.StepSeconds(0.5f);
    EXPECT_EQ(calls, std::vector<std::string>{"B"});
}

TEST_F(TimeTest, DelayedCallsSurviveDeactivationAndDieWithTheComponent) {
    int calls = 0;
    host->Invoke("Tarde", 0.2f, [&] { ++calls; });
    // The call is still pending here and must run while its object is inactive, unlike a sequence,
    // which deactivation stops.
    object->SetActive(false);
    h.StepSeconds(0.3f);
    EXPECT_EQ(calls, 1);
    host->Invoke("Tarde", 0.2f, [&] { ++calls; });
    h.engine().Destroy(*object);
    h.StepSeconds(0.5f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimeTest, SequenceRunsUpToItsFirstWaitAtOnceThenFollowsGameTime) {
    std::vector<std::string> steps;
    host->StartSequence(Sequence()
                            .Do([&] { steps.push_back("uno"); })
                            .Wait(0.75f)
                            .Do([&] { steps.push_back("dos"); })
                            .Wait(0.75f)
                            .Do([&] { steps.push_back("tres"); }));
    EXPECT_EQ(steps, std::vector<std::string>{"uno"});
    h.StepSeconds(0.7f);
    EXPECT_EQ(steps.size(), 1u);
    // 0.8 s in all passes the first wait but not the second, which is counted from "dos" and so
    // ends at about 1.5 s.
    h.StepSeconds(0.1f);
    EXPECT_EQ(steps.size(), 2u);
    h.engine().time().SetTimeScale(0);
    h.StepSeconds(3.f);
    EXPECT_EQ(steps.size(), 2u);
    h.engine().time().SetTimeScale(1);
    h.StepSeconds(0.8f);
    EXPECT_EQ(steps, (std::vector<std::string>{"uno", "dos", "tres"}));
}

TEST_F(TimeTest, WhileStepsOncePerFrameAndNextFrameWaitsOneFrame) {
    int moves = 0;
    bool done = false;
    // The condition runs once a frame and makes 1 to 5 in five frames. At 5 it turns false, and
    // the final step follows in that same frame.
    host->StartSequence(Sequence().NextFrame().While([&] { return ++moves < 5; }).Do([&] { done = true; }));
    EXPECT_EQ(moves, 0);
    h.Step();
    EXPECT_EQ(moves, 1);
    h.Step(3);
    EXPECT_EQ(moves, 4);
    EXPECT_FALSE(done);
    h.Step();
    EXPECT_EQ(moves, 5);
    EXPECT_TRUE(done);
}

TEST_F(TimeTest, RealtimeWaitIgnoresTimeScale) {
    bool done = false;
    h.engine().time().SetTimeScale(0);
    // With the scale already at zero, a plain Wait would never end here.
    host->StartSequence(Sequence().WaitRealtime(0.5f).Do([&] { done = true; }));
    h.StepSeconds(0.6f);
    EXPECT_TRUE(done);
}

TEST_F(TimeTest, DeactivationStopsSequencesAndStoppedHandlesReportSo) {
    int ticks = 0;
    SequenceHandle s = host->StartSequence(Sequence().While([&] {
        ++ticks;
        return true;
    }));
    h.Step(2);
    EXPECT_TRUE(host->IsRunning(s));
    // No frame passes between off and on, so the stop comes from the deactivation itself and
    // reactivating does not resume the sequence.
    object->SetActive(false);
    object->SetActive(true);
    const int before = ticks;
    h.Step(3);
    EXPECT_EQ(ticks, before);
    EXPECT_FALSE(host->IsRunning(s));
    // And on an inactive object a sequence does not start at all, as a coroutine would not.
    object->SetActive(false);
    // The step has no wait before it and would count at once if the sequence started.
    EXPECT_FALSE(host->StartSequence(Sequence().Do([&] { ++ticks; })));
    EXPECT_EQ(ticks, before);
}

TEST_F(TimeTest, LoopingSequenceWithoutWaitsStillGivesTheFrameBack) {
    int passes = 0;
    host->StartSequence(Sequence().Do([&] { ++passes; }).Loop());
    h.Step(3);
    EXPECT_EQ(passes, 4);  // once at start, then once per frame
}

}  // namespace
