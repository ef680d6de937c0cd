// Taps reach the game's buttons through one router: what counts as a tap, which buttons are offered a
// press or release and in what order, and the back key.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/BotonGenerico.h"
#include "core/Capas.h"
#include "core/InputManager.h"
#include "core/LevelManager.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/InputEvent.h"
#include "platform/Physics2D.h"
#include "platform/Time.h"
#include "scenes/SceneKit.h"
#include "support/GameHarness.h"

namespace {

using namespace rt;
using Harness = tiko::testing::GameHarness;
using T = InputEvent::Type;

// A button that records its presses and answers as told.
struct BotonPrueba : tiko::BotonGenerico {
    // This is the value ProcesarPulsacion returns: true ends the search, false lets the router
    // offer the press to the next button.
    bool respuesta = true;
    // All buttons of a test write to the same list, which therefore shows the order between them.
    // It may stay null.
    std::vector<std::string>* registro = nullptr;
    int veces = 0;
    bool ProcesarPulsacion() override {
        ++veces;
        if (registro) registro->push_back(gameObject().name());
        return respuesta;
    }
};

struct NivelPrueba : tiko::LevelManager {
    // Each request is kept in order. The override also updates the pause state, because the back
    // key asks for the opposite of the current one; without that a second press would ask for true
    // again.
    std::vector<bool> pausas;
    void SetPausa(bool pausado) override {
        pausas.push_back(pausado);
        _estadoPausa = pausado;
    }
};

struct InputManagerTest : ::testing::Test {
    // The tests build their own small scene, so the game's scenes are not registered.
    Harness h{{.registerGameScenes = false}};
    std::vector<std::string> registro;

    void SetUp() override {
        // The camera is needed to turn positions between world and screen, and the router to hand
        // the taps to the buttons.
        h.Build([](Engine& e) {
            tiko::kit::Camera(e);
            tiko::kit::Empty(e, {.name = "InputManager"}).AddComponent<tiko::InputManager>();
        });
    }

    // A button picture with a 1.4-unit touch area, drawn at the given order (higher is in front).
    BotonPrueba& Boton(const std::string& name, Vec2 at, int order, bool immediate = true) {
        BotonPrueba* b = nullptr;
        h.Build([&](Engine& e) {
            GameObject& o = tiko::kit::Sprite(
                e, {.name = name, .picture = "button_play", .position = {at.x, at.y}, .layer = "UI", .order = order});
            tiko::kit::CircleArea(o, {.radius = 0.7f});
            b = &o.AddComponent<BotonPrueba>();
            b->Immediate = immediate;
            b->registro = &registro;
        });
        h.Step();  // Start puts it on the buttons' layer
        return *b;
    }

