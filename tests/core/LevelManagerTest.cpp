// The base of every mini-game: its analytics event, the record of finished games on which the menu's
// unlocking rests, the back key and focus, and the level buttons that forward one press to it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "core/BotonAbandonar.h"
#include "core/BotonMemory.h"
#include "core/BotonPausa.h"
#include "core/BotonSumar.h"
#include "core/BotonVictoria.h"
#include "core/BotonVolver.h"
#include "core/DatosJuego.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/SkipTutorial.h"
#include "platform/Analytics.h"
#include "platform/Engine.h"
#include "platform/Store.h"
#include "platform/Time.h"
#include "support/GameHarness.h"

namespace {

using namespace rt;
using Harness = tiko::testing::GameHarness;
using tiko::DatosJuego;

// A game that writes down what the base and the buttons ask of it.
struct NivelPrueba : tiko::LevelManager {
    // Calls are kept in order with their argument written into the text, so comparing the whole
    // vector also catches an extra, missing or misplaced call.
    std::vector<std::string> llamadas;
    void SetPausa(bool pausado) override {
        llamadas.push_back(pausado ? "SetPausa(true)" : "SetPausa(false)");
        // This override replaces the base's SetPausa, so it has to keep the state itself. The back
        // key needs it to turn a second press into a resume, and EstadoPausa() is read by the
        // focus test.
        _estadoPausa = pausado;
    }
    void SaltarTutorial() override { llamadas.push_back("SaltarTutorial"); }
    void IrAMenu(const std::string& escena) override { llamadas.push_back("IrAMenu(" + escena + ")"); }
    // Puts the level in or out of play without a real game. The start time is taken from the
    // engine's clock at this moment, so the seconds sent on abandoning count from this call.
    void Jugar(bool jugando) {
        _jugando = jugando;
        _tiempoInicial = engine().time().time();
    }
};

struct LevelManagerTest : ::testing::Test {
    Harness h{{.registerGameScenes = false}};
    // Both pointers are borrowed: the objects belong to the engine inside the harness. gm stays
    // null until a test calls ConJuego, and several tests rely on that absence.
    NivelPrueba* nivel = nullptr;
    tiko::GameManager* gm = nullptr;

    void SetUp() override {
        h.Build([&](Engine& e) {
            nivel = &e.CreateObject("Nivel").AddComponent<NivelPrueba>();
            nivel->nombreAnaliticas = "contar";
        });
    }
    // The game state, without its start-up move to the menu.
    void ConJuego(int escenario, int nivelDeEdad, int orden) {
        h.Build([&](Engine& e) {
            gm = &e.CreateObject("GameManager").AddComponent<tiko::GameManager>();
            // Disabled inside the build callback, before a frame can run the component's start-up.
            // The setters below are direct calls and work on a disabled component.
            gm->SetEnabled(false);
        });
        gm->SetEscenario(escenario);
        gm->SetNivel(nivelDeEdad);
        gm->OrdenJuego = orden;
    }
    const std::vector<AnalyticsEvent>& Eventos() { return h.engine().analytics().events(); }
};

// With no GameManager there is no stage or level to append, so the name falls back to
// nombreAnaliticas, and Analitica drops the event instead of sending an incomplete one.
TEST_F(LevelManagerTest, WithoutGameStateTheEventIsTheBareNameAndNothingIsSent) {
    EXPECT_EQ(nivel->_nombreEvento(), "contar");
    nivel->Analitica("Entra");
    EXPECT_TRUE(Eventos().empty());
}

TEST_F(LevelManagerTest, TheEventNamesStageAndLevelAndCarriesTheStarTotalBeforeTheAward) {
    ConJuego(2, 1, 4);
    gm->SetEstrellas(17);
    // Stage 2 and level 1 are appended to the bare name: "contar" + "E2" + "N1".
    EXPECT_EQ(nivel->_nombreEvento(), "contarE2N1");
    nivel->Analitica("Gana", 65, 8);
    ASSERT_EQ(Eventos().size(), 1u);
    const AnalyticsEvent& ev = Eventos()[0];
    EXPECT_EQ(ev.name, "contarE2N1");
    // The whole map is compared, so an added parameter fails too. The total is the 17 set above,
    // not 17 + 8 = 25: the event reports the stars held before the award.
    EXPECT_EQ(
        ev.params,
        (AnalyticsParams{
            {"resultado", std::string("Gana")}, {"tiempo", 65}, {"estrellasGanadas", 8}, {"estrellasTotales", 17}}));
}

TEST_F(LevelManagerTest, AWonGameIsMarkedPlayedAndOnlyTheFirstWinPointsTheMenuToTheNextGame) {
    struct Caso {
        const char* nombre;
        int orden;
        bool jugadoAntes;
        int pendienteAntes;
        int pendienteDespues;
    };
    // A first win leaves orden + 1 pending, so 4 gives 5 and 0 gives 1. In the second case game 4
    // was already played, so the pending 2 survives instead of becoming 5.
    const Caso casos[] = {
        {"first win of game 4", 4, false, 0, 5},
        {"a game already played keeps what is pending", 4, true, 2, 2},
        {"first win of the first game", 0, false, 0, 1},
    };
    ConJuego(1, 0, 0);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Both records are rewritten on each turn because they outlast a case: the first one
        // leaves game 4 played and 5 pending, which would spoil the starting point of the second.
        DatosJuego::SetJugado(c.orden, c.jugadoAntes ? 1 : 0);
        DatosJuego::SetIndicarNuevoJuegoPendiente(c.pendienteAntes);
        gm->OrdenJuego = c.orden;
        nivel->PartidaTerminada();
        EXPECT_TRUE(DatosJuego::GetJugado(c.orden));
        EXPECT_EQ(DatosJuego::IndicarNuevoJuegoPendiente(), c.pendienteDespues);
    }
}

