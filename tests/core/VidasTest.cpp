// The lives display: which icon goes at each life lost, the display switched off at the youngest
// level, and the fall of an icon.

#include <gtest/gtest.h>

#include <vector>

#include "core/Vida.h"
#include "core/Vidas.h"
#include "platform/Engine.h"
#include "platform/SpriteRenderer.h"
#include "scenes/LevelShell.h"
#include "scenes/SceneKit.h"
#include "support/GameHarness.h"

namespace {

using namespace rt;
using Harness = tiko::testing::GameHarness;

// The engine owns the display and its icons. vidas is a bare pointer into it, valid while the
// harness lives.
struct VidasTest : ::testing::Test {
    Harness h{{.registerGameScenes = false}};
    tiko::Vidas* vidas = nullptr;

    void SetUp() override {
        h.Build([&](Engine& e) {
            tiko::kit::Camera(e);
            vidas = tiko::BuildLives(e, {-6.9f, 3.75f, 0}).GetComponent<tiko::Vidas>();
        });
        h.Step();
    }
    // One flag per icon, in the order of _vidas. Lives go from the last index to the first, so the
    // flags turn true from the right.
    std::vector<bool> Cayendo() const {
        std::vector<bool> out;
        for (tiko::Vida* v : vidas->_vidas) out.push_back(v->Cayendo());
        return out;
    }
};

TEST_F(VidasTest, EachLifeLostDropsTheRightmostIconLeftAndNoneAfterTheLast) {
    EXPECT_EQ(tiko::Vidas::Instance(), vidas);
    EXPECT_EQ(vidas->QuitarVida(), 2);
    EXPECT_EQ(Cayendo(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(vidas->QuitarVida(), 1);
    EXPECT_EQ(Cayendo(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(vidas->QuitarVida(), 0);
    EXPECT_EQ(Cayendo(), (std::vector<bool>{true, true, true}));
    // With no life left the call still returns 0; the count does not go negative.
    EXPECT_EQ(vidas->QuitarVida(), 0);
    EXPECT_EQ(vidas->VidasRestantes(), 0);
}

TEST_F(VidasTest, SwitchedOffTheDisplayHidesTheIconsAndNoLifeCanBeLost) {
    vidas->QuitarVida();
    // Outlasts the two-second fall, so the lost icon has stopped. From here on, a falling icon
    // would mean that another life had been taken.
    h.StepSeconds(2.5f);
    vidas->SetSinVidas(true);
    // Returns the two lives left and takes none, so the count is intact when the display comes
    // back.
    EXPECT_EQ(vidas->QuitarVida(), 2);
    EXPECT_EQ(Cayendo(), (std::vector<bool>{false, false, false}));
    for (tiko::Vida* v : vidas->_vidas) EXPECT_FALSE(v->gameObject().activeInHierarchy());

    vidas->SetSinVidas(false);  // back on: the icons of the lives left
    std::vector<bool> visibles;
    for (tiko::Vida* v : vidas->_vidas) visibles.push_back(v->gameObject().activeInHierarchy());
    // The third icon belongs to the life already lost and stays hidden.
    EXPECT_EQ(visibles, (std::vector<bool>{true, true, false}));
}

TEST_F(VidasTest, ALostIconIsThrownLeftWithASpinFallsUnderGravityAndGoesAfterTwoSeconds) {
    tiko::Vida* icono = vidas->_vidas[2];
    const Vec3 inicio = icono->transform().localPosition();
    vidas->QuitarVida();
    // The height follows 5t - 15t², which peaks at t = 1/6 with about 0.42 units above the start.
    h.StepSeconds(1.f / 6.f);  // thrown upwards first
    EXPECT_GT(icono->transform().localPosition().y, inicio.y);
    // Now t is about 1.97: the height is 9.8 - 58, or some 48 units down, and the sideways shift
    // lies between -5.9 and -1.97.
    h.StepSeconds(1.8f);
    const Vec3 fin = icono->transform().localPosition();
    // Two seconds of a throw at -3..-1 units a second, 5 up and 30 down per second squared.
    EXPECT_LT(fin.y - inicio.y, -40.f);
    EXPECT_GE(fin.x - inicio.x, -6.2f);
    EXPECT_LE(fin.x - inicio.x, -1.9f);
    // The angle is not wrapped at 360, so it adds up whole turns. Over 1.97 seconds the limits
    // amount to roughly 178 to 722 degrees a second.
    const float giro = icono->transform().localEulerAngles().z;
    EXPECT_GE(giro, 350.f);
    EXPECT_LE(giro, 1420.f);
    EXPECT_TRUE(icono->gameObject().GetComponent<SpriteRenderer>()->enabled());
    // Brings the total to about 2.07 seconds, past the end of the fall.
    h.StepSeconds(0.1f);
    EXPECT_FALSE(icono->Cayendo());
    EXPECT_FALSE(icono->gameObject().GetComponent<SpriteRenderer>()->enabled());
    const Vec3 parado = icono->transform().localPosition();
    h.StepSeconds(0.5f);
    EXPECT_EQ(icono->transform().localPosition(), parado);  // it moves no more
    // The fall switches off the renderer of the lost icon and leaves the others drawn.
    EXPECT_TRUE(vidas->_vidas[0]->gameObject().GetComponent<SpriteRenderer>()->enabled());
}

}  // namespace
