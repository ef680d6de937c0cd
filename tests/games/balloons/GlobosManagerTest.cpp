// The balloon game in its own scene, opened as the menu would open it (game state from the logo scene,
// an age and a stage): the asset by stage and age, the three variants' exercises, right and wrong
// pops, balloons floating away, the shared streaks and the saved difficulty, stars, one judgement per
// exercise, the tutorial and its skip button, the helping hand, leaving, and the child's touches.
// With TIKO_CAPTURAS=<folder> set, each variant is also saved as a picture while its balloons rise.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "core/DatosJuego.h"
#include "core/GameManager.h"
#include "core/Localizator.h"
#include "core/MusicManager.h"
#include "games/balloons/GloboDidactico.h"
#include "games/balloons/GlobosManager.h"
#include "games/balloons/JuegoFixture.h"
#include "games/balloons/ManoAyuda.h"
#include "games/balloons/MuestraContar.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "scenes/GlobosScene.h"
#include "support/PanelStars.h"
#include "support/TouchAreas.h"

namespace {

using namespace rt;
using rt::testing::Harness;
using tiko::DatosJuego;
using tiko::GloboDidactico;
using tiko::GlobosManager;
using tiko::TipoOperacion;
using tiko::testing::GameHarness;

// Plays the balloon game through its real scene and checks lives, sounds, saved values and panels
// from outside. Each test calls Abrir, which builds a new harness through the base fixture,
// fetches the scene's manager and, unless told otherwise, skips the tutorial. The helpers then
// tell right balloons from wrong ones by comparing them with the manager's current result, pop
// them, and step the engine until the next exercise opens. Harness, game state, manager and
// balloon pointers belong to the latest Abrir, so a test that opens the game again must fetch its
// balloons again.
struct GlobosTest : ::testing::Test, tiko::testing::JuegoFixture {
    // Not owned: it points into the running scene and is fetched again by each Abrir.
    GlobosManager* m = nullptr;

