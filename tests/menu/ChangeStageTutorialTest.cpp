// The stage-change hint: it runs while the child stays on the first stage, however long, ends a frame
// after another stage is reached (by a drag, or by the back key to the main screen), blocks the buttons
// meanwhile, and after twenty seconds without a drag shows the way by gliding to the next stage.

#include <gtest/gtest.h>

#include <algorithm>

#include "MenuFixture.h"
#include "core/InputManager.h"
#include "menu/ChangeStageTutorial.h"
#include "menu/TouchCamera.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/SpriteRenderer.h"

namespace {

using tiko::ChangeStageTutorial;
using tiko::testing::MenuFixture;

struct Pista {
    MenuFixture f;
    ChangeStageTutorial* tuto = nullptr;

    Pista() {
        EXPECT_TRUE(f.Arrancar(7, [] { tiko::DatosJuego::SetMomentoDeOfrecerValorar(99); }));
        // On the first stage, as after a return from its third game, with nothing else to show.
        f.gm().SetEscenario(0);
        f.h.Load("Menu");
        f.h.StepSeconds(1.f);
        tuto = ChangeStageTutorial::Instance();
        EXPECT_TRUE(tuto);
        tuto->StartTutorial();
        f.h.Step();
    }
    bool Dedo() { return tuto->_spriteFinger->gameObject().activeSelf(); }
    float XDedo() { return tuto->_spriteFinger->transform().localPosition().x; }
};

TEST(PistaCambioEscenario, RunsOnTheFirstStageHoweverLongWithTheButtonsBlocked) {
    Pista p;
    EXPECT_TRUE(p.tuto->Running());
    EXPECT_TRUE(p.tuto->_spriteForeground->activeSelf());
    EXPECT_TRUE(p.Dedo());
    EXPECT_FALSE(tiko::InputManager::Instance()->enabled());
    // The finger swipes from right to left, fades and starts again.
    float menor = p.XDedo(), mayor = p.XDedo();
    for (int i = 0; i < 180; ++i) {
        p.f.h.Step();
        menor = std::min(menor, p.XDedo());
        mayor = std::max(mayor, p.XDedo());
    }
    EXPECT_LT(menor, ChangeStageTutorial::kFundido);
    EXPECT_FLOAT_EQ(mayor, ChangeStageTutorial::kInicioDedo);
    // A game button does nothing; a short drag that snaps back keeps the hint going.
    ASSERT_TRUE(p.f.h.Tap("BotonJuego0"));
    p.f.h.DragWorld({p.f.CamaraX() + 2, 0}, {p.f.CamaraX() + 1, 0}, 0.3f);
    p.f.h.StepSeconds(15.f);
    EXPECT_EQ(p.f.h.engine().scenes().activeScene(), "Menu");
    EXPECT_EQ(p.f.gm().Escenario(), 0);
    EXPECT_TRUE(p.tuto->Running());
}

TEST(PistaCambioEscenario, ReachingAnotherStageEndsItWithinAFrame) {
    Pista p;
    const float x = p.f.CamaraX();
    p.f.h.DragWorld({x + 6, 0}, {x - 6, 0}, 0.5f);
    ASSERT_TRUE(p.f.h.StepUntil([&] { return p.f.gm().Escenario() == 1; }, 3));
    p.f.h.Step();
    EXPECT_FALSE(p.tuto->Running());
    EXPECT_FALSE(p.tuto->_spriteForeground->activeSelf());
    EXPECT_FALSE(p.Dedo());
    EXPECT_TRUE(tiko::InputManager::Instance()->enabled());
}

TEST(PistaCambioEscenario, TheBackKeyToTheMainScreenEndsIt) {
    Pista p;
    p.f.h.PressBack();
    p.f.h.Step();
    EXPECT_EQ(p.f.gm().Escenario(), -1);
    EXPECT_FALSE(p.tuto->Running());
    EXPECT_TRUE(tiko::InputManager::Instance()->enabled());
}

TEST(PistaCambioEscenario, WithoutADragForTwentySecondsTheCameraShowsTheWay) {
    Pista p;
    p.f.h.StepSeconds(12.f);
    // A drag that snaps back starts the wait again.
    p.f.h.DragWorld({p.f.CamaraX() + 2, 0}, {p.f.CamaraX() + 1, 0}, 0.3f);
    p.f.h.StepSeconds(ChangeStageTutorial::kSinArrastrar - 1.f);
    EXPECT_TRUE(p.tuto->Running());
    EXPECT_EQ(p.f.gm().Escenario(), 0);
    p.f.h.StepSeconds(1.5f);
    EXPECT_FALSE(p.tuto->Running());
    EXPECT_EQ(p.f.gm().Escenario(), 1);
    p.f.h.StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(p.f.CamaraX(), p.f.menu().posicionesCamara[1]);
}

}  // namespace
