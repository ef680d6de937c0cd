// The counting game in its own scene, opened as the menu would open it (game state from the logo scene,
// a stage and a level): the tutorial and its skip button, the launcher, the nest and its buttons, the
// hint, right and wrong checks, winning and losing, and the child's touches.
// With TIKO_CAPTURAS=<folder> set, each theme's scene is also saved as a picture while birds nest.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/DatosJuego.h"
#include "core/GameManager.h"
#include "core/MuestraResultado.h"
#include "core/Vidas.h"
#include "games/counting/AparicionNidos.h"
#include "games/counting/ContarManager.h"
#include "games/counting/PajaroContar.h"
#include "platform/Analytics.h"
#include "platform/Animator.h"
#include "platform/AudioSystem.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/InputEvent.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "platform/Time.h"
#include "scenes/LevelShell.h"
#include "support/GameHarness.h"
#include "support/PanelStars.h"

namespace {

using namespace rt;
using Harness = tiko::testing::GameHarness;
using tiko::ContarManager;
using tiko::DatosJuego;
using tiko::EstadoPajaro;
using tiko::GameManager;
using tiko::Nido;
using tiko::PajaroContar;

struct ContarTest : ::testing::Test {
    std::unique_ptr<Harness> h;
    GameManager* gm = nullptr;
    ContarManager* m = nullptr;

