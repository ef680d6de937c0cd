// The menu camera: the snap rule that picks a stage, the throw, the glide's speed, the drag's limits and
// speed limit, the mouse driving the same steps, and nothing moving while dragging is off.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "MenuFixture.h"
#include "menu/IndicadorEscena.h"
#include "menu/TouchCamera.h"
#include "platform/Engine.h"
#include "platform/Gestures.h"
#include "platform/Input.h"
#include "platform/SpriteRenderer.h"

namespace {

using tiko::EstadoMenu;
using tiko::TouchCamera;
using tiko::testing::MenuFixture;

// The menu on stage 0, with dragging on.
struct EnEscenarios : ::testing::Test {
    // Set up first, because the steps below drive the game through it. A failed ASSERT in SetUp
    // ends the test before its body runs, so the tests can use tc without checking it for null.
    MenuFixture f;
    TouchCamera* tc = nullptr;
    void SetUp() override {
        ASSERT_TRUE(f.Arrancar(7));
        ASSERT_TRUE(f.menu().MaquinaEstados("Play"));
        f.Esperar();
        ASSERT_EQ(f.menu().estado, EstadoMenu::Escenarios);
        tc = TouchCamera::Instance();
        ASSERT_TRUE(tc && tc->active);
    }
    // Changes x alone and writes the position back, so the camera keeps its height and depth. The
    // tests use it to start from a known place without waiting for a glide.
    void PonerCamara(float x) {
        rt::Vec3 p = f.h.engine().mainCamera()->transform().position();
        p.x = x;
        f.h.engine().mainCamera()->transform().SetPosition(p);
    }
    // The screen point over world x mundoX, at a fixed screen height of 300. The projection
    // depends on where the camera stands, so call it after PonerCamara.
    rt::Vec3 Pantalla(float mundoX) { return {f.h.WorldToScreen({mundoX, 0, 0}).x, 300, 0}; }
};

// The nearest position wins: 30.5 is 9.5 from 40 but 10.5 from 20, so stage 1, while 30 is 10 from
// both and keeps the earlier one. At the far end 131.9 is 31.9 from 100 and still counts; 132.5 is
// 32.5 away, past the 32 limit, and falls back to stage 0.
TEST_F(EnEscenarios, SnapPicksTheNearestStageTheEarlierOnATieAndStage0FarAway) {
    struct Caso {
        float posicion;
        int escenario;
    };
    // Stages at 20, 40, 60, 80 and 100; two screen widths (32) is the farthest a stage is looked for.
    const Caso casos[] = {{30.f, 0}, {30.5f, 1}, {55.f, 2}, {91.f, 4}, {131.9f, 4}, {132.5f, 0}, {-20.f, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.posicion);
        // No stage stands at -1, so a call that left destino unwritten would fail the check below.
        float destino = -1;
        EXPECT_TRUE(f.menu().GetClosestPosition(c.posicion, destino));
        EXPECT_FLOAT_EQ(destino, f.menu().posicionesCamara[static_cast<size_t>(c.escenario)]);
        EXPECT_EQ(f.gm().Escenario(), c.escenario);
        // Exactly one light may be on, the one of the chosen stage; the others must have gone out
        // since the previous case.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(f.menu().indicadorEscena->luces[static_cast<size_t>(i)]->enabled(), i == c.escenario);
    }
    // Stage 3 is chosen because 55 would snap to stage 2, so a snap that still took effect here
    // would show. The call returns false but still writes the first stage's position.
    f.gm().SetEscenario(3);
    f.menu().estado = EstadoMenu::Principal;
    float destino = -1;
    EXPECT_FALSE(f.menu().GetClosestPosition(55.f, destino));
    EXPECT_FLOAT_EQ(destino, 20.f);
    EXPECT_EQ(f.gm().Escenario(), 3) << "outside the stages the snap changes nothing";
}

TEST_F(EnEscenarios, ReleaseThrowsTheSnapPointByHalfTheLastSpeed) {
    struct Caso {
        float camara, velocidad;
        float destino;
    };
    tc->maxSpeed = 12;  // a throw of 10 units a second needs a drag that fast
    // The snap looks from camera + speed / 2. At 26 with speed 10 that is 31, nearer 40 than 20,
    // though 26 itself would go back to 20. At 46 with speed -10 it is 41, so 40; a throw with the
    // wrong sign would give 51 and land on 60.
    for (const Caso& c : {Caso{26.f, 0.f, 20.f}, Caso{26.f, 10.f, 40.f}, Caso{46.f, -10.f, 40.f}}) {
        SCOPED_TRACE(std::to_string(c.camara) + " thrown at " + std::to_string(c.velocidad));
        PonerCamara(c.camara);
        tc->lastSpeed = c.velocidad;
        tc->Release();
        // The longest trip here is 14 units, from 26 to 40, which at 12 units a second takes under
        // 1.2 seconds.
        f.h.StepSeconds(2.f);
        EXPECT_FLOAT_EQ(f.CamaraX(), c.destino);
    }
}

// The throw's size is clamped and its sign dropped: -25 still glides at 25, and towards 60, since
// the target sets the direction.
TEST_F(EnEscenarios, GlideSpeedIsTheThrowBetweenAutoSpeedAndMaxSpeed) {
    struct Caso {
        float throwSpeed, glide;
    };
    // The scene's values: at least 20, at most 30 units a second.
    for (const Caso& c : {Caso{0.f, 20.f}, Caso{25.f, 25.f}, Caso{-25.f, 25.f}, Caso{50.f, 30.f}}) {
        SCOPED_TRACE(c.throwSpeed);
        PonerCamara(20.f);
        tc->lastSpeed = c.throwSpeed;
        tc->GoToPosition(60.f);
        f.h.Step();  // the glide waits one frame, then moves every frame
        const float antes = f.CamaraX();
        f.h.Step();
        // One frame is a sixtieth of a second, so a glide at 25 moves about 0.417 units between
        // the two readings.
        EXPECT_NEAR(f.CamaraX() - antes, c.glide / 60.f, 1e-3f);
        // The throw is used up by the glide, so it cannot add to a later one.
        EXPECT_FLOAT_EQ(tc->lastSpeed, 0.f);
        // The slowest glide, 20 units a second, needs 2 seconds for the 40 units from 20 to 60.
        f.h.StepSeconds(2.5f);
        EXPECT_FLOAT_EQ(f.CamaraX(), 60.f) << "lands exactly on the stage";
        EXPECT_FALSE(tc->Gliding());
    }
}

// The limits lie slightly outside the first and last stages, 19.8 against 20 and 101.5 against
// 100, so the camera can give a little at both ends.
TEST_F(EnEscenarios, DragFollowsTheFingerNoFasterThanMaxSpeedAndStopsAtTheLimits) {
    struct Caso {
        float desde;
        float dedo;  // screen pixels the finger moves (positive: right, which drags the world left)
        float limite;
    };
    for (const Caso& c : {Caso{20.f, 900.f, 19.8f}, Caso{100.f, -900.f, 101.5f}}) {
        SCOPED_TRACE(c.limite);
        PonerCamara(c.desde);
        // Taken after the camera is placed, so the touch starts on the point the camera looks at.
        const rt::Vec3 toque = Pantalla(c.desde);
        tc->Press(toque);
        float anterior = f.CamaraX();
        for (int i = 0; i < 120; ++i) {
            // The finger stays at its new place while Drag is called again and again, so the
            // camera closes the gap in capped steps. No frame is stepped between the calls.
            tc->Drag({toque.x + c.dedo, toque.y, 0});
            EXPECT_LE(std::fabs(f.CamaraX() - anterior), tc->maxSpeed / 60.f + 1e-4f);
            anterior = f.CamaraX();
        }
        EXPECT_FLOAT_EQ(f.CamaraX(), c.limite);
    }
}

// Dragging the world 11 units left takes the camera from 20 towards 31, already nearer 40 than 20,
// and the throw pushes the same way. A drag of 3 units reaches about 23 and returns to 20.
TEST_F(EnEscenarios, ASwipeOfMoreThanHalfAStageLandsOnTheNextOneAndAShortOneSnapsBack) {
    struct Caso {
        bool raton;
        float arrastre;
        int escenario;
    };
    for (const Caso& c : {Caso{false, 11.f, 1}, Caso{true, 11.f, 1}, Caso{false, 3.f, 0}}) {
        SCOPED_TRACE(std::string(c.raton ? "mouse " : "finger ") + std::to_string(c.arrastre));
        // Both stage and camera are put back, since the case before may have ended on stage 1.
        f.gm().SetEscenario(0);
        PonerCamara(20.f);
        f.h.DragWorld({24.f, -3.f}, {24.f - c.arrastre, -3.f}, 1.f, c.raton);
        f.h.StepSeconds(1.5f);
        EXPECT_EQ(f.gm().Escenario(), c.escenario);
        EXPECT_FLOAT_EQ(f.CamaraX(), f.menu().posicionesCamara[static_cast<size_t>(c.escenario)]);
    }
}

TEST_F(EnEscenarios, AMouseReleaseEndsTheDragOneFrameLater) {
    rt::Engine& e = f.h.engine();
    e.gestures().MouseDrag(f.h.WorldToScreen({24, -3, 0}), f.h.WorldToScreen({20, -3, 0}), 0.3f);
    // The release shows for a single frame, so it is looked for frame by frame; the cap of 200
    // makes a missing release fail below instead of looping forever.
    for (int i = 0; i < 200 && !e.input().GetMouseButtonUp(); ++i) f.h.Step();
    ASSERT_TRUE(e.input().GetMouseButtonUp());
    EXPECT_EQ(tc->fingerId, 0) << "the release frame still drags";
    f.h.Step();
    // -1 means that no finger or button holds the camera; the mouse drags as finger 0.
    EXPECT_EQ(tc->fingerId, -1);
}

TEST_F(EnEscenarios, WithDraggingOffNothingMovesTheCamera) {
    f.menu().MaquinaEstados("atras");
    f.Esperar();
    ASSERT_EQ(f.menu().estado, EstadoMenu::Principal);
    EXPECT_FALSE(tc->active);
    const float x = f.CamaraX();
    // Two ways of moving are tried, a glide asked for by code and then a drag of 8 units across
    // the screen. Both must leave the camera at x.
    tc->GoToOtherPosition(60.f);
    f.h.StepSeconds(1.f);
    EXPECT_FLOAT_EQ(f.CamaraX(), x);
    f.h.DragWorld({x + 4.f, -3.f}, {x - 4.f, -3.f}, 0.5f);
    EXPECT_FLOAT_EQ(f.CamaraX(), x);
    EXPECT_EQ(tc->fingerId, -1);
}

TEST_F(EnEscenarios, ArrowsGlideOneStageAndStopAtTheEnds) {
    struct Caso {
        const char* flecha;
        int desde, hasta;
    };
    for (const Caso& c : {Caso{"FlechaDerecha", 0, 1}, Caso{"FlechaIzquierda", 1, 0}, Caso{"FlechaIzquierda", 0, 0},
                          Caso{"FlechaDerecha", 4, 4}}) {
        SCOPED_TRACE(std::string(c.flecha) + " from " + std::to_string(c.desde));
        f.gm().SetEscenario(c.desde);
        // The stage number and the camera are set to agree, so an arrow starts from a settled
        // menu.
        PonerCamara(f.menu().posicionesCamara[static_cast<size_t>(c.desde)]);
        // The tap itself is asserted: at the ends a missed tap would look just like an arrow that
        // rightly does nothing.
        ASSERT_TRUE(f.h.Tap(c.flecha));
        f.h.StepSeconds(1.5f);
        EXPECT_EQ(f.gm().Escenario(), c.hasta);
        EXPECT_FLOAT_EQ(f.CamaraX(), f.menu().posicionesCamara[static_cast<size_t>(c.hasta)]);
    }
}

}  // namespace
