// The clock game in its own scene, opened as the menu would open it: the clock or the metronome by
// stage, the clock's run from its start point to its timeout with its moments, taps that stop it, right
// and wrong answers, the frozen right balloon, one judgement per exercise, the streak shared with the
// balloon game, stars, the tutorial that skips itself once, and leaving.
// With TIKO_CAPTURAS=<folder> set, the clock and the metronome are also saved as pictures.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/DatosJuego.h"
#include "games/balloons/GloboDidactico.h"
#include "games/balloons/GlobosManager.h"
#include "games/balloons/JuegoFixture.h"
#include "games/balloons/ManoAyuda.h"
#include "games/clock/RelojManager.h"
#include "games/clock/ResultadoReloj.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "support/PanelStars.h"
#include "support/TouchAreas.h"

namespace {

using namespace rt;
using tiko::DatosJuego;
using tiko::EstadoBotonReloj;
using tiko::RelojManager;
using tiko::ResultadoReloj;
using tiko::testing::GameHarness;

// Plays the clock game in a loaded scene and checks it from outside, by balloon states, sounds,
// lives, stored values and panel states. Abrir loads the scene and waits for an open exercise, so
// a test can pick a balloon at once. Opcion finds that balloon by its text, and Responder presses
// it and waits for the following round. Some tests call Pulsado directly, while others send
// touches or mouse clicks through the harness so that colliders and input take part. The pointer m
// belongs to the loaded scene, so it is read again after a load, and the right balloon is looked
// up again for a new exercise.
struct RelojTest : ::testing::Test, tiko::testing::JuegoFixture {
    RelojManager* m = nullptr;