    // Hides the base version, which it calls with the scene's name first. The antes callback runs
    // between the making of the game state and the loading of the scene, so that is the place for
    // saved values the scene should start with. A failed ASSERT here leaves this helper but not
    // the test that called it.
    void Abrir(int edad, int etapa = 0, bool empezar = true, const std::function<void()>& antes = {},
               const std::string& escena = "Globos") {
        JuegoFixture::Abrir(escena, edad, etapa, antes);
        m = GlobosManager::Instance();
        ASSERT_NE(m, nullptr);
        // With empezar false the tutorial is left running, for tests that look at it or at its
        // skip button.
        if (empezar) Empezar();
    }
    void Empezar() {
        // Skipping does not open the exercise within the call, so the engine is stepped until it
        // does; popping balloons before that would have no exercise to answer.
        m->SaltarTutorial();
        ASSERT_TRUE(h->StepUntil([&] { return m->EjercicioAbierto(); }, 2));
    }
    // The text to compare with Resultado(): the colour's name in the colour variant, the number
    // written on the balloon in the others.
    const std::string& Respuesta(const GloboDidactico& g) const { return m->EsColores() ? g.Color() : g.Texto(); }
    std::vector<GloboDidactico*> EnJuego() const {
        std::vector<GloboDidactico*> out;
        // Burst balloons stay in the manager's list, so they are filtered out here. A frozen
        // balloon has not burst and still counts as in play.
        for (GloboDidactico* g : m->Globos())
            if (!g->Explotado()) out.push_back(g);
        return out;
    }
    // Gives null once every wrong balloon has burst, so callers that pop several in one exercise
    // must check it or be sure that enough are left.
    GloboDidactico* Malo() const {
        for (GloboDidactico* g : EnJuego())
            if (Respuesta(*g) != m->Resultado()) return g;
        return nullptr;
    }
    // Waits for the next exercise (or the end of the game).
    bool Siguiente(int ejercicio) {
        // The exercise number counts right answers, so it goes up after a right pop and stays the
        // same after an error. After the fourth right answer no exercise opens, and the end of the
        // game is what stops the wait.
        return h->StepUntil(
            [&] { return m->Terminada() || (m->EjercicioAbierto() && m->NumeroEjercicio() == ejercicio); }, 7);
    }
    void Acertar() {
        GloboDidactico* g = m->GloboBueno();
        ASSERT_NE(g, nullptr);
        // Read before the pop, because the number goes up inside Pulsado() itself, before any
        // frame is stepped.
        const int antes = m->NumeroEjercicio();
        g->Pulsado();
        EXPECT_EQ(m->NumeroEjercicio(), antes + 1);
        ASSERT_TRUE(Siguiente(antes + 1));
    }
    void Fallar() {
        const int antes = m->NumeroEjercicio();
        GloboDidactico* g = Malo();
        ASSERT_NE(g, nullptr);
        g->Pulsado();
        // A wrong number closes the exercise and a new one follows under the same number, so there
        // is something to wait for. A wrong colour leaves the exercise open with its balloons
        // rising.
        if (!m->EsColores()) {
            ASSERT_TRUE(Siguiente(antes));
        }
    }
    std::string EstadoPanel() const { return JuegoFixture::EstadoPanel(*m->gameObject().GetComponent<Animator>()); }
};

TEST_F(GlobosTest, TheStageAndTheAgeChooseTheAssetTheSkyTheLivesAndTheClampedDifficulty) {
    // Marks a case with no saved difficulty. It has to differ from the real saved values in the
    // table, which include a negative one, -3.
    constexpr int kSinGuardar = -99;
    struct Caso {
        int etapa, edad;
        TipoOperacion tipo;
        const char* cielo;
        bool vidas;
        int guardada, dificultad;
    };
    // Saved difficulties are brought into 0 to 5: 9 becomes 5, -3 becomes 0 and 3 stays 3, while a
    // game with nothing saved starts at 1. The colour cases are the ones played without lives.
    for (const Caso& c : {Caso{0, 5, TipoOperacion::colores, "globos_sky_meadow", false, kSinGuardar, 1},
                          Caso{0, 6, TipoOperacion::conteo, "globos_sky_meadow", true, 9, 5},
                          Caso{0, 7, TipoOperacion::suma, "globos_sky_meadow", true, kSinGuardar, 1},
                          Caso{1, 8, TipoOperacion::resta, "globos_sky_town", true, -3, 0},
                          Caso{4, 5, TipoOperacion::colores, "globos_sky_night", false, 3, 3},
                          Caso{4, 9, TipoOperacion::combinadas, "globos_sky_night", true, kSinGuardar, 1}}) {
        SCOPED_TRACE("stage " + std::to_string(c.etapa) + ", age " + std::to_string(c.edad));
        // Difficulty is saved by stage and level, not by age, so the age is turned into a level
        // with the same function the fixture uses to set the game state.
        const int nivel = tiko::GameManager::NivelPorEdad(c.edad);
        Abrir(c.edad, c.etapa, true, [&] {
            if (c.guardada != kSinGuardar) DatosJuego::SetDificultad("globos", c.etapa, nivel, c.guardada);
        });
        EXPECT_EQ(m->Parametros().tipoOperacion, c.tipo);
        EXPECT_EQ(m->Dificultad(), c.dificultad);
        EXPECT_EQ(h->Get<SpriteRenderer>("Cielo")->sprite->name(), c.cielo);
        EXPECT_EQ(tiko::Vidas::Instance()->SinVidas(), !c.vidas);
        // The asset's speed entry picks a rising speed from the table.
        const int indice = m->Parametros().velocidad[static_cast<size_t>(c.dificultad)];
        EXPECT_FLOAT_EQ(m->VelocidadGlobos(), GlobosManager::NivelesVelocidad()[static_cast<size_t>(indice)]);
        EXPECT_EQ(m->GlobosVisibles(), m->Parametros().numeroElementos[static_cast<size_t>(c.dificultad)]);
        EXPECT_EQ(EnJuego().size(), static_cast<size_t>(m->GlobosVisibles()));
        // Comes after the checks, because the five seconds needed to bring the balloons up into
        // the picture would change what is in play.
        if (const char* carpeta = std::getenv("TIKO_CAPTURAS")) {
            h->StepSeconds(5.f);
            h->engine().SaveScreenshot(std::string(carpeta) + "/globos_etapa" + std::to_string(c.etapa) + "_edad" +
                                       std::to_string(c.edad) + ".png");
        }
    }
}

TEST_F(GlobosTest, EveryExerciseOffersItsAnswerOnExactlyOneBalloonAndNeverRepeatsARightAnswer) {
    // At stage 0 these ages give the three variants: colours at 5, counting at 6 and sums at 7.
    for (int edad : {5, 6, 7}) {
        SCOPED_TRACE("age " + std::to_string(edad));
        Abrir(edad, 0);
        std::set<std::string> acertadas;
        for (int ejercicio = 0; ejercicio < 4; ++ejercicio) {
            int buenos = 0;
            for (GloboDidactico* g : EnJuego()) {
                // The comparison adds 1 or 0, so buenos ends as the number of balloons carrying
                // the answer. Two equal balloons would make it 2 and fail, just as none would.
                buenos += Respuesta(*g) == m->Resultado();
                if (!m->EsColores()) {
                    EXPECT_GE(std::stoi(g->Texto()), 1) << g->Texto();
                }
            }
            EXPECT_EQ(buenos, 1) << m->Resultado();
            // The current question is already in the list while its exercise is open, at the index
            // given by the right answers so far: the first is at 0, before anything has been
            // popped.
            const std::string& pregunta = m->ResultadosAnteriores()[static_cast<size_t>(ejercicio)];
            if (m->Parametros().tipoOperacion == TipoOperacion::conteo) {
                // Counting shows its question as drawings, so the text stays empty and the number
                // of visible drawings must equal the answer.
                EXPECT_EQ(m->Operacion->text(), "");
                int dibujos = 0;
                for (GameObject* o : m->_muestraContar->Elementos())
                    dibujos += o->GetComponent<SpriteRenderer>()->enabled();
                EXPECT_EQ(std::to_string(dibujos), m->Resultado());
            } else if (!m->EsColores()) {
                EXPECT_EQ(m->Operacion->text(), pregunta);
            }
            // A count differs from the last right one; a sum or a colour from every one answered right.
            if (m->Parametros().tipoOperacion == TipoOperacion::conteo) {
                if (ejercicio > 0) {
                    EXPECT_NE(pregunta, m->ResultadosAnteriores()[static_cast<size_t>(ejercicio - 1)]);
                }
            } else {
                // insert() reports false in second when the question is already in the set, which
                // is how a repeat is caught.
                EXPECT_TRUE(acertadas.insert(pregunta).second) << pregunta;
            }
            Acertar();
        }
        ASSERT_TRUE(h->StepUntil([&] { return EstadoPanel() == "BienTotal"; }, 4));
    }
}

TEST_F(GlobosTest, AWrongColourCostsALifeWhileTheBalloonsRiseOnAndTheLastLifeEndsTheGameAtOnce) {
    // The colour variant with lives: the meadow's colours at level 1, with six balloons.
    registrar = [](Engine& e) {
        e.scenes().Register("GlobosColores", [](Engine& e) {
            tiko::BuildGlobosScene(e);
            auto* globos = e.FindObjectOfType<GlobosManager>(true);
            // Entry 1 is the one age 6 plays at this stage. Copying the colour entry over it gives
            // a colour game at an age that has lives.
            globos->parametrosA[1] = globos->parametrosA[0];
            // Six balloons at each difficulty mean one right and five wrong, enough for three
            // errors within a single exercise.
            globos->parametrosA[1].numeroElementos = {6, 6, 6, 6, 6, 6};
        });
    };
    Abrir(6, 0, true, {}, "GlobosColores");
    ASSERT_TRUE(m->EsColores());
    // Starting from three lives, the first error leaves 2 and the second leaves 1, with the same
    // exercise still open.
    for (int vidas : {2, 1}) {
        Fallar();
        EXPECT_EQ(VidasRestantes(), vidas);
        EXPECT_TRUE(m->EjercicioAbierto()) << "the same balloons rise on";
        EXPECT_NE(m->GloboBueno(), nullptr);
    }
    Fallar();
    // The last life ends the exercise there, as wrong: a right pop can no longer be followed by a loss.
    EXPECT_FALSE(m->EjercicioAbierto());
    EXPECT_EQ(m->GloboBueno(), nullptr);
    ASSERT_TRUE(h->StepUntil([&] { return EstadoPanel() == "PartidaPerdida"; }, 3));
    EXPECT_EQ(Resultados().back(), "Pierde");
    EXPECT_EQ(m->NumeroEjercicio(), 0);
}

TEST_F(GlobosTest, AWrongNumberFreezesTheRightBalloonWhichRisesOnAndBurstsForNothing) {
    Abrir(6, 0);
    // Held from before the error, so that the same balloon can be followed once the exercise has
    // been judged.
    GloboDidactico* bueno = m->GloboBueno();
    ASSERT_NE(bueno, nullptr);
    Malo()->Pulsado();
    EXPECT_EQ(VidasRestantes(), 2);
    EXPECT_TRUE(bueno->Congelado());
    // Comparing the whole list proves two things: the wrong balloons are gone, and the frozen one
    // still counts as in play.
    EXPECT_EQ(EnJuego(), std::vector<GloboDidactico*>{bueno}) << "the others burst at once";
    const float y = bueno->transform().position().y;
    h->StepSeconds(0.3f);
    EXPECT_GT(bueno->transform().position().y, y);
    // Popping the frozen balloon bursts it but is not judged: lives, exercise number and the
    // single error sound stay as the wrong pop left them.
    bueno->Pulsado();
    EXPECT_TRUE(bueno->Explotado());
    EXPECT_EQ(VidasRestantes(), 2);
    EXPECT_EQ(m->NumeroEjercicio(), 0);
    EXPECT_EQ(VecesSonado("Error"), 1);
    ASSERT_TRUE(Siguiente(0));
    // Checked again in the new exercise, in case the frozen balloon's end takes a second life
    // later on.
    EXPECT_EQ(VidasRestantes(), 2);
}

TEST_F(GlobosTest, TheRightBalloonFloatingAwayIsAnErrorAndAWrongOneFloatingAwayIsNothing) {
    Abrir(6, 0);
    // Lifts a balloon close to the top, keeping its x, so that two frames are enough for it to
    // count as floated away. This avoids waiting for the whole climb, during which other balloons
    // could leave too.
    auto flotar = [&](GloboDidactico* g) {
        g->transform().SetPosition({g->transform().position().x, 4.3f, 0});
        h->Step(2);
    };
    const int pompas = VecesSonado("Pompa");
    GloboDidactico* malo = Malo();
    flotar(malo);
    EXPECT_TRUE(malo->Explotado());
    EXPECT_EQ(VecesSonado("Pompa"), pompas + 2) << "the burst, and once more at the edge";
    EXPECT_EQ(VidasRestantes(), 3);
    EXPECT_TRUE(m->EjercicioAbierto());

    GloboDidactico* bueno = m->GloboBueno();
    flotar(bueno);
    EXPECT_EQ(VidasRestantes(), 2);
    // Losing the right balloon is judged like a wrong pop: a life goes, the exercise closes and
    // the next one opens under the same number.
    EXPECT_FALSE(m->EjercicioAbierto());
    EXPECT_EQ(bueno->feedbackNegativo->currentState(), "MalPop");
    EXPECT_EQ(VecesSonado("Error"), 1);
    ASSERT_TRUE(Siguiente(0));
}

TEST_F(GlobosTest, BalloonsShootUpFromBelowRiseAtTheirOwnSpeedAndStopOnceBurst) {
    Abrir(6, 0);
    GloboDidactico* g = EnJuego().front();
    const Vec3 v = g->Velocidad();
    // Each balloon's speed may differ from the game's by up to 0.1, its sideways drift may reach
    // 0.02 and its scale may vary by 0.05. The extra 1e-4 allows for float rounding.
    EXPECT_NEAR(v.y, m->VelocidadGlobos(), 0.1f + 1e-4f);
    EXPECT_LE(std::abs(v.x), 0.02f + 1e-4f);
    EXPECT_NEAR(g->transform().localScale().x, GlobosManager::kEscalaBase, 0.05f + 1e-4f);
    // Below the screen the climb is fast; from -1 up it is the balloon's own.
    g->transform().SetPosition({0, -5, 0});
    h->Step();
    // At y = -5 the climb gains 5 * 4 = 20 units a second on top of the balloon's own speed.
    // Adding 5 to the new height gives the distance covered in one frame, and the factor 0.99
    // leaves a little room.
    EXPECT_GT(g->transform().position().y + 5, (v.y + 5 * 4) * Harness::kFrame * 0.99f);
    g->transform().SetPosition({0, 0, 0});
    h->Step();
    // The balloon started from 0, so its height after one frame is the distance covered, now at
    // its own speed alone.
    EXPECT_NEAR(g->transform().position().y, v.y * Harness::kFrame, 1e-4f);
    // Drawn from its sort value up: body, pattern, text.
    EXPECT_EQ(g->brillos.front()->sortingOrder, g->gameObject().GetComponent<SpriteRenderer>()->sortingOrder + 1);
    EXPECT_EQ(g->textoGlobo->sortingOrder, g->gameObject().GetComponent<SpriteRenderer>()->sortingOrder + 3);
    GloboDidactico* otro = Malo();
    otro->PincharGlobo(false, false);
    // Counted after the first burst, so that a sound added by the second pop would show.
    const int pompas = VecesSonado("Pompa");
    const Vec3 donde = otro->transform().position();
    otro->Pulsado();
    // Ten frames are enough for a balloon that was still rising to have visibly left its place.
    h->Step(10);
    EXPECT_EQ(VecesSonado("Pompa"), pompas) << "a burst balloon ignores a second pop";
    EXPECT_EQ(otro->transform().position(), donde);
    EXPECT_EQ(VidasRestantes(), 3);
}

TEST_F(GlobosTest, EveryAnswerMovesAndSavesTheDifficultyWithTheStreaksTheClockGameShares) {
    // The saved difficulty is 2, for stage 1 and level 2, which is the level of age 8. The key
    // read below ends in the same two numbers, 12.
    Abrir(8, 1, true, [] { DatosJuego::SetDificultad("globos", 1, 2, 2); });
    const auto guardada = [&] { return Entero("Diff_globos12"); };
    // One error leaves the difficulty at 2; the second in a row lowers it to 1.
    Fallar();
    EXPECT_EQ(guardada(), 2);
    Fallar();
    EXPECT_EQ(m->Dificultad(), 1);
    EXPECT_EQ(guardada(), 1) << "saved at once";
    // Three right answers in a row are not enough to raise it: that takes four, and the fourth
    // would also end this game.
    for (int i = 0; i < 3; ++i) Acertar();
    EXPECT_EQ(guardada(), 1);

    // Three right clock answers before, then one right pop: the streak reaches four.
    Abrir(8, 1, true, [&] {
        DatosJuego::SetDificultad("globos", 1, 2, 4);
        // The streak lives in the game state, not in the balloon manager, so answers given there
        // before the scene loads count towards it. The single pop below makes four and lifts 4 to
        // 5.
        for (int i = 0; i < 3; ++i) gm->AjusteNivel(true);
    });
    Acertar();
    EXPECT_EQ(guardada(), 5);
    // Never above 5, never below 0.
    Abrir(8, 1, true, [&] {
        DatosJuego::SetDificultad("globos", 1, 2, 5);
        // The same streak of four at the top difficulty, where the raise has nowhere to go and 5
        // must stay 5.
        for (int i = 0; i < 3; ++i) gm->AjusteNivel(true);
    });
    Acertar();
    EXPECT_EQ(guardada(), 5);
    Abrir(8, 1, true, [&] {
        DatosJuego::SetDificultad("globos", 1, 2, 0);
        // One error beforehand and one in the game make two in a row, which would lower the
        // difficulty if it were not already 0.
        gm->AjusteNivel(false);
    });
    Fallar();
    EXPECT_EQ(guardada(), 0);
}

TEST_F(GlobosTest, StarsComeFromLevelAndLivesLeftAndTheWinIsAwardedOnce) {
    struct Caso {
        int edad, fallos, estrellas;
        const char* panel;  // the victory panel's stars: one lit per life left
    };
    // Each life lost takes two stars: age 6 earns 8 with three lives and 6 with two. A higher
    // level earns more, as age 8 shows with 10 for three lives. At age 5 errors cost no life, so
    // two of them still give the full 6 and three lit stars.
    for (const Caso& c : {Caso{5, 2, 6, "***"}, Caso{6, 0, 8, "***"}, Caso{6, 1, 6, "**-"}, Caso{7, 2, 4, "*--"},
                          Caso{8, 0, 10, "***"}}) {
        SCOPED_TRACE("age " + std::to_string(c.edad) + ", errors " + std::to_string(c.fallos));
        // Starting from five stars shows that the prize is added to the total and does not replace
        // it.
        Abrir(c.edad, 0, true, [&] { gm->SetEstrellas(5); });
        for (int i = 0; i < c.fallos; ++i) Fallar();
        for (int i = 0; i < 4; ++i) Acertar();
        ASSERT_TRUE(h->StepUntil([&] { return EstadoPanel() == "BienTotal"; }, 4));
        // The win has already been handled when the panel shows, so this second call must not pay
        // the stars again.
        m->PartidaTerminada();
        h->Step();
        EXPECT_EQ(gm->Estrellas(), 5 + c.estrellas);
        EXPECT_EQ(Entero("Estrellas"), 5 + c.estrellas);
        EXPECT_EQ(gm->OrigenDeEstrellas, 2);
        EXPECT_EQ(h->Get<TextMesh>("NumeroEstrellas")->text(), std::to_string(c.estrellas));
        EXPECT_EQ(rt::testing::PanelStars(h->engine()), c.panel);
        h->StepSeconds(1.8f);  // every star has landed, each lit one with its chime
        EXPECT_EQ(VecesSonado("Estrella"), std::count(c.panel, c.panel + 3, '*'));
        // The seconds take two characters even when they are below ten.
        EXPECT_EQ(h->Get<TextMesh>("Segundos")->text().size(), 2u);
        const auto& eventos = h->engine().analytics().events();
        EXPECT_EQ(Resultados().back(), "Gana");
        EXPECT_EQ(std::get<int>(eventos.back().params.at("estrellasGanadas")), c.estrellas);
        // The event carries the total from before the prize, hence 5 and not 5 plus the stars won.
        EXPECT_EQ(std::get<int>(eventos.back().params.at("estrellasTotales")), 5);
        EXPECT_EQ(Entero("Jugado_0"), 1);
    }
}

TEST_F(GlobosTest, TwoFingersInOneFrameAreJudgedOnceAndALateBurstCountsForNothing) {
    Abrir(6, 0);
    GloboDidactico* bueno = m->GloboBueno();
    GloboDidactico* malo = Malo();
    // Both are brought to the middle height, where a finger can reach them, each keeping its own
    // x.
    for (GloboDidactico* g : {bueno, malo}) g->transform().SetPosition({g->transform().position().x, 0, 0});
    h->Step();
    Input& input = h->engine().input();
    // Both touches are queued before a single step, so they arrive in the same frame. The wrong
    // balloon comes first: its error freezes the right one before the second finger is handled.
    input.Inject({InputEvent::Type::FingerDown, 0, h->WorldToScreen(malo->Collider()->bounds().Center())});
    input.Inject({InputEvent::Type::FingerDown, 1, h->WorldToScreen(bueno->Collider()->bounds().Center())});
    h->Step();
    EXPECT_TRUE(malo->Explotado());
    EXPECT_EQ(VidasRestantes(), 2) << "one error, and only one";
    EXPECT_EQ(m->NumeroEjercicio(), 0) << "the second finger met a frozen balloon";
    // Bursts reported after the judgement (a pop, a float-away) change nothing.
    EXPECT_TRUE(m->Pinchado(true, m->Resultado(), ""));
    EXPECT_TRUE(m->Pinchado(false, m->Resultado(), ""));
    EXPECT_EQ(m->NumeroEjercicio(), 0);
    EXPECT_EQ(VidasRestantes(), 2);
}

TEST_F(GlobosTest, TheTutorialPlaysTheFirstExerciseAndItsSkipButtonDoesNothingOncePlayHasStarted) {
    // The last argument leaves the tutorial running.
    Abrir(5, 0, false);
    h->StepSeconds(1.f);
    ASSERT_TRUE(m->EsColores());
    // This game's first question, with its answer on the tutorial balloon the hand pops.
    const std::string pregunta = m->Resultado();
    EXPECT_EQ(m->Operacion->text(), gm->Localizar(pregunta));
    // The hand pops the last tutorial balloon, so that one must carry the answer and the first one
    // must not.
    EXPECT_EQ(m->globosTutorial.back()->Color(), pregunta);
    EXPECT_NE(m->globosTutorial.front()->Color(), pregunta);
    EXPECT_EQ(h->Get<SpriteRenderer>("IndicadorColor")->color.r,
              m->globosTutorial.back()->gameObject().GetComponent<SpriteRenderer>()->color.r);
    ASSERT_TRUE(h->StepUntil([&] { return m->globosTutorial.back()->Explotado(); }, 4));
    ASSERT_TRUE(h->StepUntil([&] { return m->EjercicioAbierto(); }, 5));
    // The tutorial's question is the one play opens with, in the first place of the list, so no
    // question is used up by the demonstration.
    EXPECT_EQ(m->ResultadosAnteriores()[0], pregunta);
    EXPECT_EQ(h->Find("SaltarTutorial"), nullptr);

    const size_t globos = h->engine().FindObjectsOfType<GloboDidactico>(true).size();
    // The playing balloons plus the tutorial's own. A second start that made new balloons would
    // raise this count.
    EXPECT_EQ(globos, GlobosManager::kNumeroGlobos + m->globosTutorial.size());
    std::vector<Vec3> antes;
    for (GloboDidactico* g : m->Globos()) antes.push_back(g->transform().position());
    // A late skip that started play again would draw another question or send the balloons back
    // down, so the question, the count and the heights are compared after three tries.
    for (int i = 0; i < 3; ++i) {
        m->SaltarTutorial();
        h->StepSeconds(1.f);
    }
    EXPECT_EQ(h->engine().FindObjectsOfType<GloboDidactico>(true).size(), globos);
    EXPECT_EQ(m->ResultadosAnteriores()[0], pregunta) << "no second exercise";
    // Burst balloons are left out, since they stop where they are and would fail the height check.
    for (size_t i = 0; i < antes.size(); ++i)
        if (!m->Globos()[i]->Explotado()) {
            EXPECT_GT(m->Globos()[i]->transform().position().y, antes[i].y);
        }
}

TEST_F(GlobosTest, TheHandShowsThisRoundsAnswerAfterTenSecondsWithoutARightOne) {
    Abrir(6, 0);
    tiko::ManoAyuda* mano = m->_manoAyuda;
    // Two waits of 4.5 seconds make nine, just short of the ten after which the hand appears.
    for (int i = 0; i < 2; ++i) {
        // Kept low, so the right balloon stays in play all the while.
        for (GloboDidactico* g : EnJuego()) g->transform().SetPosition({g->transform().position().x, -1, 0});
        h->StepSeconds(4.5f);
    }
    EXPECT_FALSE(mano->Visible());
    Malo()->Pulsado();  // an error is not what the hand waits for
    ASSERT_TRUE(Siguiente(0));
    // The short limit relies on the nine seconds already waited: if the error had started the wait
    // again, the hand would not come in time.
    ASSERT_TRUE(h->StepUntil([&] { return mano->Visible(); }, 3));
    // The error brought a new exercise, so the hand must point at its right balloon and not at the
    // one from before.
    EXPECT_EQ(mano->Objetivo(), &m->GloboBueno()->transform());
    EXPECT_TRUE(mano->gameObject().GetComponent<SpriteRenderer>()->enabled());
    m->GloboBueno()->Pulsado();
    EXPECT_FALSE(mano->Visible());
    ASSERT_TRUE(Siguiente(1));
    h->StepSeconds(5.f);
    EXPECT_FALSE(mano->Visible()) << "a right answer starts the wait again";
}

TEST_F(GlobosTest, LeavingStopsTheResultSequenceAndThePausedMusicPlaysOnInTheMenu) {
    Abrir(6, 0);
    for (int i = 0; i < 3; ++i) Acertar();
    // Popped directly, because Acertar would go on to wait for the end of the game and miss the
    // gap before the win.
    m->GloboBueno()->Pulsado();  // the fourth: the win follows three seconds later
    h->StepSeconds(2.5f);
    // At 2.5 of the 3 seconds the win is half a second away.
    m->Abandonar("Menu");  // the win would now come within the second before the menu loads
    ASSERT_TRUE(h->StepUntilScene("Menu", 2));
    // Long enough for a win that was still pending to show up as another result, more stars or the
    // stage marked as played.
    h->StepSeconds(3.f);
    EXPECT_EQ(Resultados().back(), "Abandona");
    EXPECT_EQ(gm->Estrellas(), 0);
    EXPECT_NE(Entero("Jugado_0"), 1);

    Abrir(6, 0);
    Malo()->Pulsado();
    m->SetPausa(true);
    h->StepSeconds(0.5f);
    // Game time stands still here, so the exit button must bring the menu up even when the game is
    // left from a pause.
    ASSERT_EQ(h->engine().time().timeScale(), 0.f);
    ASSERT_TRUE(h->Tap("BotonSalir"));
    ASSERT_TRUE(h->StepUntilScene("Menu", 2));
    h->StepSeconds(1.f);
    const tiko::MusicManager* musica = tiko::MusicManager::Instance();
    ASSERT_NE(musica->Current(), nullptr);
    EXPECT_TRUE(musica->Current()->isPlaying());
    EXPECT_FALSE(musica->PuzzleMusic->isPaused());
}

TEST_F(GlobosTest, ATapOnThePauseButtonIsTheButtonsAloneAndATapOnABalloonPopsIt) {
    Abrir(6, 0);
    GloboDidactico* g = Malo();
    Vec2 pausa;
    ASSERT_TRUE(h->ScreenCentre("BotonPausa", pausa));
    const Vec3 mundo = h->engine().mainCamera()->ScreenToWorldPoint({pausa.x, pausa.y, 10});
    // Puts the balloon's collider, not its origin, under the button. If the collider's centre were
    // 0.4 above the origin, the balloon would be placed 0.4 below the button's centre.
    g->transform().SetPosition(mundo - Vec3{0, g->Collider()->bounds().Center().y - g->transform().position().y, 0});
    h->Step();
    ASSERT_TRUE(h->Tap("BotonPausa"));
    EXPECT_TRUE(m->EstadoPausa());
    EXPECT_FALSE(g->Explotado());
    // The tap on the continue button is the button's alone, by finger or by mouse, though a balloon
    // waits under it.
    for (bool raton : {false, true}) {
        // Gives the pause window time to open before its button is located.
        h->StepSeconds(0.5f);
        Vec2 continuar;
        ASSERT_TRUE(h->ScreenCentre("BotonContinuar", continuar));
        const Vec3 bajo = h->engine().mainCamera()->ScreenToWorldPoint({continuar.x, continuar.y, 10});
        g->transform().SetPosition(bajo - Vec3{0, g->Collider()->bounds().Center().y - g->transform().position().y, 0});
        h->Step();
        h->TapWorld(bajo.xy(), raton);
        h->StepSeconds(0.2f);
        EXPECT_FALSE(m->EstadoPausa());
        EXPECT_FALSE(g->Explotado()) << (raton ? "mouse" : "finger");
        // The first tap closed the window, so the game is paused again for the mouse's turn. After
        // the mouse it stays running for the checks below.
        if (!raton) ASSERT_TRUE(h->Tap("BotonPausa"));
    }
    h->StepSeconds(0.5f);  // the window closes
    // Each pass pops a wrong balloon and costs a life. Two passes out of three lives keep the game
    // going, so the next exercise can be waited for.
    for (bool raton : {false, true}) {
        GloboDidactico* otro = Malo();
        if (!otro) break;
        otro->transform().SetPosition({otro->transform().position().x, -1, 0});
        h->Step();
        h->TapWorld(otro->Collider()->bounds().Center().xy(), raton);
        EXPECT_TRUE(otro->Explotado()) << (raton ? "mouse" : "finger");
        ASSERT_TRUE(Siguiente(0));
    }
}

TEST_F(GlobosTest, AGameIsWonWithTheMouseAlone) {
    Abrir(8, 1);
    for (int ejercicio = 1; ejercicio <= 4; ++ejercicio) {
        GloboDidactico* bueno = nullptr;
        // The right balloon is asked for again in each frame, since there is none between
        // exercises, and is clicked once it has risen above -3, into reach.
        ASSERT_TRUE(h->StepUntil(
            [&] {
                bueno = m->GloboBueno();
                return bueno && bueno->transform().position().y > -3.f;
            },
            6));
        h->TapWorld(bueno->Collider()->bounds().Center().xy(), true);
        EXPECT_EQ(m->NumeroEjercicio(), ejercicio);
        ASSERT_TRUE(Siguiente(ejercicio));
    }
    ASSERT_TRUE(h->StepUntil([&] { return EstadoPanel() == "BienTotal"; }, 4));
    EXPECT_EQ(VidasRestantes(), 3);
}

TEST_F(GlobosTest, AssetsThatOfferOneExerciseOnlyStillPlayToTheEnd) {
    // The draws give up looking for a new exercise after a hundred tries, so such an asset cannot hang.
    for (TipoOperacion tipo : {TipoOperacion::conteo, TipoOperacion::suma}) {
        SCOPED_TRACE(static_cast<int>(tipo));
        registrar = [tipo](Engine& e) {
            e.scenes().Register("GlobosUnico", [tipo](Engine& e) {
                tiko::BuildGlobosScene(e);
                // Replaces the entry for age 6. Equal minimum and maximum leave the draw a single
                // choice: counting gives 3, and the sum gives 3 + 1 = 4.
                e.FindObjectOfType<GlobosManager>(true)->parametrosA[1] = {.tipoOperacion = tipo,
                                                                           .operando1Min = {3, 3, 3, 3, 3, 3},
                                                                           .operando1Max = {3, 3, 3, 3, 3, 3},
                                                                           .operando2Min = {1, 1, 1, 1, 1, 1},
                                                                           .operando2Max = {1, 1, 1, 1, 1, 1},
                                                                           .numeroElementos = {4, 4, 4, 4, 4, 4}};
            });
        };
        Abrir(6, 0, true, {}, "GlobosUnico");
        // The same answer must be accepted four times running, although the game normally avoids
        // repeating one.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(m->Resultado(), tipo == TipoOperacion::conteo ? "3" : "4");
            Acertar();
        }
        EXPECT_TRUE(m->Terminada());
    }
}

