// The grown-ups' gate: its questions, its answers (one right answer passes, three wrong ones close it),
// that it takes every tap while open, and that a child tapping at random does not get past it.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/BotonGenerico.h"
#include "core/ControlParental.h"
#include "core/InputManager.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "scenes/ParentalGatePanel.h"
#include "scenes/SceneKit.h"
#include "support/GameHarness.h"

namespace {

using tiko::ControlParental;
using R = ControlParental::Resultado;

// A button behind the gate that counts its presses.
struct Detras : tiko::BotonGenerico {
    int pulsaciones = 0;
    bool ProcesarPulsacion() override {
        ++pulsaciones;
        return true;
    }
};

// A scene with the gate in front of one large button, so a tap the gate lets through shows up in
// detras->pulsaciones. The two raw pointers are filled in while Build runs, and pasa and cierra
// add up over every opening in a test.
struct Puerta {
    tiko::testing::GameHarness h{{.registerGameScenes = false}};
    ControlParental* control = nullptr;
    Detras* detras = nullptr;
    int pasa = 0, cierra = 0;

    Puerta() {
        h.Build([this](rt::Engine& e) {
            tiko::kit::Camera(e);
            e.CreateObject("InputManager").AddComponent<tiko::InputManager>();
            detras = &tiko::kit::Button<Detras>(e, {.name = "Detras", .box = {16, 9}});
            control = &tiko::BuildParentalGate(e, {});
        });
        h.Step();
    }
    // Runs half a second of frames after opening, so callers go on with a gate that has had time
    // to appear.
    void Abrir() {
        control->Abrir([this] { ++pasa; }, [this] { ++cierra; });
        h.StepSeconds(0.5f);
    }
    // Sends the number one digit at a time and returns only what the last key gave: 184 goes in as
    // "1", "8", "4". There is no confirm key, so the verdict comes with the final digit.
    R Teclear(int numero) {
        R r = R::Sigue;
        for (char c : std::to_string(numero)) r = control->Pulsar(std::string(1, c));
        return r;
    }
};

TEST(ControlParental, EveryQuestionHasAThreeDigitAnswerAGrownUpWorksOutAtOnce) {
    // The fixed seed repeats the same draws on each run; 2000 of them over 11 × 3 pairs leave
    // ample room for each factor to turn up.
    rt::Random azar(7);
    std::set<int> as, bs;
    for (int i = 0; i < 2000; ++i) {
        const ControlParental::Pregunta p = ControlParental::Pregunta::Sortear(azar);
        as.insert(p.a);
        bs.insert(p.b);
        // The extremes are 15 × 7 = 105 and 25 × 9 = 225, so both bounds hold with room to spare.
        ASSERT_GE(p.Resultado(), 100) << p.Texto();
        ASSERT_LE(p.Resultado(), 999) << p.Texto();
    }
    EXPECT_EQ(as, (std::set<int>{15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}));
    EXPECT_EQ(bs, (std::set<int>{7, 8, 9}));
    EXPECT_EQ((ControlParental::Pregunta{23, 8}.Texto()), "23 × 8 = ?");
}

TEST(ControlParental, TheRightAnswerPassesAndThreeWrongOnesOrTheCloseKeyShutIt) {
    Puerta p;
    ControlParental& c = *p.control;
    EXPECT_FALSE(c._panel->activeSelf()) << "hidden until opened";

    p.Abrir();
    EXPECT_TRUE(c._panel->activeInHierarchy());
    const int respuesta = c.PreguntaActual().Resultado();
    EXPECT_EQ(c.Pulsar("1"), R::Sigue);
    // The stray "1" has to go before the real answer is typed, or it would count as its first
    // digit.
    EXPECT_EQ(c.Pulsar("Borrar"), R::Sigue);
    EXPECT_EQ(c.Tecleado(), "");
    EXPECT_EQ(c.Pulsar("x"), R::Sigue) << "not a key";
    EXPECT_EQ(p.Teclear(respuesta), R::Pasa);
    EXPECT_EQ(p.pasa, 1);
    EXPECT_EQ(p.cierra, 0);
    EXPECT_FALSE(c.Abierta());
    // This key must not call the close callback again: the count of 1 expected after the wrong
    // answers below would then be 2.
    EXPECT_EQ(c.Pulsar("5"), R::Cierra) << "a closed gate takes no keys";
    p.h.StepSeconds(0.5f);
    EXPECT_FALSE(c._panel->activeSelf()) << "it shrinks away";

    // Wrong answers draw a new question each time; the third closes the gate.
    p.Abrir();
    for (int i = 0; i < ControlParental::kIntentos; ++i) {
        const ControlParental::Pregunta antes = c.PreguntaActual();
        // One off the right answer but still three digits long, such as 185 for 184; 999 steps
        // down because 1000 would need a fourth key.
        const int mal = antes.Resultado() == 999 ? 998 : antes.Resultado() + 1;
        EXPECT_EQ(p.Teclear(mal), i + 1 < ControlParental::kIntentos ? R::Fallo : R::Cierra) << i;
    }
    EXPECT_EQ(p.pasa, 1);
    EXPECT_EQ(p.cierra, 1);
    EXPECT_FALSE(c.Abierta());

    p.Abrir();
    EXPECT_EQ(c.Pulsar("Cerrar"), R::Cierra);
    EXPECT_EQ(p.cierra, 2);
    EXPECT_EQ(p.pasa, 1);
}

TEST(ControlParental, WhileOpenItTakesEveryTapAndAfterwardsTheSceneGetsThemBack) {
    Puerta p;
    p.Abrir();
    // Kept as a point, because the same spot is tapped again once the gate has gone.
    const rt::Vec2 tecla7 = p.h.Find("TeclaMayores7")->transform().position().xy();
    p.h.TapWorld(tecla7);
    p.h.TapWorld({-7.5f, -4.2f});  // a corner off the panel
    EXPECT_EQ(p.control->Tecleado(), "7");
    EXPECT_EQ(p.detras->pulsaciones, 0);
    ASSERT_TRUE(p.h.Tap("CerrarMayores"));
    EXPECT_EQ(p.cierra, 1);
    p.h.StepSeconds(0.5f);
    p.h.TapWorld(tecla7);
    EXPECT_EQ(p.detras->pulsaciones, 1) << "closed: the button behind it takes the tap";
}

TEST(ControlParental, AChildTappingAtRandomDoesNotGetPast) {
    Puerta p;
    // The seed fixes the whole run of taps, so the result below holds for this sequence and is no
    // proof for others.
    rt::Random azar(2024);
    int aperturas = 0;
    for (int i = 0; i < 1500; ++i) {
        if (!p.control->Abierta()) {
            p.Abrir();
            ++aperturas;
        }
        // Anywhere on the panel, mostly on its keys, as a small child's fingers would.
        p.h.TapWorld({azar.Range(-1.f, 5.f), azar.Range(-3.2f, 3.3f)});
    }
    EXPECT_EQ(p.pasa, 0);
    // Guards against an empty pass: taps that missed the keys would also leave pasa at 0, but with
    // a single opening.
    EXPECT_GT(aperturas, 20) << "the taps did close the gate again and again";
}

}  // namespace
