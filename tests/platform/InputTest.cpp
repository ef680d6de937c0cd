// Touch and mouse state per frame, and the synthetic gestures that scripts and built-in players play.

#include <gtest/gtest.h>

#include <vector>

#include "platform/Engine.h"
#include "platform/Gestures.h"
#include "platform/Input.h"
#include "platform/InputEvent.h"
#include "support/Harness.h"

namespace {

using namespace rt;
using rt::testing::Harness;
using T = InputEvent::Type;

// Keeps one entry per frame in each of its four lists, so the same index in all of them belongs to
// the same frame and back() is the frame just stepped. The tests inject events or start a gesture,
// step the harness, and then read what game code would have seen from inside its own Update,
// rather than asking the input after the frame is over.
struct Sampler : Component {
    std::vector<std::vector<Touch>> frames;
    std::vector<bool> mouseDown, mouseUp;
    std::vector<Vec2> pointer;
    void Update() override {
        frames.push_back(engine().input().touches());
        mouseDown.push_back(engine().input().GetMouseButtonDown());
        mouseUp.push_back(engine().input().GetMouseButtonUp());
        pointer.push_back(engine().input().mousePosition());
    }
};

struct InputTest : ::testing::Test {
    Harness h;
    Sampler* s = nullptr;
    // The first step runs with no input, and its samples are then dropped, so the lists hold only
    // frames stepped by the test itself. The pointer s stays valid because the engine inside h
    // keeps the object for the whole test.
    void SetUp() override {
        h.Build([&](Engine& e) { s = &e.CreateObject("Muestreo").AddComponent<Sampler>(); });
        h.Step();
        s->frames.clear();
        s->mouseDown.clear();
        s->mouseUp.clear();
        s->pointer.clear();
    }
};

TEST_F(InputTest, TouchGoesThroughItsPhasesAndTheReleaseOfAnInstantTapComesNextFrame) {
    Input& in = h.engine().input();
    in.Inject({T::FingerDown, 0, {100, 100}});
    // Both events are queued before any step. The touch must still live for two frames, Began and
    // then Ended, and be gone in the third; otherwise code that waits for Began would miss a quick
    // tap.
    in.Inject({T::FingerUp, 0, {100, 100}});  // same frame
    h.Step();
    ASSERT_EQ(s->frames.back().size(), 1u);
    EXPECT_EQ(s->frames.back()[0].phase, TouchPhase::Began);
    h.Step();
    ASSERT_EQ(s->frames.back().size(), 1u);
    EXPECT_EQ(s->frames.back()[0].phase, TouchPhase::Ended);
    h.Step();
    EXPECT_TRUE(s->frames.back().empty());

    in.Inject({T::FingerDown, 1, {10, 10}});
    h.Step();
    // The first step samples Began; the second has no new event for the finger, so it turns
    // Stationary.
    h.Step();
    EXPECT_EQ(s->frames.back()[0].phase, TouchPhase::Stationary);
    in.Inject({T::FingerMove, 1, {30, 10}});
    h.Step();
    EXPECT_EQ(s->frames.back()[0].phase, TouchPhase::Moved);
    // The delta is measured from the last position: 30 - 10 = 20 across, and nothing up or down.
    EXPECT_EQ(s->frames.back()[0].deltaPosition, (Vec2{20, 0}));
}

TEST_F(InputTest, TouchesAreNeverMouseButtonsButThePointerFollowsTheFirstFinger) {
    Input& in = h.engine().input();
    in.Inject({T::FingerDown, 0, {200, 300}});
    // The second finger lands in the same frame, far from the first, so a pointer that followed
    // the latest touch would read {900, 100} and fail.
    in.Inject({T::FingerDown, 1, {900, 100}});
    h.Step();
    EXPECT_FALSE(s->mouseDown.back());
    EXPECT_EQ(s->pointer.back(), (Vec2{200, 300}));
    EXPECT_EQ(s->frames.back().size(), 2u);
}

TEST_F(InputTest, MousePressAndReleaseInOneFrameAreBothSeen) {
    Input& in = h.engine().input();
    in.Inject({T::MouseDown, 0, {50, 60}});
    in.Inject({T::MouseUp, 0, {50, 60}});
    h.Step();
    EXPECT_TRUE(s->mouseDown.back());
    EXPECT_TRUE(s->mouseUp.back());
    // The held state is read after the step: press and release were both reported for that frame,
    // yet nothing remains held.
    EXPECT_FALSE(h.engine().input().GetMouseButton());
}

TEST_F(InputTest, DragGestureMovesEveryFrameAndEndsWhereItWasSent) {
    h.engine().gestures().Drag({0, 0}, {600, 0}, 0.5f, 3);
    while (!h.engine().gestures().idle()) h.Step();
    // One more frame after the gesture goes idle, so that the last sample is taken with the finger
    // already lifted and the list of touches is empty.
    h.Step();
    int moved = 0;
    Vec2 last{};
    for (auto& f : s->frames)
        for (auto& t : f) {
            EXPECT_EQ(t.fingerId, 3);
            if (t.phase == TouchPhase::Moved) ++moved;
            // Overwritten by every touch in frame order, so it ends as the last position sampled,
            // whatever its phase.
            last = t.position;
        }
    // 0.5 s at 60 frames is about 30 frames; asking for 25 leaves room for those in which the
    // touch begins or ends instead of moving.
    EXPECT_GE(moved, 25);  // half a second at 60 frames per second
    EXPECT_EQ(last, (Vec2{600, 0}));
    EXPECT_EQ(s->frames.back().size(), 0u);
}

}  // namespace
