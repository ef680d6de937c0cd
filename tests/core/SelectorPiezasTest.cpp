// The piece-count selector on its panel, as a picture game's scene places it: where it opens for each
// level and game, stepping down and up within its options, and play handing the choice over once.
// With TIKO_CAPTURAS=<folder> set, the panel is also saved as a picture.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/ReceptorSeleccionPiezas.h"
#include "core/SelectorPiezas.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/TextMesh.h"
#include "scenes/PieceSelectorPanel.h"
#include "scenes/SceneKit.h"
#include "support/GameHarness.h"

namespace {

using namespace rt;
using Harness = tiko::testing::GameHarness;
using tiko::SelectorPiezas;

// A picture game reduced to what receives the choice.
struct JuegoConPiezas : Component, tiko::ReceptorSeleccionPiezas {
    std::vector<int> recibidos;
    void FinSeleccionPiezas(int indice) override { recibidos.push_back(indice); }
};

struct SelectorTest : ::testing::Test {
    std::unique_ptr<Harness> h = std::make_unique<Harness>();
    SelectorPiezas* selector = nullptr;
    JuegoConPiezas* juego = nullptr;

    // The panel shown, as "ElegirNivel" leaves it; `conJuego` false: a scene with no picture game.
    void Construir(const std::vector<int>& opciones, bool conJuego = true, const std::string& nombreJuego = "Juego") {
        h->Build([&](Engine& e) {
            tiko::kit::Camera(e);
            GameObject& nivel = e.CreateObject(nombreJuego);
            if (conJuego) juego = &nivel.AddComponent<JuegoConPiezas>();
            selector = &tiko::BuildPieceSelectorPanel(e, nivel.transform(), {.options = opciones});
            selector->gameObject().SetActive(true);
        });
        h->Step();
    }
    std::string Numero() const { return selector->_textoNumeroPiezas->text(); }
    void Pulsar(const char* boton, int veces = 1, bool raton = false) {
        for (int i = 0; i < veces; ++i) ASSERT_TRUE(h->Tap(boton, raton)) << boton;
    }
};

TEST(SelectorPiezasInicio, OpensAtTheStoredStepPlusTwoPerLevelWithinTheOptions) {
    struct Caso {
        int guardado, nivel;
        bool rompecabezas;
        int opciones, esperado;
    };
    for (const Caso& c : std::vector<Caso>{
             {0, 0, false, 6, 0},
             {0, 1, false, 6, 2},
             {0, 2, false, 6, 4},
             {1, 2, false, 6, 5},
             {0, 2, true, 4, 3},    // the turning tiles stop at their last board
             {3, 2, true, 6, 3},    // even with more options listed
             {0, -1, false, 6, 0},  // no age yet: the youngest
             {99, 0, false, 6, 5},  // a stored value no game wrote stays in range
             {-7, 1, false, 6, 0},
             {0, 2, false, 0, 0},
         })
        EXPECT_EQ(SelectorPiezas::IndiceInicial(c.guardado, c.nivel, c.rompecabezas, c.opciones), c.esperado)
            << c.guardado << " " << c.nivel << " " << c.rompecabezas << " " << c.opciones;
}

TEST_F(SelectorTest, StepsWithinTheOptionsByTouchAndMouse) {
    Construir(SelectorPiezas::OpcionesMosaico());
    EXPECT_EQ(Numero(), "4");
    Pulsar(SelectorPiezas::kBotonBajar);  // already at the first
    EXPECT_EQ(selector->Indice(), 0);
    EXPECT_EQ(Numero(), "4");
    Pulsar(SelectorPiezas::kBotonSubir, 2);
    EXPECT_EQ(Numero(), "16");
    if (const char* dir = std::getenv("TIKO_CAPTURAS"))
        h->engine().SaveScreenshot(std::string(dir) + "/selector_piezas.png");
    Pulsar(SelectorPiezas::kBotonSubir, 4, true);  // one more than there are
    EXPECT_EQ(selector->Indice(), 5);
    EXPECT_EQ(Numero(), "49");
    EXPECT_EQ(selector->NumeroPiezas(), 49);
    Pulsar(SelectorPiezas::kBotonBajar, 1, true);
    EXPECT_EQ(Numero(), "36");
    // A tap beside the buttons, on the plate or off the panel, changes nothing.
    h->TapWorld({0, 1.6f});
    h->TapWorld({6, 3.5f});
    EXPECT_EQ(selector->Indice(), 4);
    EXPECT_TRUE(juego->recibidos.empty());
}

TEST_F(SelectorTest, PlayHandsTheChoiceToTheGameOnceAndThenTheButtonsRest) {
    Construir(SelectorPiezas::OpcionesRompecabezas());
    Pulsar(SelectorPiezas::kBotonSubir);
    Pulsar(SelectorPiezas::kBotonPlay);
    Pulsar(SelectorPiezas::kBotonPlay, 1, true);
    Pulsar(SelectorPiezas::kBotonSubir);
    EXPECT_EQ(juego->recibidos, std::vector<int>{1});
    EXPECT_TRUE(selector->Elegido());
    EXPECT_EQ(Numero(), "4");
}

TEST_F(SelectorTest, PlayWithNoPictureGameDoesNothing) {
    Construir(SelectorPiezas::OpcionesMemory(), false);
    Pulsar(SelectorPiezas::kBotonPlay);
    EXPECT_FALSE(selector->Elegido());
    Pulsar(SelectorPiezas::kBotonSubir);
    EXPECT_EQ(Numero(), "8");
}

TEST_F(SelectorTest, OpensAtTheLevelsOptionWithGameState) {
    struct Caso {
        const char* juego;
        std::vector<int> opciones;
        int nivel;
        std::string numero;
    };
    for (const Caso& c : std::vector<Caso>{{"MosaicoManager", SelectorPiezas::OpcionesMosaico(), 2, "36"},
                                           {"MosaicoManager", SelectorPiezas::OpcionesMosaico(), -1, "4"},
                                           {"MemoryManager", SelectorPiezas::OpcionesMemory(), 1, "12"},
                                           {"DidacticoManager", SelectorPiezas::OpcionesRompecabezas(), 2, "9"}}) {
        h = std::make_unique<Harness>();
        h->Load("company");
        h->Step();
        tiko::GameManager* gm = tiko::GameManager::Instance();
        ASSERT_NE(gm, nullptr);
        gm->CancelInvoke("CargarPrimeraEscena");
        gm->SetNivel(c.nivel);
        Construir(c.opciones, true, c.juego);
        EXPECT_EQ(Numero(), c.numero) << c.juego << " " << c.nivel;
    }
}

}  // namespace