TEST_F(LevelManagerTest, AGameOpenedFromTheAlbumNeverCountsAsPlayed) {
    // An order of -1 marks a game opened outside the menu's sequence; PartidaTerminada must then
    // leave the stored record alone.
    ConJuego(1, 0, -1);
    // Taken after ConJuego, so that whatever its setters may store is already counted and a
    // difference can come from PartidaTerminada alone.
    const auto antes = h.engine().store().Entries();
    nivel->PartidaTerminada();
    const auto despues = h.engine().store().Entries();
    ASSERT_EQ(antes.size(), despues.size());
    // rfind with position 0 can match at the very start or not at all, so a result of 0 means that
    // the key begins with "Jugado_".
    for (const auto& e : despues) EXPECT_NE(e.key.rfind("Jugado_", 0), 0u) << e.key;
    EXPECT_FALSE(h.engine().store().HasKey("IndicarNuevoJuegoPendiente"));
}

TEST_F(LevelManagerTest, AbandoningSendsTheWholeSecondsPlayedThenLeaves) {
    ConJuego(0, 2, 3);
    nivel->Jugar(true);
    // 3.7 seconds of play must be sent as 3: the fraction is cut off, not rounded up to 4.
    h.StepSeconds(3.7f);
    nivel->Abandonar("Menu");
    ASSERT_EQ(Eventos().size(), 1u);
    // std::get throws when the variant holds another type and at() throws on a missing key, so
    // these lines also fix the parameters' types and presence.
    EXPECT_EQ(std::get<std::string>(Eventos()[0].params.at("resultado")), "Abandona");
    EXPECT_EQ(std::get<int>(Eventos()[0].params.at("tiempo")), 3);
    EXPECT_EQ(nivel->llamadas, (std::vector<std::string>{"IrAMenu(Menu)"}));
}

TEST_F(LevelManagerTest, TheBackKeyTogglesThePause) {
    // The first press finds the game running and pauses it; the second reads the state stored by
    // the first and resumes.
    nivel->EscapePulsado();
    nivel->EscapePulsado();
    EXPECT_EQ(nivel->llamadas, (std::vector<std::string>{"SetPausa(true)", "SetPausa(false)"}));
}

TEST_F(LevelManagerTest, LosingFocusPausesARunningGameAndComingBackLeavesItPaused) {
    h.engine().NotifyFocus(false);  // before play starts: nothing to pause
    EXPECT_TRUE(nivel->llamadas.empty());
    nivel->Jugar(true);
    h.engine().NotifyFocus(false);
    h.engine().NotifyFocus(true);
    h.engine().NotifyFocus(false);  // already paused
    // Three losses of focus and one return add up to a single call: the first loss came before
    // play, the last found the game paused, and the return does not resume.
    EXPECT_EQ(nivel->llamadas, (std::vector<std::string>{"SetPausa(true)"}));
    EXPECT_TRUE(nivel->EstadoPausa());
}

// ---------------------------------------------------------------- level buttons