    // Hides the fixture's Abrir and calls it with the scene name filled in. The callback goes on
    // to the fixture, which lets a test set stars, theme or stored difficulty for the opening. An
    // ASSERT that fails here leaves this helper but not the test that called it.
    void Abrir(int edad, int etapa, const std::function<void()>& antes = {}) {
        JuegoFixture::Abrir("reloj", edad, etapa, antes);
        m = RelojManager::Instance();
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(h->StepUntil([&] { return m->EjercicioAbierto(); }, 2));
    }
    std::vector<ResultadoReloj*> Visibles() const {
        std::vector<ResultadoReloj*> out;
        for (ResultadoReloj* o : m->_opciones)
            if (o->Estado() == EstadoBotonReloj::visible) out.push_back(o);
        return out;
    }
    // Compares each visible balloon's text with the current result and returns the first that
    // matches, or the first that does not when buena is false. Frozen and popped balloons are
    // passed over, so once an exercise is answered this can return null.
    ResultadoReloj* Opcion(bool buena) const {
        for (ResultadoReloj* o : Visibles())
            if ((o->Texto() == m->Resultado()) == buena) return o;
        return nullptr;
    }
    // Waits up to seven seconds for the numbered exercise to open. The end of the game also counts
    // as success, so that the answer that wins or loses can use the same wait.
    bool Siguiente(int ejercicio) {
        return h->StepUntil(
            [&] { return m->Terminada() || (m->EjercicioAbierto() && m->NumeroEjercicio() == ejercicio); }, 7);
    }
    // The exercise number counts right answers, so it goes from 2 to 3 after a right one and stays
    // at 2 after a wrong one. In the second case the wait rests on the exercise closing and
    // opening again, since the number alone does not tell the rounds apart.
    void Responder(bool buena) {
        const int antes = m->NumeroEjercicio();
        ResultadoReloj* o = Opcion(buena);
        ASSERT_NE(o, nullptr);
        o->Pulsado();
        ASSERT_TRUE(Siguiente(antes + (buena ? 1 : 0)));
    }
    std::string EstadoPanel() const { return JuegoFixture::EstadoPanel(*m->gameObject().GetComponent<Animator>()); }
};

TEST_F(RelojTest, TheFirstStageHasTheClockEveryOtherTheMetronomeEachWithItsAsset) {
    struct Caso {
        int etapa, edad;
        const char* reloj;
        bool conteo;
    };
    // Stage 0 gives the clock, while 3 and -1 both give the metronome. Age decides the exercise:
    // counting at 5, operations at 6 and 8, whichever device is shown.
    for (const Caso& c : {Caso{0, 5, "Reloj", true}, Caso{0, 8, "Reloj", false}, Caso{3, 5, "Metronomo", true},
                          Caso{3, 6, "Metronomo", false}, Caso{-1, 6, "Metronomo", false}}) {
        SCOPED_TRACE("stage " + std::to_string(c.etapa) + ", age " + std::to_string(c.edad));
        Abrir(c.edad, c.etapa);
        const bool metronomo = std::string(c.reloj) == "Metronomo";
        EXPECT_EQ(m->EsMetronomo(), metronomo);
        EXPECT_EQ(m->relojes[0]->activeSelf(), !metronomo);
        EXPECT_EQ(m->relojes[1]->activeSelf(), metronomo);
        EXPECT_EQ(m->fondos[1]->activeSelf(), metronomo);
        EXPECT_EQ(m->AnimActual(), m->relojes[metronomo ? 1 : 0]->GetComponent<Animator>());
        EXPECT_EQ(m->Parametros().tipoOperacion == tiko::TipoOperacion::conteo, c.conteo);
        // A counting exercise has no written operation, so the text has to be empty exactly in the
        // counting cases.
        EXPECT_EQ(m->Operacion->text().empty(), c.conteo);
        EXPECT_EQ(h->Find("IndicadorColor"), nullptr);
        EXPECT_EQ(tiko::Vidas::Instance()->SinVidas(), c.edad < 6);
        // Balloon i is drawn at 100 + 4 i, its number above it.
        for (size_t i = 0; i < Visibles().size(); ++i)
            EXPECT_EQ(m->_opciones[i]->textoGlobo->sortingOrder, 100 + 4 * static_cast<int>(i) + 3);
        if (const char* carpeta = std::getenv("TIKO_CAPTURAS")) {
            h->StepSeconds(4.f);
            h->engine().SaveScreenshot(std::string(carpeta) + "/" + c.reloj + "_etapa" + std::to_string(c.etapa) +
                                       "_edad" + std::to_string(c.edad) + ".png");
        }
    }
}

TEST_F(RelojTest, TheClockRunsFromItsStartPointThroughItsMomentsToATimeoutThatCostsALife) {
    for (int etapa : {0, 3}) {
        SCOPED_TRACE("stage " + std::to_string(etapa));
        // Stores step 2 for this stage at level 1, the level that age 6 plays, so that the speed
        // read below with index 2 is the one in use.
        Abrir(6, etapa, [&] { DatosJuego::SetDificultad("reloj", etapa, 1, 2); });
        Animator* reloj = m->AnimActual();
        EXPECT_EQ(reloj->currentState(), "RelojJuegoMovimiento");
        // The table entry is a start point on the run, as a fraction from 0 to 1. It is therefore
        // compared both with the clock's speed value and with the animation's normalized time.
        const float inicio = RelojManager::NivelesVelocidad()[static_cast<size_t>(m->Parametros().velocidad[2])];
        EXPECT_FLOAT_EQ(m->VelocidadReloj(), inicio);
        EXPECT_NEAR(reloj->normalizedTime(), inicio, 0.01f);
        const float desde = h->engine().time().time();
        // A later start leaves less time: the run's length times what is left of it.
        ASSERT_TRUE(h->StepUntil([&] { return !m->EjercicioAbierto(); }, 17));
        // A full run lasts 16 seconds, so a start at 0.25, for example, would leave 16 × 0.75 =
        // 12. The wait above allows 17 seconds, enough even for a run from zero.
        EXPECT_NEAR(h->engine().time().time() - desde, 16.f * (1 - inicio), 0.1f);
        EXPECT_EQ(VidasRestantes(), 2);
        EXPECT_EQ(m->NumeroEjercicio(), 0);
        EXPECT_GT(VecesSonado("Tic"), 3);
        // Any of the three laughs may be the one heard, so their counts are added and the sum must
        // be one.
        EXPECT_EQ(VecesSonado("RisaTiko0") + VecesSonado("RisaTiko1") + VecesSonado("RisaTiko2"), 1);
        EXPECT_EQ(VecesSonado("Animalejos4"), 1) << "the fright";
        // The right balloon stays, frozen, the others pop.
        ASSERT_NE(m->_opciones.front(), nullptr);
        int congelados = 0;
        // Each comparison adds 1 or 0, which makes the sum the number of frozen balloons.
        for (ResultadoReloj* o : m->_opciones) congelados += o->Estado() == EstadoBotonReloj::congelado;
        EXPECT_EQ(congelados, 1);
        EXPECT_TRUE(Visibles().empty());
        // A timeout is an error, so the exercise number stays at 0 and the next round is awaited
        // under the same number.
        ASSERT_TRUE(Siguiente(0));
        EXPECT_EQ(reloj->currentState(), "RelojJuegoMovimiento");
    }
}

TEST_F(RelojTest, ATapStopsTheClockAWrongOneCostsALifeAndTheFrozenRightOnePopsForNothing) {
    Abrir(6, 0);
    ResultadoReloj* buena = Opcion(true);
    h->TapWorld(Opcion(false)->Collider()->bounds().Center().xy());
    EXPECT_EQ(m->AnimActual()->currentState(), "RelojJuegoParado");
    EXPECT_EQ(VidasRestantes(), 2);
    EXPECT_EQ(buena->Estado(), EstadoBotonReloj::congelado);
    EXPECT_EQ(VecesSonado("Error"), 1);
    // The count is taken after the wrong tap, because balloons popped by that answer may already
    // have made this sound. What follows is measured as one more than this.
    const int pompas = VecesSonado("Pompa");
    h->TapWorld(buena->Collider()->bounds().Center().xy(), true);
    EXPECT_EQ(buena->Estado(), EstadoBotonReloj::oculto);
    EXPECT_EQ(VecesSonado("Pompa"), pompas + 1);
    EXPECT_EQ(m->NumeroEjercicio(), 0);
    EXPECT_EQ(VidasRestantes(), 2);
    // The balloon is already hidden here, so a repeated selection must neither play the sound nor
    // change its state.
    buena->SeleccionarBoton(true, true);
    EXPECT_EQ(VecesSonado("Pompa"), pompas + 1) << "a popped balloon ignores a second call";
    ASSERT_TRUE(Siguiente(0));
    // The right balloon is looked up again because the new exercise has its own result, and the
    // old pointer may now carry a wrong number.
    h->TapWorld(Opcion(true)->Collider()->bounds().Center().xy());
    EXPECT_EQ(m->NumeroEjercicio(), 1);
    EXPECT_EQ(VecesSonado("Acierto"), 1);
    EXPECT_EQ(m->AnimActual()->currentState(), "RelojJuegoParado");
}

TEST_F(RelojTest, ATapInTheFrameOfTheTimeoutAndALateTimeoutAreJudgedOnce) {
    Abrir(6, 0);
    // The clock one frame from its end, and a finger on a wrong balloon in that very frame.
    m->AnimActual()->Play("RelojJuegoMovimiento", -1, 0.9995f);
    // The event is injected without advancing time, so the single step below handles both the
    // finger and the end of the run. At 0.9995 of a 16-second run, 0.008 seconds are left.
    h->engine().input().Inject(
        {InputEvent::Type::FingerDown, 0, h->WorldToScreen(Opcion(false)->Collider()->bounds().Center())});
    h->Step();
    EXPECT_EQ(VidasRestantes(), 2);
    // The timeout is reported by hand twice, right after the judgement and again a second later,
    // to show that a closed exercise takes no second error at either moment.
    m->TimeoutReloj();
    h->StepSeconds(1.f);
    m->TimeoutReloj();
    EXPECT_EQ(VidasRestantes(), 2) << "one error, and only one";
    ASSERT_TRUE(Siguiente(0));
    EXPECT_EQ(VidasRestantes(), 2);
}

TEST_F(RelojTest, FourRightAnswersWinWhateverTheErrorsAndTheLastLifeLoses) {
    Abrir(7, 0, [&] { gm->SetEstrellas(3); });
    Responder(false);
    Responder(false);
    for (int i = 0; i < 4; ++i) Responder(true);
    ASSERT_TRUE(h->StepUntil([&] { return EstadoPanel() == "BienTotal"; }, 4));
    // Two errors leave one of three lives, and the total goes from 3 to 3 + 2 × (1 + 1) = 7.
    EXPECT_EQ(gm->Estrellas(), 3 + 2 * (1 + 1));
    EXPECT_EQ(rt::testing::PanelStars(h->engine()), "*--");  // one life left, one star lit
    EXPECT_EQ(gm->OrigenDeEstrellas, 2);
    EXPECT_EQ(Resultados().back(), "Gana");

    Abrir(8, 3, [&] { gm->SetEstrellas(3); });
    for (int i = 0; i < 2; ++i) Responder(false);
    // This third error takes the last life. It is pressed directly because the wait that matters
    // now is for the lost panel, not for another exercise.
    Opcion(false)->Pulsado();
    ASSERT_TRUE(h->StepUntil([&] { return EstadoPanel() == "PartidaPerdida"; }, 3));
    EXPECT_EQ(Resultados().back(), "Pierde");
    EXPECT_EQ(gm->Estrellas(), 3);
    EXPECT_TRUE(m->gameObject().GetComponent<Animator>()->GetBool("Terminado"));
}

TEST_F(RelojTest, AStreakBegunInTheBalloonGameGoesOnInTheClockGameAndIsSavedPerStageAndLevel) {
    // Step 3 is stored for stage 0 at level 1. The key read later, Diff_reloj01, ends in those
    // same two numbers.
    Abrir(6, 0, [&] { DatosJuego::SetDificultad("reloj", 0, 1, 3); });
    // Three right balloons first, in the balloon game of the same run.
    h->Load("Globos");
    h->Step();
    auto* globos = tiko::GlobosManager::Instance();
    globos->SaltarTutorial();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(h->StepUntil([&] { return globos->GloboBueno() != nullptr; }, 7));
        globos->GloboBueno()->Pulsado();
    }
    h->Load("reloj");
    h->Step();
    // Loading the scene again makes a new manager, so the pointer from the first opening must be
    // replaced before use.
    m = RelojManager::Instance();
    ASSERT_TRUE(h->StepUntil([&] { return m->EjercicioAbierto(); }, 2));
    // Three right answers have not moved the step yet. The fourth, given in the clock game, raises
    // it from 3 to 4, which shows that the streak was carried across the scenes.
    EXPECT_EQ(m->Dificultad(), 3);
    Responder(true);
    EXPECT_EQ(m->Dificultad(), 4);
    EXPECT_EQ(Entero("Diff_reloj01"), 4);
    // Two errors in a row bring the step from 4 back to 3, and the stored value follows.
    Responder(false);
    Responder(false);
    EXPECT_EQ(Entero("Diff_reloj01"), 3);
    EXPECT_EQ(Entero("Diff_reloj31"), -99) << "another stage keeps its own";
}