TEST_F(GlobosTest, OnEveryScreenShapeTheControlsAreWholeAndApartAndTheQuestionAndBalloonsFitBetweenThem) {
    // From 4:3 (1024x768) to 21:9 (2520x1080), the narrowest and the widest shapes covered.
    for (auto [w, a] : {std::pair{1024, 768}, std::pair{1080, 720}, std::pair{1280, 800}, std::pair{1280, 720},
                        std::pair{1560, 720}, std::pair{2520, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(a));
        // The size is read when the next harness is made, so it must be set before Abrir.
        ancho = w;
        alto = a;
        Abrir(9, 4, false);  // the most balloons, with lives
        h->StepSeconds(1.f);
        std::vector<std::string> areas;
        for (const auto& t : rt::testing::TouchAreas(h->engine())) areas.push_back(t.name);
        // Both names and their order must match, so any further touch area during the tutorial
        // fails here.
        EXPECT_EQ(areas, (std::vector<std::string>{"SaltarTutorial", "BotonPausa"}));
        EXPECT_EQ(rt::testing::TouchAreaFaults(h->engine()), std::vector<std::string>{});
        Empezar();
        // Brings the balloons to one height on the screen but keeps their x, since it is the
        // sideways fit that is measured.
        for (GloboDidactico* g : EnJuego()) g->transform().SetPosition({g->transform().position().x, 0, 0});
        h->StepSeconds(1.f);
        EXPECT_EQ(rt::testing::TouchAreaFaults(h->engine()), std::vector<std::string>{});
        // Half the visible width is the distance from the middle of the view to either edge, so
        // the larger of a box's two x values, without sign, must not exceed it.
        const float mitad = h->engine().mainCamera()->visibleWidth() * 0.5f;
        for (GloboDidactico* g : EnJuego()) {
            const Bounds b = g->Collider()->bounds();
            EXPECT_LE(std::max(std::abs(b.min.x), std::abs(b.max.x)), mitad) << "a balloon cut by the edge";
        }
        // The question's plaque is whole and clear of the pause button and the lives.
        std::vector<Bounds> hud{h->Get<SpriteRenderer>("BotonPausa")->bounds()};
        for (const char* vida : {"Vida1", "Vida2", "Vida3"}) hud.push_back(h->Get<SpriteRenderer>(vida)->bounds());
        for (const char* pieza : {"ladoizq", "centro", "ladoder"}) {
            const Bounds b = h->Get<SpriteRenderer>(pieza)->bounds();
            EXPECT_LE(std::max(std::abs(b.min.x), std::abs(b.max.x)), mitad) << pieza;
            // Two boxes overlap when their spans cross on both axes. Spans of 1 to 3 and 2 to 4 in
            // x cross, but if the y spans are 0 to 1 and 2 to 3 the boxes are still apart.
            for (const Bounds& o : hud)
                EXPECT_FALSE(b.min.x < o.max.x && o.min.x < b.max.x && b.min.y < o.max.y && o.min.y < b.max.y) << pieza;
        }
        const char* carpeta = std::getenv("TIKO_CAPTURAS");
        // Pictures are taken at three of the six shapes. The check on the height is needed because
        // the width 1280 appears twice, and it leaves out 1280x800.
        if (!carpeta || (w != 1024 && w != 1280 && w != 2520) || a == 800) continue;
        // Each variant as the child sees it, at this screen shape: the tutorial, then play.
        struct Vista {
            const char* nombre;
            int edad, etapa, tema;
            bool tutorial;
        };
        for (const Vista& v : {Vista{"tutorial", 5, 0, 0, true}, Vista{"colores", 5, 0, 0, false},
                               Vista{"conteo", 6, 0, 0, false}, Vista{"sumas", 8, 0, 0, false},
                               Vista{"pueblo_conteo", 5, 1, 1, false}, Vista{"pueblo_restas", 8, 1, 1, false},
                               Vista{"noche_colores", 5, 4, 0, false}, Vista{"noche_mixtas", 9, 4, 0, false}}) {
            // Opens a new harness for each picture, so this comes after the layout checks, whose
            // pointers end here. The theme is set before the scene loads.
            Abrir(v.edad, v.etapa, !v.tutorial, [&] { gm->SetTematica(v.tema); });
            if (v.tutorial) {
                h->StepSeconds(3.f);
            } else {
                // Started low and at one height, so that after 1.5 seconds of rising the balloons
                // are in the picture together.
                for (GloboDidactico* g : EnJuego()) g->transform().SetPosition({g->transform().position().x, -2.2f, 0});
                h->StepSeconds(1.5f);
            }
            h->engine().SaveScreenshot(std::string(carpeta) + "/globos_" + v.nombre + "_" + std::to_string(w) + "x" +
                                       std::to_string(a) + ".png");
        }
    }
}

TEST_F(GlobosTest, EveryColoursNameFitsBesideItsDiscInEveryLanguage) {
    Abrir(5, 0);
    ASSERT_TRUE(m->EsColores());
    auto* traductor = m->Operacion->gameObject().GetComponent<tiko::Localizator>();
    // Measured once, before the loops, as the fixed edge that each translated name must stay clear
    // of.
    const Bounds disco = h->Get<SpriteRenderer>("IndicadorColor")->bounds();
    for (const char* idioma : {"es", "en", "it", "fr", "de", "pt", "sv", "no", "ru", "fi", "da", "cs", "ct", "ko"}) {
        gm->SeleccionarIdioma(idioma);
        for (const tiko::ColorJuego& c : gm->Colores) {
            traductor->Localizar(c.Nombre);
            h->Step();
            const Bounds b = m->Operacion->bounds();
            // The 0.01 allows for rounding when a name fills the width. The next checks ask that
            // the text starts to the right of the disc and that the font has a glyph for each
            // character, in Russian and Korean as well.
            EXPECT_LE(b.Size().x, m->Operacion->maxWidth + 0.01f) << idioma << " " << c.Nombre;
            EXPECT_GT(b.min.x, disco.max.x) << idioma << " " << m->Operacion->text();
            EXPECT_FALSE(m->Operacion->missingGlyphs()) << idioma << " " << m->Operacion->text();
        }
    }
}

TEST_F(GlobosTest, OpenedWithoutGameStateTheSceneHandsOverToTheLogoScene) {
    // Uses a harness of its own, because Abrir passes through the logo scene first and would
    // create the very game state that has to be absent here.
    GameHarness solo;
    solo.Load("Globos");
    EXPECT_TRUE(solo.StepUntilScene("company", 0.5f));
}

}  // namespace