    // The game state as the logo scene makes it, then the game scene as a game button opens it.
    void Abrir(int nivel, int etapa = -1, bool saltarTutorial = true, const std::function<void()>& antes = {}) {
        h = std::make_unique<Harness>();
        h->Load("company");
        h->Step();
        gm = GameManager::Instance();
        ASSERT_NE(gm, nullptr);
        gm->CancelInvoke("CargarPrimeraEscena");  // the test opens the game itself
        gm->SetNivel(nivel);
        gm->SetEscenario(etapa);
        if (antes) antes();
        h->Load("Contar");
        h->Step();
        m = ContarManager::Instance();
        ASSERT_NE(m, nullptr);
        if (!saltarTutorial) return;
        m->SaltarTutorial();
        ASSERT_TRUE(h->StepUntil([&] { return m->Jugando(); }, 2));
        h->StepSeconds(1.f);  // the nests slide in
    }
    const Nido& N() const { return m->NidosActuales()._nido; }
    std::string Cuenta() const { return N()._textoCantidad->text(); }
    int VidasRestantes() const { return tiko::Vidas::Instance()->VidasRestantes(); }
    std::string EstadoNivel() const {
        const Animator* a = m->gameObject().GetComponent<Animator>();
        for (size_t i = 0; i < a->controller->layers.size(); ++i)
            if (a->controller->layers[i].name == tiko::kLevelShellLayer) return a->currentState(static_cast<int>(i));
        return {};
    }
    std::vector<PajaroContar*> Volando(int color = -1) const {
        std::vector<PajaroContar*> out;
        for (PajaroContar* p : m->Pajaros())
            if (p->Estado() == EstadoPajaro::volando && (color < 0 || p->IndiceColor() == color)) out.push_back(p);
        return out;
    }
    // A flying bird of the nest colour well inside the sky, waiting for one if need be.
    PajaroContar* PajaroParaCoger() {
        PajaroContar* elegido = nullptr;
        h->StepUntil(
            [&] {
                for (PajaroContar* p : Volando(m->ColorNido())) {
                    const Vec3 pos = p->transform().position();
                    if (std::abs(pos.x) < 5.5f && pos.y > 0 && pos.y < 3.2f) elegido = p;
                }
                return elegido != nullptr;
            },
            20);
        return elegido;
    }
    // Birds of the nest colour arriving in the nest (as their flight would offer them), in arrival order.
    std::vector<PajaroContar*> Anidar(int n) {
        std::vector<PajaroContar*> llegados;
        for (int i = 0; i < n; ++i) {
            PajaroContar* p = PajaroParaCoger();
            EXPECT_NE(p, nullptr);
            if (!p) break;
            EXPECT_TRUE(p->ComprobarColision(*m->GetColliderNido()));
            llegados.push_back(p);
        }
        return llegados;
    }
    // The nest filled up to the answer without the birds' flight.
    void LlenarHastaResultado() {
        while (m->Acumulado() < m->Resultado()) m->LlegadaPajaro(m->ColorNido(), nullptr);
    }
    int Entero(const std::string& clave) { return h->engine().store().GetInt(clave, -99); }
    std::vector<std::string> Sonidos() const {
        std::vector<std::string> out;
        for (const auto& s : h->engine().audio().oneShots()) out.push_back(s.clip);
        return out;
    }
    bool Sono(const std::string& clip) const {
        for (const auto& s : Sonidos())
            if (s == clip) return true;
        return false;
    }
};

TEST_F(ContarTest, TheStageChoosesTheParametersWhoseThemeSetsNestAndSkyAndTheStoredStepIsClamped) {
    constexpr int kSinGuardar = -99;
    struct Caso {
        int etapa, nivel, guardada, tema, dificultad;
        const char* cielo;
        const char* nido;
    };
    for (const Caso& c : {Caso{-1, 0, kSinGuardar, 0, 1, "contar_sky_meadow", "NidoAnimales"},
                          Caso{0, 1, kSinGuardar, 0, 1, "contar_sky_meadow", "NidoAnimales"},
                          Caso{1, 2, 9, 1, 5, "contar_sky_town", "NidoTransportes"},
                          Caso{2, 1, -3, 2, 0, "contar_sky_orchard", "NidoFrutas"},
                          Caso{5, 0, 3, 0, 3, "contar_sky_meadow", "NidoAnimales"}}) {
        SCOPED_TRACE("stage " + std::to_string(c.etapa));
        Abrir(c.nivel, c.etapa, true, [&] {
            if (c.guardada != kSinGuardar) DatosJuego::SetDificultad("contar", c.tema, c.nivel, c.guardada);
        });
        EXPECT_EQ(m->Escenario(), c.tema);
        EXPECT_EQ(static_cast<int>(m->Parametros().tema), c.tema);
        EXPECT_EQ(m->Dificultad(), c.dificultad);
        EXPECT_EQ(m->Parametros().tipoOperacion == tiko::TipoOperacion::conteo, c.nivel == 0);
        // The asset's speed entry picks a speed from the table; it is not a speed itself.
        const int indice = m->Parametros().velocidad[static_cast<size_t>(c.dificultad)];
        EXPECT_FLOAT_EQ(m->VelocidadPajaros(), ContarManager::NivelesVelocidad()[static_cast<size_t>(indice)]);
        EXPECT_EQ(m->NidosActuales()._objetoPadre->name(), c.nido);
        for (const auto& set : m->_nidos) EXPECT_EQ(set._objetoPadre->activeSelf(), set._objetoPadre->name() == c.nido);
        EXPECT_EQ(h->Get<SpriteRenderer>("Cielo")->sprite->name(), c.cielo);
        EXPECT_NEAR(m->GetColliderNido()->transform().localPosition().y, 3.2f, 1e-5f);
        if (const char* carpeta = std::getenv("TIKO_CAPTURAS")) {
            Anidar(3);
            h->StepSeconds(2.f);
            h->engine().SaveScreenshot(std::string(carpeta) + "/contar_tema" + std::to_string(c.tema) + "_etapa" +
                                       std::to_string(c.etapa) + ".png");
        }
    }
}

TEST_F(ContarTest, TheTutorialShowsTheSampleExerciseAndEndsInTheGameOrIsSkippedToItsEnd) {
    for (int nivel : {0, 1}) {
        Abrir(nivel, -1, false);
        h->StepSeconds(0.5f);
        EXPECT_EQ(Cuenta(), "0") << "the tutorial starts from an empty nest";
        EXPECT_EQ(N()._textoOperacion->text(), m->Parametros().OperacionEjemplo());
        EXPECT_EQ(N()._interrogacion->text(), nivel == 0 ? " " : "?");  // counting asks no question
        EXPECT_FALSE(m->Jugando());
        // The round's own rule: the mother and the birds that go in wear the round's colour, and the
        // bird the nest refuses another one.
        const rt::Color colorRonda = m->NidosActuales().Colores[static_cast<size_t>(m->ColorNido())];
        EXPECT_EQ(N()._madre->color, colorRonda);
        EXPECT_EQ(N()._fondoCantidad->color, colorRonda);
        ASSERT_EQ(m->pajarosTutorial.size(), 5u);
        for (Animator* a : m->pajarosTutorial) {
            EXPECT_EQ(a->GetInteger("indiceColor"), m->ColorNido());
            EXPECT_EQ(a->GetInteger("escenario"), m->Escenario());
        }
        EXPECT_NE(m->pajaroTutorialOtroColor->GetInteger("indiceColor"), m->ColorNido());
        ASSERT_TRUE(h->StepUntil([&] { return h->Find("TutorialPajaro") != nullptr; }, 1));
        if (nivel == 0) {
            // Watched to the end: one bird in, one of another colour refused with the cross, two more
            // in (each landing a step higher), the check, and the game by itself.
            std::vector<std::string> visto;
            std::string cuenta;
            bool cruz = false;
            ASSERT_TRUE(h->StepUntil(
                [&] {
                    if (Cuenta() != cuenta) visto.push_back(cuenta = Cuenta());
                    const bool ahora = N()._feedbackNegativo->currentState() == "Pop";
                    if (ahora && !cruz) visto.push_back("x");
                    cruz = ahora;
                    return m->Jugando();
                },
                16));
            EXPECT_EQ(visto, (std::vector<std::string>{"0", "1", "x", "2", "3", "0"}));
            for (const char* sonido :
                 {"NidoLlegada1", "NidoRechazo", "NidoLlegada2", "NidoLlegada3", "Acierto", "Silbato"})
                EXPECT_TRUE(Sono(sonido)) << sonido;
        } else {
            ASSERT_TRUE(h->Tap("SaltarTutorial"));
            ASSERT_TRUE(h->StepUntil([&] { return m->Jugando(); }, 1));
        }
        EXPECT_EQ(Cuenta(), "0");
        EXPECT_EQ(N()._textoOperacion->text(), m->Operacion());
        h->StepSeconds(1.f);
        if (nivel > 0) {
            // The question mark follows the exercise, and the two sit centred on the nest's plate.
            const Bounds op = N()._textoOperacion->bounds(), q = N()._interrogacion->bounds();
            EXPECT_GT(q.min.x, op.max.x);
            EXPECT_NEAR((op.min.x + q.max.x) * 0.5f, m->NidosActuales()._objetoPadre->transform().position().x, 0.1f);
        }
        EXPECT_EQ(h->Find("TutorialPajaro"), nullptr);
        EXPECT_EQ(h->Find("SaltarTutorial"), nullptr);
        // The end of the tutorial cannot run twice: still one pool of birds.
        m->SaltarTutorial();
        h->StepSeconds(1.f);
        EXPECT_EQ(h->engine().FindObjectsOfType<PajaroContar>(true).size(), 50u);
        EXPECT_EQ(m->NumeroEjercicio(), 1);
    }
}

// Ten seconds of play with nothing useful done bring the tutorial back; a bird put into the nest or sent
// out of it, or a right check, is useful, a refused bird or a wrong check is not.
TEST_F(ContarTest, TheTutorialComesBackAfterTenSecondsWithNothingUsefulDone) {
    struct Caso {
        const char* nombre;
        std::function<void(ContarManager&)> hacer;
        bool util;
    };
    const Caso casos[] = {
        {"nothing at all", [](ContarManager&) {}, false},
        {"a bird into the nest", [](ContarManager& m) { m.LlegadaPajaro(m.ColorNido(), nullptr); }, true},
        {"the last bird sent away", [](ContarManager& m) { m.SoltarPajaro(); }, true},
        {"a bird of another colour refused",
         [](ContarManager& m) { m.LlegadaPajaro((m.ColorNido() + 1) % 4, nullptr); }, false},
        {"a wrong check", [](ContarManager& m) { m.ComprobarNido(); }, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Abrir(0);
        Anidar(1);
        h->StepSeconds(6.f);
        EXPECT_FALSE(m->Recordando());
        c.hacer(*m);
        h->StepSeconds(4.5f);
        EXPECT_EQ(m->Recordando(), !c.util);
        EXPECT_EQ(m->Jugando(), c.util);
    }
}

// While the tutorial is back the round waits as the child left it, and comes back so: at the
// tutorial's end, at once through the skip button, or when the child takes a bird.
TEST_F(ContarTest, TheTutorialsReturnPutsTheRoundAsideAndGivesItBackAsItWas) {
    for (const char* fin : {"watched", "skipped", "a bird taken"}) {
        SCOPED_TRACE(fin);
        Abrir(1);
        const std::vector<PajaroContar*> dentro = Anidar(2);
        ASSERT_EQ(dentro.size(), 2u);
        const std::string operacion = m->Operacion();
        ASSERT_TRUE(h->StepUntil([&] { return m->Recordando(); }, 11));
        h->Step();
        EXPECT_EQ(m->gameObject().GetComponent<Animator>()->currentState(),
                  "RecordarEscenario" + std::to_string(m->Escenario()));
        EXPECT_EQ(Cuenta(), "0");
        EXPECT_EQ(N()._textoOperacion->text(), m->Parametros().OperacionEjemplo());
        for (PajaroContar* p : dentro) EXPECT_FALSE(p->gameObject().activeSelf()) << "the round's birds wait aside";
        EXPECT_FALSE(m->GetColliderNido()->enabled());
        EXPECT_EQ(m->Acumulado(), 2);
        EXPECT_EQ(VidasRestantes(), 3);
        h->StepSeconds(1.5f);
        if (std::string(fin) == "skipped") {
            ASSERT_TRUE(h->Tap("SaltarTutorial"));
            EXPECT_TRUE(h->StepUntil([&] { return m->Jugando(); }, 0.5f));
        } else if (std::string(fin) == "a bird taken") {
            PajaroContar* p = PajaroParaCoger();
            ASSERT_NE(p, nullptr);
            h->engine().input().Inject({InputEvent::Type::FingerDown, 3, h->WorldToScreen(p->transform().position())});
            EXPECT_TRUE(h->StepUntil([&] { return m->Jugando(); }, 0.5f));
            EXPECT_EQ(m->PajaroArrastrado(), p);
        } else {
            EXPECT_TRUE(h->StepUntil([&] { return m->Jugando(); }, 12));
        }
        EXPECT_FALSE(m->Recordando());
        EXPECT_EQ(Cuenta(), "2");
        EXPECT_EQ(N()._textoOperacion->text(), operacion);
        for (PajaroContar* p : dentro) {
            EXPECT_TRUE(p->gameObject().activeSelf());
            EXPECT_EQ(p->Estado(), EstadoPajaro::anidado);
        }
        EXPECT_TRUE(m->GetColliderNido()->enabled());
    }
}

TEST_F(ContarTest, TheLauncherGivesEveryFourthBirdTheNestColourAndHoldsAtSevenWithThreeOfIt) {
    Abrir(1);
    h->StepSeconds(25.f);
    // Untouched, the pool launches in order and no bird has come back yet: slot i is launch i + 1.
    std::vector<int> colores;
    for (PajaroContar* p : m->Pajaros()) {
        if (p->Estado() == EstadoPajaro::inactivo) continue;
        colores.push_back(p->IndiceColor());
        // Each bird flies at a share of the exercise's speed.
        EXPECT_GE(p->Velocidad(), 0.3f * m->VelocidadPajaros() - 1e-4f);
        EXPECT_LE(p->Velocidad(), 0.8f * m->VelocidadPajaros() + 1e-4f);
    }
    ASSERT_GE(colores.size(), 7u);
    for (size_t i = 3; i < colores.size(); i += 4) EXPECT_EQ(colores[i], m->ColorNido()) << "launch " << i + 1;
    for (size_t i = 1; i < colores.size(); ++i) {
        if (colores[i] == colores[i - 1]) {
            EXPECT_EQ(colores[i], m->ColorNido()) << "launch " << i + 1;
        }
    }

    // The gate: with seven flying, three or more of the nest colour, nothing more is launched.
    const size_t volando = Volando().size();
    EXPECT_GE(volando, 7u);
    EXPECT_GE(Volando(m->ColorNido()).size(), 3u);
    EXPECT_EQ(static_cast<size_t>(m->PajarosEnJuego()), volando);
    EXPECT_EQ(static_cast<size_t>(m->PajarosCorrectosEnJuego()), Volando(m->ColorNido()).size());
    h->StepSeconds(3.f);
    EXPECT_EQ(Volando().size(), volando);

    // One of the nest colour leaves: another of the nest colour takes its place at once.
    PajaroContar* sale = PajaroParaCoger();
    ASSERT_NE(sale, nullptr);
    const size_t correctos = Volando(m->ColorNido()).size();
    sale->Escapar();
    EXPECT_EQ(sale->Estado(), EstadoPajaro::escapando);
    EXPECT_GE(Volando(m->ColorNido()).size(), 3u) << "of " << correctos;
    EXPECT_EQ(static_cast<size_t>(m->PajarosEnJuego()), Volando().size());
    EXPECT_EQ(static_cast<size_t>(m->PajarosCorrectosEnJuego()), Volando(m->ColorNido()).size());
}

TEST_F(ContarTest, TheNestTakesItsColourIntoPlacesOneToTwelveAndRefusesOthersAtNoCost) {
    Abrir(1);
    const int otro = (m->ColorNido() + 1) % 4;
    EXPECT_EQ(m->LlegadaPajaro(otro, nullptr), -1);
    h->Step();
    EXPECT_EQ(N()._feedbackNegativo->currentState(), "Pop");
    EXPECT_EQ(VidasRestantes(), 3);
    EXPECT_EQ(Cuenta(), "0");
    for (int lugar = 1; lugar <= 12; ++lugar) EXPECT_EQ(m->LlegadaPajaro(m->ColorNido(), nullptr), lugar);
    EXPECT_EQ(Cuenta(), "12");
    EXPECT_EQ(m->LlegadaPajaro(m->ColorNido(), nullptr), 0);
    EXPECT_EQ(m->LlegadaPajaro(otro, nullptr), 0);
    EXPECT_EQ(m->Acumulado(), 12);
}

TEST_F(ContarTest, ABirdOfAnotherColourOfferedToTheNestFliesAwayAndANestColourOneHopsIn) {
    Abrir(0);
    h->StepSeconds(6.f);
    const int otro = (m->ColorNido() + 2) % 4;
    std::vector<PajaroContar*> otros = Volando(otro);
    ASSERT_FALSE(otros.empty());
    const int antes = m->PajarosEnJuego();
    EXPECT_TRUE(otros[0]->ComprobarColision(*m->GetColliderNido()));
    EXPECT_EQ(otros[0]->Estado(), EstadoPajaro::escapando);
    EXPECT_EQ(m->PajarosEnJuego(), static_cast<int>(Volando().size()));
    EXPECT_LE(m->PajarosEnJuego(), antes);
    Anidar(1);
    h->StepSeconds(0.5f);
    EXPECT_EQ(Cuenta(), "1");
}

TEST_F(ContarTest, TheHintShowsAtTheYoungestLevelOrUntilARightCountHasOnceBeenChecked) {
    struct Caso {
        int nivel;
        bool explicado, pista;
    };
    for (const Caso& c : {Caso{0, true, true}, Caso{1, false, true}, Caso{2, true, false}}) {
        SCOPED_TRACE("level " + std::to_string(c.nivel) + (c.explicado ? ", explained" : ""));
        Abrir(c.nivel, -1, true, [&] { DatosJuego::SetComprobarConteoExplicado(c.explicado); });
        LlenarHastaResultado();
        h->Step();
        EXPECT_EQ(N()._spriteDedo->enabled(), c.pista);
        EXPECT_EQ(N()._botonComprobar->GetBool("Loop"), c.pista);
        m->LlegadaPajaro(m->ColorNido(), nullptr);
        EXPECT_FALSE(N()._spriteDedo->enabled());
        EXPECT_FALSE(N()._botonComprobar->GetBool("Loop"));
        m->SoltarPajaro();
        EXPECT_EQ(N()._spriteDedo->enabled(), c.pista);
    }
}

TEST_F(ContarTest, AfterTheFirstRightCheckALevelAboveZeroGivesNoMoreHint) {
    Abrir(1);
    LlenarHastaResultado();
    EXPECT_TRUE(N()._spriteDedo->enabled());
    m->ComprobarNido();
    EXPECT_TRUE(DatosJuego::ComprobarConteoExplicado());
    ASSERT_TRUE(h->StepUntil([&] { return m->Jugando() && m->NumeroEjercicio() == 2; }, 5));
    LlenarHastaResultado();
    EXPECT_FALSE(N()._spriteDedo->enabled());
    EXPECT_FALSE(N()._botonComprobar->GetBool("Loop"));
}

TEST_F(ContarTest, TheSendAwayButtonSendsTheLastNestedBirdAndDoesNothingOnAnEmptyNest) {
    Abrir(0);
    ASSERT_TRUE(h->Tap("BotonSoltar"));
    EXPECT_EQ(m->Acumulado(), 0);
    Anidar(2);
    h->StepSeconds(0.5f);
    std::vector<PajaroContar*> anidados;
    for (PajaroContar* p : m->Pajaros())
        if (p->Estado() == EstadoPajaro::anidado) anidados.push_back(p);
    ASSERT_EQ(anidados.size(), 2u);
    ASSERT_TRUE(h->Tap("BotonSoltar"));
    EXPECT_EQ(Cuenta(), "1");
    // A nested bird was no longer counted as flying, and leaving does not make it one.
    EXPECT_EQ(m->PajarosEnJuego(), static_cast<int>(Volando().size()));
    int enNido = 0, saliendo = 0;
    for (PajaroContar* p : anidados) {
        enNido += p->Estado() == EstadoPajaro::anidado;
        saliendo += p->Estado() == EstadoPajaro::escapando;
    }
    EXPECT_EQ(enNido, 1);
    EXPECT_EQ(saliendo, 1);
}

TEST_F(ContarTest, ARightCheckCelebratesEmptiesTheNestLastBirdFirstAndBringsANewExercise) {
    Abrir(0);
    const int primerResultado = m->Resultado();
    const std::vector<PajaroContar*> orden = Anidar(primerResultado);
    ASSERT_EQ(static_cast<int>(orden.size()), primerResultado);
    h->StepSeconds(0.5f);
    ASSERT_TRUE(h->Tap("BotonComprobar"));
    EXPECT_FALSE(m->Jugando());
    EXPECT_EQ(h->Find("BotonComprobar"), nullptr);
    EXPECT_FALSE(m->GetColliderNido()->enabled());
    EXPECT_TRUE(N()._feedbackPositivo->GetBool("Permanente"));
    EXPECT_TRUE(Sono("Acierto"));
    EXPECT_EQ(h->Get<TextMesh>("Texto")->text(), std::to_string(primerResultado));

    ASSERT_TRUE(h->StepUntil([&] { return orden.back()->Estado() == EstadoPajaro::escapando; }, 2));
    const float inicio = h->engine().time().time();
    if (orden.size() > 1) {
        EXPECT_EQ(orden.front()->Estado(), EstadoPajaro::anidado);
    }
    ASSERT_TRUE(h->StepUntil([&] { return Cuenta() == "0"; }, 2));
    // One tenth of a second per bird, each wait ending on a frame.
    EXPECT_NEAR(h->engine().time().time() - inicio, 0.1f * static_cast<float>(orden.size()),
                Harness::kFrame * static_cast<float>(orden.size()) + 1e-3f);
    for (PajaroContar* p : orden) EXPECT_NE(p->Estado(), EstadoPajaro::anidado);
    EXPECT_FALSE(N()._feedbackPositivo->GetBool("Permanente")) << "no tick left on the empty nest's 0";

    ASSERT_TRUE(h->StepUntil([&] { return !m->_aparicionNidos->Visible(); }, 2));
    ASSERT_TRUE(h->StepUntil([&] { return m->Jugando(); }, 2));
    EXPECT_EQ(m->NumeroEjercicio(), 2);
    EXPECT_TRUE(m->_aparicionNidos->Visible());
    EXPECT_NE(m->Resultado(), primerResultado);
    EXPECT_EQ(N()._textoOperacion->text(), m->Operacion());
    EXPECT_NE(h->Find("BotonComprobar"), nullptr);
    EXPECT_TRUE(m->GetColliderNido()->enabled());
    EXPECT_FALSE(N()._feedbackPositivo->GetBool("Permanente"));
}

TEST_F(ContarTest, StarsComeFromLevelAndLivesLeftOneAndAHalfSecondsAfterTheLastRightCheck) {
    struct Caso {
        int nivel, fallos, estrellas;
        const char* panel;  // the victory panel's stars: one lit per life left
    };
    for (const Caso& c : {Caso{0, 2, 6, "***"}, Caso{1, 0, 8, "***"}, Caso{1, 1, 6, "**-"}, Caso{1, 2, 4, "*--"},
                          Caso{2, 0, 10, "***"}}) {
        SCOPED_TRACE("level " + std::to_string(c.nivel) + ", wrong checks " + std::to_string(c.fallos));
        Abrir(c.nivel, -1, true, [&] { gm->SetEstrellas(5); });
        for (int i = 0; i < c.fallos; ++i) m->ComprobarNido();  // an empty nest never holds the answer
        EXPECT_EQ(VidasRestantes(), c.nivel == 0 ? 3 : 3 - c.fallos);
        for (int ejercicio = 1; ejercicio <= 3; ++ejercicio) {
            ASSERT_TRUE(h->StepUntil([&] { return m->Jugando() && m->NumeroEjercicio() == ejercicio; }, 5));
            LlenarHastaResultado();
            m->ComprobarNido();
        }
        h->StepSeconds(1.45f);
        EXPECT_NE(EstadoNivel(), "BienTotal");
        h->StepSeconds(0.1f);
        EXPECT_EQ(EstadoNivel(), "BienTotal");
        EXPECT_EQ(gm->Estrellas(), 5 + c.estrellas);
        EXPECT_EQ(Entero("Estrellas"), 5 + c.estrellas);
        EXPECT_EQ(gm->OrigenDeEstrellas, 1);
        EXPECT_EQ(Entero("Jugado_0"), 1);
        EXPECT_EQ(Entero("IndicarNuevoJuegoPendiente"), 1);
        EXPECT_EQ(h->Get<TextMesh>("NumeroEstrellas")->text(), std::to_string(c.estrellas));
        EXPECT_EQ(rt::testing::PanelStars(h->engine()), c.panel);
        const auto& eventos = h->engine().analytics().events();
        ASSERT_FALSE(eventos.empty());
        EXPECT_EQ(std::get<std::string>(eventos.back().params.at("resultado")), "Gana");
        EXPECT_EQ(std::get<int>(eventos.back().params.at("estrellasGanadas")), c.estrellas);
        EXPECT_EQ(std::get<int>(eventos.back().params.at("estrellasTotales")), 5);
        h->StepSeconds(3.f);
        EXPECT_TRUE(m->_aparicionNidos->Visible());  // the last exercise's nest stays
    }
}

TEST_F(ContarTest, TheEndPanelShowsWholeMinutesAndTwoDigitSeconds) {
    Abrir(0);
    for (int ejercicio = 1; ejercicio <= 3; ++ejercicio) {
        ASSERT_TRUE(h->StepUntil([&] { return m->Jugando() && m->NumeroEjercicio() == ejercicio; }, 5));
        if (ejercicio == 3) {
            // A long game: the child keeps playing (a bird in and out now and then), so the tutorial stays away.
            int cuadro = 0;
            h->StepUntil(
                [&] {
                    if (++cuadro % 300 == 0) {
                        m->LlegadaPajaro(m->ColorNido(), nullptr);
                        m->SoltarPajaro();
                    }
                    return h->engine().time().time() - m->TiempoInicial() > 64.f;
                },
                70);
        }
        LlenarHastaResultado();
        m->ComprobarNido();
    }
    h->StepSeconds(1.6f);
    ASSERT_EQ(EstadoNivel(), "BienTotal");
    EXPECT_EQ(h->Get<TextMesh>("Minutos")->text(), "1");
    EXPECT_EQ(h->Get<TextMesh>("Segundos")->text(), "05");
}

TEST_F(ContarTest, WrongChecksCostALifeEachAndTheLastLosesTheGameWithoutStars) {
    Abrir(1, -1, true, [&] { gm->SetEstrellas(7); });
    for (int vidas : {2, 1}) {
        ASSERT_TRUE(h->Tap("BotonComprobar"));
        EXPECT_EQ(VidasRestantes(), vidas);
        EXPECT_TRUE(m->Jugando());
    }
    ASSERT_TRUE(h->Tap("BotonComprobar"));
    EXPECT_EQ(VidasRestantes(), 0);
    EXPECT_FALSE(m->Jugando());
    EXPECT_EQ(h->Find("BotonComprobar"), nullptr);
    EXPECT_FALSE(m->GetColliderNido()->enabled());
    h->Step();
    EXPECT_EQ(EstadoNivel(), "PartidaPerdida");
    EXPECT_TRUE(m->gameObject().GetComponent<Animator>()->GetBool("Terminado"));
    EXPECT_EQ(std::get<std::string>(h->engine().analytics().events().back().params.at("resultado")), "Pierde");
    h->StepSeconds(2.f);
    EXPECT_EQ(gm->Estrellas(), 7);
    EXPECT_FALSE(h->engine().store().HasKey("Jugado_0"));
}

TEST_F(ContarTest, ABirdThatLeavesTwiceIsCountedOnceAndTheLauncherGoesOnAfterAFullNestRefusesOne) {
    Abrir(1);
    h->StepSeconds(4.f);
    PajaroContar* p = PajaroParaCoger();
    ASSERT_NE(p, nullptr);
    p->Escapar();
    p->Escapar();
    EXPECT_EQ(m->PajarosEnJuego(), static_cast<int>(Volando().size()));
    EXPECT_EQ(m->PajarosCorrectosEnJuego(), static_cast<int>(Volando(m->ColorNido()).size()));

    // Dropped on a full nest, a bird is sent away and counted once, whatever its release looked like.
    // (The nest is filled without flying birds, so the counts are compared by how far they are off.)
    while (m->Acumulado() < 12) m->LlegadaPajaro(m->ColorNido(), nullptr);
    h->StepSeconds(1.f);
    std::vector<PajaroContar*> volando = Volando();
    ASSERT_FALSE(volando.empty());
    PajaroContar* q = volando.front();
    const Vec3 nido = m->GetColliderNido()->bounds().Center();
    ASSERT_TRUE(q->Agarrar(q->transform().position()));
    q->Arrastrar(nido);
    h->Step();
    const int desfase = static_cast<int>(Volando().size()) + 1 - m->PajarosEnJuego();  // + the held bird
    const int desfaseColor = static_cast<int>(Volando(m->ColorNido()).size()) + (q->IndiceColor() == m->ColorNido()) -
                             m->PajarosCorrectosEnJuego();
    q->Soltar();
    EXPECT_EQ(q->Estado(), EstadoPajaro::escapando);
    EXPECT_EQ(static_cast<int>(Volando().size()) - m->PajarosEnJuego(), desfase);
    EXPECT_EQ(static_cast<int>(Volando(m->ColorNido()).size()) - m->PajarosCorrectosEnJuego(), desfaseColor);

    // Reports without a flying bird behind them never take the counts below zero.
    for (int i = 0; i < 60; ++i) m->PajaroEscapa(m->ColorNido());
    EXPECT_EQ(m->PajarosEnJuego(), 0);
    EXPECT_EQ(m->PajarosCorrectosEnJuego(), 0);
    const size_t antes = Volando().size();
    h->StepSeconds(1.1f);
    EXPECT_GT(Volando().size(), antes);  // still launching
}

TEST_F(ContarTest, AFingerOrTheMouseDragsABirdOfTheNestColourIntoTheNest) {
    for (bool raton : {false, true}) {
        SCOPED_TRACE(raton ? "mouse" : "finger");
        Abrir(0);
        PajaroContar* p = PajaroParaCoger();
        ASSERT_NE(p, nullptr);
        h->DragWorld(p->transform().position().xy(), m->GetColliderNido()->bounds().Center().xy(), 0.6f, raton);
        EXPECT_EQ(p->Estado(), EstadoPajaro::anidado);
        EXPECT_EQ(Cuenta(), "1");
    }
}

TEST_F(ContarTest, EachTouchTestsItsOwnPointAndNothingIsCaughtWhilePaused) {
    Abrir(0);
    PajaroContar* p = PajaroParaCoger();
    ASSERT_NE(p, nullptr);
    Input& input = h->engine().input();
    input.Inject({InputEvent::Type::FingerDown, 0, h->WorldToScreen({-7.5f, 1.f, 0})});  // on the empty sky
    h->Step();
    EXPECT_EQ(m->PajaroArrastrado(), nullptr);
    input.Inject({InputEvent::Type::FingerDown, 1, h->WorldToScreen(p->transform().position())});
    h->Step();
    EXPECT_EQ(m->PajaroArrastrado(), p);
    input.Inject({InputEvent::Type::FingerUp, 1, h->WorldToScreen(p->transform().position())});
    input.Inject({InputEvent::Type::FingerUp, 0, h->WorldToScreen({-7.5f, 1.f, 0})});
    h->Step(2);
    EXPECT_EQ(m->PajaroArrastrado(), nullptr);

    m->SetPausa(true);
    h->StepSeconds(0.5f);
    ASSERT_EQ(h->engine().time().timeScale(), 0.f);
    input.Inject({InputEvent::Type::FingerDown, 2, h->WorldToScreen(p->transform().position())});
    h->Step();
    EXPECT_EQ(m->PajaroArrastrado(), nullptr);
    input.Inject({InputEvent::Type::FingerUp, 2, h->WorldToScreen(p->transform().position())});
    h->Step();

    // The press on the continue button is the button's alone, by finger or by mouse, though a bird of the
    // nest's colour waits under it.
    for (bool raton : {false, true}) {
        SCOPED_TRACE(raton ? "mouse" : "finger");
        if (raton) {
            ASSERT_TRUE(h->Tap("BotonPausa"));
            h->StepSeconds(0.5f);
        }
        ASSERT_TRUE(m->EstadoPausa());
        Vec2 continuar;
        ASSERT_TRUE(h->ScreenCentre("BotonContinuar", continuar));
        const Vec3 bajo = h->engine().mainCamera()->ScreenToWorldPoint({continuar.x, continuar.y, 10});
        p->transform().SetPosition({bajo.x, bajo.y, p->transform().position().z});
        h->Step();
        const auto tipo = [&](bool abajo) {
            return raton ? (abajo ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp)
                         : (abajo ? InputEvent::Type::FingerDown : InputEvent::Type::FingerUp);
        };
        input.Inject({tipo(true), 3, continuar});
        h->Step();
        EXPECT_FALSE(m->EstadoPausa());
        EXPECT_EQ(m->PajaroArrastrado(), nullptr);
        input.Inject({tipo(false), 3, continuar});
        h->StepSeconds(0.5f);  // the window closes
        EXPECT_EQ(m->PajaroArrastrado(), nullptr);
    }
    // Once it has closed, a press there takes the bird.
    const Vec2 sobre = h->WorldToScreen(p->transform().position());
    input.Inject({InputEvent::Type::FingerDown, 4, sobre});
    h->Step();
    EXPECT_EQ(m->PajaroArrastrado(), p);
}

TEST_F(ContarTest, OpenedWithoutGameStateTheSceneHandsOverToTheLogoScene) {
    Harness solo;
    solo.Load("Contar");
    EXPECT_TRUE(solo.StepUntilScene("company", 0.5f));
}

}  // namespace