TEST_F(RelojTest, TheTutorialSkipsItselfOnceAndTheHandShowsTheFirstRound) {
    Abrir(5, 0);
    h->StepSeconds(1.f);
    const Animator* nivel = m->gameObject().GetComponent<Animator>();
    EXPECT_EQ(nivel->currentState(), "Jugando");
    // Kept as a copy to recognise the first exercise: drawing another would be expected to change
    // this entry. The two calls that follow try to end the tutorial again.
    const std::string primera = m->ResultadosAnteriores()[0];
    m->SaltarTutorial();
    m->ComprobarTutorial();
    h->StepSeconds(1.f);
    EXPECT_EQ(nivel->currentState(), "Jugando");
    EXPECT_EQ(m->ResultadosAnteriores()[0], primera) << "no second exercise";
    EXPECT_EQ(VecesSonado("Silbato"), 1);
    // No tutorial of its own to watch: the hand shows the answer of the first round early.
    EXPECT_TRUE(h->StepUntil([&] { return m->_manoAyuda->Visible(); }, 2));
    // Compares addresses, so the hand must point at the right balloon's own transform and not
    // merely at the same place.
    EXPECT_EQ(m->_manoAyuda->Objetivo(), &Opcion(true)->transform());
}

TEST_F(RelojTest, LeavingStopsTheClockAndTheResultSequence) {
    Abrir(6, 0);
    Responder(false);
    // The clock a breath from its timeout when the child leaves.
    m->AnimActual()->Play("RelojJuegoMovimiento", -1, 0.99f);
    m->Abandonar("Menu");
    // At 0.99 of the run only 0.16 seconds remain, so a clock left running could time out while
    // the scene closes and add a judgement to the one already made.
    EXPECT_EQ(m->AnimActual()->currentState(), "RelojJuegoParado");
    ASSERT_TRUE(h->StepUntilScene("Menu", 2));
    EXPECT_EQ(Resultados().back(), "Abandona");
    EXPECT_EQ(DatosJuego::GetDificultad("reloj", 0, 1, -1), 1) << "only the one answer was judged";
}