    Vec2 Pantalla(Vec2 world) { return h.WorldToScreen({world.x, world.y, 0}); }
    // Events are given in screen pixels and take effect at the next step, so several can be
    // injected to arrive in the same frame.
    void Inyectar(T type, Vec2 world, int finger = 0) { h.engine().input().Inject({type, finger, Pantalla(world)}); }
};

// ---------------------------------------------------------------- what counts as a tap

TEST_F(InputManagerTest, AButtonThatWaitsForTheReleaseFiresOnlyOnAQuickShortTap) {
    // The button is called directly here, without the router, so the rows test just its own
    // judgement of time and distance.
    BotonPrueba& b = Boton("Boton", {0, 0}, 1, false);
    const float W = static_cast<float>(h.engine().screenWidth());
    struct Caso {
        const char* nombre;
        float segundos;
        float recorrido;  // share of the screen width
        float escalaTiempo;
        bool dispara;
    };
    // Time, distance and speed are judged separately. The 0.05 s flick stays within the accepted
    // time and moves less than the refused 15%, but 0.1 of the width in 0.05 s is two widths a
    // second. A release in the same frame has no elapsed time to divide by: it counts if the
    // finger stayed still, and not if it moved 15%.
    const Caso casos[] = {
        {"a half-second tap moving 5% of the width", 0.5f, 0.05f, 1, true},
        {"a still tap just under a second", 0.95f, 0, 1, true},
        {"the same tap moving 15% of the width", 0.5f, 0.15f, 1, false},
        {"a press held 1.2 s without moving", 1.2f, 0, 1, false},
        {"a flick of 10% of the width in 0.05 s (two widths a second)", 0.05f, 0.1f, 1, false},
        {"a tap while the game's clock is stopped", 0.3f, 0, 0, false},
        {"a press and release within one frame", 0, 0, 1, true},
        {"a press and release within one frame while the clock is stopped", 0, 0, 0, false},
        {"a flick within one frame", 0, 0.15f, 1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The clock is set before the press, so press and release of a row see the same scale.
        h.engine().time().SetTimeScale(c.escalaTiempo);
        b.veces = 0;
        const Vec2 desde{400, 300};
        EXPECT_FALSE(b.ButtonDown(desde));  // the press itself never acts
        EXPECT_TRUE(b.pressed);
        if (c.segundos > 0) h.StepSeconds(c.segundos);
        // The travel is a share of the width: 0.05 means 5% of the screen's pixels to the right of
        // the press.
        EXPECT_EQ(b.ButtonUp({desde.x + c.recorrido * W, desde.y}), c.dispara);
        EXPECT_EQ(b.veces, c.dispara ? 1 : 0);
        EXPECT_FALSE(b.pressed);  // the release clears the pending press, fired or not
    }
    h.engine().time().SetTimeScale(1);
}

TEST_F(InputManagerTest, AnImmediateButtonActsOnThePressAndAReleaseWithoutAPressDoesNothing) {
    BotonPrueba& inmediato = Boton("Inmediato", {-3, 0}, 1);
    inmediato.respuesta = false;
    // With Immediate set, the press returns the button's own answer, so false here means that it
    // acted and declined.
    EXPECT_FALSE(inmediato.ButtonDown({10, 10}));  // its own answer
    inmediato.respuesta = true;
    EXPECT_TRUE(inmediato.ButtonDown({10, 10}));
    EXPECT_FALSE(inmediato.ButtonUp({10, 10}));
    // Two presses were made, and the release added no third.
    EXPECT_EQ(inmediato.veces, 2);
    EXPECT_FALSE(inmediato.pressed);

    BotonPrueba& alSoltar = Boton("AlSoltar", {3, 0}, 1, false);
    EXPECT_FALSE(alSoltar.ButtonUp({10, 10}));
    EXPECT_EQ(alSoltar.veces, 0);
    // The button was created on the "UI" layer; its start moved it to the layer the router
    // searches.
    EXPECT_EQ(alSoltar.gameObject().layer(), tiko::Capas::Botones);
}

// ---------------------------------------------------------------- the router

TEST_F(InputManagerTest, OverlappingButtonsAreOfferedThePressFrontFirstUntilOneHandlesIt) {
    // The areas have a radius of 0.7 and centres at 0 and 0.3, so the tap at 0.1 lies inside both.
    // The drawing order decides who is asked first.
    BotonPrueba& delante = Boton("Delante", {0, 0}, 5);
    BotonPrueba& detras = Boton("Detras", {0.3f, 0}, 1);
    h.TapWorld({0.1f, 0});
    EXPECT_EQ(registro, (std::vector<std::string>{"Delante"}));

    registro.clear();
    delante.respuesta = false;  // it lets the next one try
    h.TapWorld({0.1f, 0});
    EXPECT_EQ(registro, (std::vector<std::string>{"Delante", "Detras"}));
    EXPECT_EQ(detras.veces, 1);
}

TEST_F(InputManagerTest, APressOnAButtonThatWaitsForTheReleaseGoesOnToTheButtonBeneath) {
    // The front button only notes the press and returns false, so the press reaches the one
    // beneath, which acts at once.
    BotonPrueba& delante = Boton("Delante", {0, 0}, 5, false);
    BotonPrueba& detras = Boton("Detras", {0, 0}, 1);
    Inyectar(T::FingerDown, {0, 0});
    h.Step();
    EXPECT_EQ(registro, (std::vector<std::string>{"Detras"}));
    EXPECT_TRUE(delante.pressed);
    h.Step(5);
    Inyectar(T::FingerUp, {0, 0});
    h.Step();
    // The release is offered too. The waiting button now accepts it, while the immediate one has
    // nothing left to do.
    EXPECT_EQ(registro, (std::vector<std::string>{"Detras", "Delante"}));  // the release decides
    EXPECT_EQ(detras.veces, 1);
}

TEST_F(InputManagerTest, TwoFingersTappingTwoButtonsInOneFramePressBoth) {
    Boton("Izquierda", {-4, 0}, 1);
    Boton("Derecha", {4, 0}, 1);
    // Different finger numbers keep the two presses apart; both are waiting when the single step
    // runs.
    Inyectar(T::FingerDown, {-4, 0}, 0);
    Inyectar(T::FingerDown, {4, 0}, 1);
    h.Step();
    EXPECT_EQ(registro, (std::vector<std::string>{"Izquierda", "Derecha"}));
}

// A touchpad tap or a quick click: the button goes down and up before the next frame.
TEST_F(InputManagerTest, AMouseClickWithinOneFrameIsDispatchedAsPressAndReleaseAndIsATap) {
    BotonPrueba& inmediato = Boton("Inmediato", {-4, 0}, 1);
    BotonPrueba& alSoltar = Boton("AlSoltar", {4, 0}, 1, false);
    // Repeating the click shows that none leaves a pending press behind to disturb the next.
    for (int vez = 1; vez <= 3; ++vez) {
        Inyectar(T::MouseDown, {4, 0});
        Inyectar(T::MouseUp, {4, 0});
        h.Step();
        EXPECT_FALSE(alSoltar.pressed);  // its press was recorded and its release offered
        EXPECT_EQ(alSoltar.veces, vez);
    }
    h.engine().time().SetTimeScale(0);
    Inyectar(T::MouseDown, {4, 0});
    Inyectar(T::MouseUp, {4, 0});
    h.Step();
    EXPECT_EQ(alSoltar.veces, 3) << "not while the game's clock is stopped";
    h.engine().time().SetTimeScale(1);

    Inyectar(T::MouseDown, {-4, 0});
    Inyectar(T::MouseUp, {-4, 0});
    h.Step();
    // The press fired it, and the release in the same frame did not fire it again.
    EXPECT_EQ(inmediato.veces, 1);
}

// A press is not tied to its release: the router offers the release to what lies under the finger
// at that moment. B receives it without a press of its own and ignores it, and A is not told.
TEST_F(InputManagerTest, AReleaseOverAnotherButtonReachesOnlyThatButton) {
    BotonPrueba& a = Boton("A", {-3, 0}, 1, false);
    BotonPrueba& b = Boton("B", {3, 0}, 1, false);
    Inyectar(T::FingerDown, {-3, 0});
    h.Step(3);
    Inyectar(T::FingerMove, {3, 0});
    h.Step();
    Inyectar(T::FingerUp, {3, 0});
    h.Step();
    EXPECT_TRUE(registro.empty());
    EXPECT_TRUE(a.pressed);  // pending until a release is offered to it
    EXPECT_FALSE(b.pressed);

    // The new press replaces the old pending one, so time and distance are measured from here and
    // the tap counts.
    h.TapWorld({-3, 0});  // a later tap on it resolves its own press
    EXPECT_EQ(registro, (std::vector<std::string>{"A"}));
}

TEST_F(InputManagerTest, OnlyTheLayersOfTheMaskAreSearched) {
    BotonPrueba& b = Boton("Boton", {0, 0}, 1);
    // This has to follow Boton(), whose step runs the start that sets the button's layer.
    b.gameObject().SetLayer(3);
    h.TapWorld({0, 0});
    EXPECT_EQ(b.veces, 0);
    // Combining the masks keeps the buttons' own layer and adds layer 3.
    tiko::InputManager::Instance()->_mascaraBotones = tiko::Capas::MascaraBotones | LayerMask(3);
    h.TapWorld({0, 0});
    EXPECT_EQ(b.veces, 1);
}

TEST_F(InputManagerTest, WithAPerspectiveCameraTheNearestBoxOnTheRayIsOfferedFirst) {
    // With perspective the buttons are found by a ray through 3D boxes, so depth sets the order
    // here, not the drawing order.
    h.engine().mainCamera()->orthographic = false;
    BotonPrueba* cerca = nullptr;
    BotonPrueba* lejos = nullptr;
    h.Build([&](Engine& e) {
        for (auto [name, z, out] : {std::tuple{"Cerca", 0.f, &cerca}, std::tuple{"Lejos", 2.f, &lejos}}) {
            GameObject& o = tiko::kit::Empty(e, {.name = name, .position = {0, 0, z}});
            o.AddComponent<BoxCollider>().size = {1.4f, 1.4f, 0.2f};
            *out = &o.AddComponent<BotonPrueba>();
            (*out)->registro = &registro;
        }
    });
    h.Step();
    lejos->respuesta = true;
    // The nearer button declines, so the list shows the whole order and not just the first one
    // asked.
    cerca->respuesta = false;
    Inyectar(T::FingerDown, {0, 0});  // the screen centre: the camera looks through it at x = y = 0
    h.Step();
    EXPECT_EQ(registro, (std::vector<std::string>{"Cerca", "Lejos"}));
}

TEST_F(InputManagerTest, TheBackKeyTogglesTheLevelsPauseAndIsHarmlessWithoutALevel) {
    h.PressBack();  // no level yet: nothing to tell
    NivelPrueba* nivel = nullptr;
    h.Build([&](Engine& e) { nivel = &tiko::kit::Empty(e, {.name = "Nivel"}).AddComponent<NivelPrueba>(); });
    h.PressBack();
    h.PressBack();
    // The first press pauses and the second resumes; the press made before the level existed is
    // not carried over.
    EXPECT_EQ(nivel->pausas, (std::vector<bool>{true, false}));
}

}  // namespace
