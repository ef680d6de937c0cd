// The nest mover: it slides the nests to their shown or hidden height at its speed, and a change of
// mind turns them round from wherever they are.

#include <gtest/gtest.h>

#include "games/counting/AparicionNidos.h"
#include "platform/Engine.h"
#include "support/GameHarness.h"

namespace {

using namespace rt;
using Harness = tiko::testing::GameHarness;
using tiko::AparicionNidos;

// Puts a bare object with the nest mover at (2, 1), its shown height, with the hidden height four
// units below, then steps the engine and compares positions. The game scenes are left out because
// the mover needs none of them.
struct AparicionNidosTest : ::testing::Test {
    Harness h{{.registerGameScenes = false}};
    AparicionNidos* a = nullptr;
    void SetUp() override {
        h.Build([&](Engine& e) {
            GameObject& o = e.CreateObject("Nidos");
            o.transform().SetLocalPosition({2, 1, 0});
            a = &o.AddComponent<AparicionNidos>();
            a->posVisible = 1;
            a->posInvisible = -3;
        });
        // One frame passes first, so that the new component has started before a test gives it
        // orders.
        h.Step();
    }
    Vec3 Pos() const { return a->transform().position(); }
};

TEST_F(AparicionNidosTest, ShowingShownNestsDoesNothing) {
    a->MostrarNidos();
    h.Step(2);
    EXPECT_FALSE(a->Moviendo());
    EXPECT_EQ(Pos(), (Vec3{2, 1, 0}));
}

TEST_F(AparicionNidosTest, HidingSlidesDownAtItsSpeedAndStopsAtTheHiddenHeight) {
    a->OcultarNidos();
    EXPECT_FALSE(a->Visible());
    h.Step(2);
    EXPECT_NEAR(Pos().y, 1.f - 2 * 5.f * Harness::kFrame, 1e-4f);
    // The four units from 1 to -3 take 0.8 seconds at speed 5, so one more second is enough to
    // arrive.
    h.StepSeconds(1.f);
    EXPECT_NEAR(Pos().y, -3.f, 0.01f);
    EXPECT_FLOAT_EQ(Pos().x, 2.f);
    EXPECT_FALSE(a->Moviendo());
}

TEST_F(AparicionNidosTest, AChangeOfMindHalfwayTurnsTheNestsRoundFromWhereTheyAre) {
    a->OcultarNidos();
    // At speed 5 this covers about 1.5 units, from 1 to about -0.5: under way, but short of -3.
    h.StepSeconds(0.3f);
    const float mitad = Pos().y;
    ASSERT_LT(mitad, 0.f);
    a->MostrarNidos();
    h.Step(2);
    EXPECT_GT(Pos().y, mitad);
    h.StepSeconds(1.f);
    EXPECT_NEAR(Pos().y, 1.f, 0.01f);
}

}  // namespace