TEST_F(RelojTest, OnEveryScreenShapeTheBalloonsAndButtonsAreWholeAndApartAndTheClockStandsClearOfThem) {
    for (auto [w, a] : {std::pair{1024, 768}, std::pair{1080, 720}, std::pair{1280, 800}, std::pair{1280, 720},
                        std::pair{1560, 720}, std::pair{2520, 1080}}) {
        for (int etapa : {0, 3}) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(a) + ", stage " + std::to_string(etapa));
            // The size is set before Abrir so that the scene opens in this shape and lays itself
            // out for it.
            ancho = w;
            alto = a;
            Abrir(8, etapa);  // four balloons, with lives
            h->StepSeconds(0.5f);
            EXPECT_EQ(rt::testing::TouchAreas(h->engine()).size(), 5u) << "four balloons and the pause button";
            EXPECT_EQ(rt::testing::TouchAreaFaults(h->engine()), std::vector<std::string>{});
            // The clock (or the metronome) stands whole between the question and the balloons.
            Bounds reloj = h->Get<SpriteRenderer>("Cuerpo")->bounds();
            const float mitad = h->engine().mainCamera()->visibleWidth() * 0.5f;
            // The screen is centred on x = 0, so the edge farther from the centre, left or right,
            // must lie within half the visible width.
            EXPECT_LE(std::max(std::abs(reloj.min.x), std::abs(reloj.max.x)), mitad);
            // The first visible balloon stands for the row. An overlap of up to 0.05 units with
            // its collider is accepted.
            EXPECT_GT(reloj.min.y, Visibles().front()->Collider()->bounds().max.y - 0.05f);
            EXPECT_LT(reloj.max.y, h->Get<SpriteRenderer>("centro")->bounds().min.y);
        }
        const char* carpeta = std::getenv("TIKO_CAPTURAS");
        // Pictures are taken at three shapes. Width 1280 occurs with two heights, and the test for
        // 800 keeps just the 720 one.
        if (!carpeta || (w != 1024 && w != 1280 && w != 2520) || a == 800) continue;
        // The clock and the metronome as the child sees them at this screen shape: early in a run with
        // the hand helping, late in a run, and after a wrong answer.
        struct Vista {
            const char* nombre;
            int edad, etapa, tema;
            float momento;  // how far the clock has run
            bool fallo;
        };
        for (const Vista& v :
             {Vista{"reloj_conteo", 5, 0, 0, 0.3f, false}, Vista{"reloj_restas", 8, 0, 0, 0.85f, false},
              Vista{"reloj_fallo", 6, 0, 0, 0.5f, true}, Vista{"metronomo_conteo", 5, 3, 1, 0.3f, false},
              Vista{"metronomo_mixtas", 8, 3, 1, 0.85f, false}}) {
            Abrir(v.edad, v.etapa, [&] { gm->SetTematica(v.tema); });
            m->AnimActual()->Play("RelojJuegoMovimiento", -1, v.momento);
            // At age 5 the longer wait gives the helping hand time to appear. The clock moves on
            // meanwhile: from 0.3, 3.2 of 16 seconds bring it to 0.5 in the picture, while 0.4
            // seconds take 0.85 to 0.875.
            h->StepSeconds(v.edad == 5 ? 3.2f : 0.4f);
            if (v.fallo) {
                Opcion(false)->Pulsado();
                h->StepSeconds(0.8f);
            }
            h->engine().SaveScreenshot(std::string(carpeta) + "/" + v.nombre + "_" + std::to_string(w) + "x" +
                                       std::to_string(a) + ".png");
        }
    }
}

TEST_F(RelojTest, AGameIsWonWithTheMouseAlone) {
    Abrir(8, 3);
    for (int ejercicio = 1; ejercicio <= 4; ++ejercicio) {
        h->TapWorld(Opcion(true)->Collider()->bounds().Center().xy(), true);
        EXPECT_EQ(m->NumeroEjercicio(), ejercicio);
        // After the fourth answer no further exercise opens, and the wait succeeds because the
        // game has ended.
        ASSERT_TRUE(Siguiente(ejercicio));
    }
    ASSERT_TRUE(h->StepUntil([&] { return EstadoPanel() == "BienTotal"; }, 4));
    ASSERT_TRUE(h->Tap("BotonVictoria", true));
    EXPECT_TRUE(h->StepUntilScene("Menu", 2));
}

TEST_F(RelojTest, OpenedWithoutGameStateTheSceneHandsOverToTheLogoScene) {
    // A separate harness that loads the clock scene straight away. The logo scene has not run in
    // it, so there is no game state to find.
    GameHarness solo;
    solo.Load("reloj");
    EXPECT_TRUE(solo.StepUntilScene("company", 0.5f));
}

}  // namespace