TEST_F(LevelManagerTest, EachLevelButtonForwardsItsPressAndCountsItAsHandled) {
    struct Caso {
        const char* nombre;
        // Returns the common base so that the loop can press any kind of button, while each case
        // sets the fields of its own type before the press.
        std::function<tiko::BotonGenerico&(GameObject&)> crear;
        std::vector<std::string> llamadas;
    };
    const Caso casos[] = {
        {"pause",
         [](GameObject& o) -> tiko::BotonGenerico& { return o.AddComponent<tiko::BotonPausa>(); },
         {"SetPausa(true)"}},
        {"resume",
         [](GameObject& o) -> tiko::BotonGenerico& {
             auto& b = o.AddComponent<tiko::BotonPausa>();
             // Pausar is true unless changed, as the case above shows; clearing it turns the same
             // button into the resume button.
             b.Pausar = false;
             return b;
         },
         {"SetPausa(false)"}},
        {"back",
         [](GameObject& o) -> tiko::BotonGenerico& { return o.AddComponent<tiko::BotonVolver>(); },
         {"IrAMenu(Menu)"}},
        {"victory",
         [](GameObject& o) -> tiko::BotonGenerico& {
             auto& b = o.AddComponent<tiko::BotonVictoria>();
             b._escena = "Coleccion";
             return b;
         },
         {"IrAMenu(Coleccion)"}},
        {"memory",
         [](GameObject& o) -> tiko::BotonGenerico& {
             auto& b = o.AddComponent<tiko::BotonMemory>();
             b._escena = "Memory";
             return b;
         },
         {"IrAMenu(Memory)"}},
        {"skip tutorial",
         [](GameObject& o) -> tiko::BotonGenerico& { return o.AddComponent<tiko::SkipTutorial>(); },
         {"SaltarTutorial"}},
        {"abandon",
         [](GameObject& o) -> tiko::BotonGenerico& { return o.AddComponent<tiko::BotonAbandonar>(); },
         {"IrAMenu(Menu)"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        tiko::BotonGenerico* boton = nullptr;
        h.Build([&](Engine& e) { boton = &c.crear(e.CreateObject(c.nombre)); });
        // One level serves all the cases, so the calls of the previous button are cleared before
        // the next press.
        nivel->llamadas.clear();
        // True means that the press was handled. There is no GameManager in this test, so the
        // abandon button sends no event and its exit to the menu is all that shows.
        EXPECT_TRUE(boton->ProcesarPulsacion());
        EXPECT_EQ(nivel->llamadas, c.llamadas);
    }
}

TEST_F(LevelManagerTest, TheWordOfABotonSumarChoosesItsActionAndAnyOtherWordOnlyHandlesThePress) {
    struct Caso {
        const char* entrada;
        std::vector<std::string> llamadas;
    };
    // The last two words match no action: the press still counts as handled, but nothing reaches
    // the level.
    const Caso casos[] = {
        {"ToEscena", {"IrAMenu(Contar)"}},
        {"EntrarPausa", {"SetPausa(true)"}},
        {"SalirPausa", {"SetPausa(false)"}},
        {"Saltar", {}},
        {"", {}},
    };
    tiko::BotonSumar* boton = nullptr;
    h.Build([&](Engine& e) { boton = &e.CreateObject("Sumar").AddComponent<tiko::BotonSumar>(); });
    boton->_escena = "Contar";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrada);
        // The same button is reused with a new word each time, so the word has to be read at the
        // press and not remembered from an earlier one.
        boton->_entrada = c.entrada;
        nivel->llamadas.clear();
        EXPECT_TRUE(boton->ProcesarPulsacion());
        EXPECT_EQ(nivel->llamadas, c.llamadas);
    }
}

TEST_F(LevelManagerTest, LeavingButtonsStartTheClockAgainSoTheExitCanPlay) {
    tiko::BotonAbandonar* abandonar = nullptr;
    tiko::BotonSumar* sumar = nullptr;
    h.Build([&](Engine& e) {
        abandonar = &e.CreateObject("Abandonar").AddComponent<tiko::BotonAbandonar>();
        sumar = &e.CreateObject("Sumar").AddComponent<tiko::BotonSumar>();
    });
    for (tiko::BotonGenerico* b :
         {static_cast<tiko::BotonGenerico*>(abandonar), static_cast<tiko::BotonGenerico*>(sumar)}) {
        // The clock is stopped again for each button, otherwise the second would pass on the first
        // one's reset. The BotonSumar is given no word here, so it must restart the clock with its
        // default one.
        h.engine().time().SetTimeScale(0);
        b->ProcesarPulsacion();
        EXPECT_FLOAT_EQ(h.engine().time().timeScale(), 1.f);
    }
}

TEST_F(LevelManagerTest, ButtonsWithoutALevelStillHandleThePress) {
    h.engine().Destroy(nivel->gameObject());
    // A frame is run so that the destruction has taken effect before Instance() is checked. From
    // here on nivel points to a destroyed component and must not be used.
    h.Step();
    ASSERT_EQ(tiko::LevelManager::Instance(), nullptr);
    tiko::BotonPausa* pausa = nullptr;
    tiko::BotonAbandonar* abandonar = nullptr;
    h.Build([&](Engine& e) {
        pausa = &e.CreateObject("Pausa").AddComponent<tiko::BotonPausa>();
        abandonar = &e.CreateObject("Abandonar").AddComponent<tiko::BotonAbandonar>();
    });
    // With Instance() null there is nobody to forward to; the buttons must skip the call and still
    // report the press as handled.
    EXPECT_TRUE(pausa->ProcesarPulsacion());
    EXPECT_TRUE(abandonar->ProcesarPulsacion());
}

}  // namespace
