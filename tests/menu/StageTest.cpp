// The stages: their layout for the screen's width, the registry they keep, which games are open by the
// played flags, the pulse and the arrows that point to the next game, and the stage lights and titles.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "core/ContenedorCadenas.h"
#include "core/DatosJuego.h"
#include "core/Localizator.h"
#include "menu/Boton.h"
#include "menu/IndicadorEscena.h"
#include "menu/IndicadorUltimoJuego.h"
#include "menu/StageAlignment.h"
#include "menu/StageManager.h"
#include "menu/TouchCamera.h"
#include "platform/Animator.h"
#include "platform/Backend.h"
#include "platform/Engine.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "scenes/MenuScene.h"
#include "support/backend/SdlEvents.h"

namespace {

using tiko::Boton;
using tiko::DatosJuego;
using tiko::EstadoMenu;
using tiko::IndicadorUltimoJuego;
using tiko::StageManager;
using tiko::testing::MenuFixture;

rt::GameObject& BotonDe(MenuFixture& f, int orden) {
    return *f.h.engine().Find("BotonJuego" + std::to_string(orden));
}

TEST(StageLayout, StagesStandOneScreenAndAGapApartAndSpreadWithTheScreen) {
    struct Pantalla {
        int ancho, alto;
        float sw;
    };
    // A phone held upright shows the 4:3 view's width.
    for (const Pantalla& p :
         {Pantalla{1280, 720, 16.f}, Pantalla{1600, 720, 20.f}, Pantalla{960, 720, 12.f}, Pantalla{720, 1280, 12.f}}) {
        SCOPED_TRACE(std::to_string(p.ancho) + "x" + std::to_string(p.alto));
        MenuFixture f({.width = p.ancho, .height = p.alto});
        ASSERT_TRUE(f.Arrancar(7));
        tiko::MenuManager& m = f.menu();
        EXPECT_NEAR(m.screenWidth, p.sw, 1e-4f);
        ASSERT_EQ(m.posicionesCamara.size(), 5u);
        for (int k = 0; k < 5; ++k) {
            const float camara = 20.f + static_cast<float>(k) * (p.sw + 4.f);
            EXPECT_NEAR(m.posicionesCamara[static_cast<size_t>(k)], camara, 1e-3f);
            const float centro = camara + p.sw * 0.5f;
            EXPECT_NEAR(StageManager::Buscar(k)->transform().position().x, centro, 1e-3f);
            // The buttons were drawn 4.5 units apart around the view's centre, for a 16-unit view.
            for (int i = 0; i < 3; ++i) {
                const float x = BotonDe(f, 3 * k + i).transform().position().x;
                EXPECT_NEAR(x - camara, (static_cast<float>(i) - 1.f) * 4.5f * p.sw / 16.f, 1e-3f);
            }
        }
        auto* tc = tiko::TouchCamera::Instance();
        EXPECT_NEAR(tc->minPosition, m.posicionesCamara.front() - 0.2f, 1e-4f);
        EXPECT_NEAR(tc->maxPosition, m.posicionesCamara.back() + 1.5f, 1e-4f);
    }
}

// A window that changes shape places the stages again: they spread as if placed once for the new width.
TEST(StageLayout, PlacedAgainForAnotherWidthTheButtonsSpreadAsIfPlacedOnce) {
    MenuFixture f({.width = 960, .height = 720});
    ASSERT_TRUE(f.Arrancar(7));
    StageManager::Buscar(0)->ColocarStage({20, 0, -10}, 20.f);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(BotonDe(f, i).transform().position().x - 20.f, (static_cast<float>(i) - 1.f) * 4.5f * 20.f / 16.f,
                    1e-3f);
}

// Stages numbered 0, 1 and 3: the walk stops at the registry's size, so 2 stays empty and 3 unplaced.
TEST(StageLayout, AGapInTheNumbersLeavesItsEntryAndTheStagesAfterItOut) {
    MenuFixture f;
    ASSERT_TRUE(f.Arrancar(7));
    f.h.Build([](rt::Engine& e) {
        for (int n : {0, 1, 3}) {
            rt::GameObject& o = e.CreateObject("Prueba" + std::to_string(n));
            o.transform().SetPosition({-500, 0, 0});
            o.AddComponent<StageManager>().stageNumber = n;
        }
    });
    // The new stages replaced the menu's 0, 1 and 3; the menu's 2 and 4 are gone.
    for (int n : {2, 4}) f.h.engine().Destroy(*f.h.engine().Find("Stage" + std::to_string(n)));
    f.h.Step();
    ASSERT_EQ(StageManager::stageManagers().size(), 3u);
    f.menu().Start();
    EXPECT_EQ(f.menu().posicionesCamara, (std::vector<float>{20.f, 40.f, 0.f}));
    EXPECT_FLOAT_EQ(f.h.engine().Find("Prueba3")->transform().position().x, -500.f);
    EXPECT_FLOAT_EQ(f.h.engine().Find("Prueba1")->transform().position().x, 48.f);
}

TEST(StageRegistro, LeavingTheMenuEmptiesTheRegistryAndAStageIsOpenWithTheGameState) {
    {
        MenuFixture f;
        ASSERT_TRUE(f.Arrancar(7));
        EXPECT_EQ(StageManager::stageManagers().size(), 5u);
        for (const auto& [n, s] : StageManager::stageManagers()) EXPECT_TRUE(s->Desbloqueado()) << n;
        f.h.Load("Globos");
        EXPECT_TRUE(StageManager::stageManagers().empty()) << "no entry points at a stage that is gone";
    }
    tiko::testing::GameHarness h;
    StageManager* sola = nullptr;
    h.Build([&](rt::Engine& e) { sola = &e.CreateObject("Sola").AddComponent<StageManager>(); });
    h.Step();
    EXPECT_FALSE(sola->Desbloqueado()) << "without the game state nothing opens";
    EXPECT_FALSE(sola->IntentarAbrirJuego(0));
}

// Games open one after the other: each needs the one before it played.
TEST(StageDesbloqueo, PlayedFlagsOpenTheNextGameAndPointAtIt) {
    struct Caso {
        const char* nombre;
        std::vector<int> jugados;
        int abiertos;  // orders 0 .. abiertos-1 are open
        int elegido;   // the order that pulses, -1 none
        int escenarioFlechas;
    };
    const Caso casos[] = {
        {"fresh installation", {}, 1, 0, 0},
        {"orders 0 to 4 played", {0, 1, 2, 3, 4}, 6, 5, 1},
        {"every game played", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 15, -1, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        MenuFixture f;
        const int antes = IndicadorUltimoJuego::EscenarioUltimoJuego();
        ASSERT_TRUE(f.Arrancar(7, [&] {
            for (int o : c.jugados) DatosJuego::SetJugado(o);
        }));
        for (int o = 0; o < 15; ++o) {
            Boton* b = BotonDe(f, o).GetComponent<Boton>();
            EXPECT_EQ(b->Activado(), o < c.abiertos) << o;
            EXPECT_EQ(b->candado->activeSelf(), o >= c.abiertos) << o;
            auto* anim = BotonDe(f, o).GetComponent<rt::Animator>();
            EXPECT_EQ(anim->currentState() == "Elegido", o == c.elegido) << o;
        }
        if (c.elegido >= 0) {
            EXPECT_EQ(IndicadorUltimoJuego::BotonUltimoJuego(), &BotonDe(f, c.elegido));
            EXPECT_EQ(IndicadorUltimoJuego::EscenarioUltimoJuego(), c.escenarioFlechas);
        } else {
            EXPECT_EQ(IndicadorUltimoJuego::BotonUltimoJuego(), nullptr) << "the button of an earlier menu is gone";
            EXPECT_EQ(IndicadorUltimoJuego::EscenarioUltimoJuego(), antes);
        }
    }
}

TEST(StageDesbloqueo, ALockedGameShowsTheArrowsOverTheNextGameAndGlidesThere) {
    MenuFixture f;
    ASSERT_TRUE(f.Arrancar(7, [] {
        for (int o : {0, 1, 2}) DatosJuego::SetJugado(o);
    }));
    ASSERT_TRUE(f.h.Tap("BotonPlay"));
    f.Esperar();
    ASSERT_TRUE(f.h.Tap("FlechaDerecha"));
    f.Esperar();
    ASSERT_EQ(f.gm().Escenario(), 1);
    ASSERT_TRUE(f.h.Tap("FlechaDerecha"));
    f.Esperar();
    ASSERT_EQ(f.gm().Escenario(), 2);
    auto* flecha = f.h.Get<rt::SpriteRenderer>("FlechaUltimoJuego");
    EXPECT_FALSE(flecha->enabled());

    // Order 6 on stage 2 is locked: the tap is refused and points to order 3 on stage 1.
    ASSERT_TRUE(f.h.Tap("BotonJuego6"));
    EXPECT_EQ(f.menu().estado, EstadoMenu::Escenarios);
    EXPECT_TRUE(flecha->enabled());
    EXPECT_TRUE(f.h.engine().Find("IndicadorUltimoJuego")->GetComponent<rt::Animator>()->enabled());
    EXPECT_EQ(f.gm().Escenario(), 1);
    f.Esperar();
    EXPECT_FLOAT_EQ(f.CamaraX(), f.menu().posicionesCamara[1]);
    const rt::Vec3 indicador = f.h.engine().Find("IndicadorUltimoJuego")->transform().position();
    const rt::Vec3 boton = BotonDe(f, 3).transform().position();
    EXPECT_FLOAT_EQ(indicador.x, boton.x);
    EXPECT_FLOAT_EQ(indicador.y, boton.y);
}

// The window changes shape while the arrows point at the next game: the stages are laid out again, and
// the arrows stay over the game's button where it now stands.
TEST(StageDesbloqueo, TheArrowsOverTheNextGameFollowItWhenTheWindowChangesShape) {
    rt::testing::UseOffscreenVideo();
    MenuFixture f{{.window = true}};
    ASSERT_TRUE(f.Arrancar(7));
    ASSERT_TRUE(f.h.Tap("BotonPlay"));
    f.Esperar();
    ASSERT_TRUE(f.h.Tap("BotonJuego2"));  // locked: the arrows show the way to the first game, at the left
    f.Esperar();
    for (auto [ancho, alto] : {std::pair{1024, 768}, std::pair{1680, 720}}) {
        SCOPED_TRACE(std::to_string(ancho) + "x" + std::to_string(alto));
        const float antes = BotonDe(f, 0).transform().position().x;
        f.h.engine().platform().system->SetWindowSize(ancho, alto);
        ASSERT_TRUE(f.h.StepUntil([&] { return f.h.engine().screenWidth() == ancho; }, 1));
        f.h.Step(2);
        const rt::Vec3 boton = BotonDe(f, 0).transform().position();
        EXPECT_NE(boton.x, antes) << "the stage was laid out again";
        const rt::Vec3 indicador = f.h.engine().Find("IndicadorUltimoJuego")->transform().position();
        EXPECT_FLOAT_EQ(indicador.x, boton.x);
        EXPECT_FLOAT_EQ(indicador.y, boton.y);
    }
}

TEST(StageBoton, AnOpenGameHandsItsThemeAndOrderAndLeavesForItsScene) {
    MenuFixture f;
    ASSERT_TRUE(f.Arrancar(7, [] {
        for (int o = 0; o < 9; ++o) DatosJuego::SetJugado(o);
    }));
    f.gm().SetEscenario(3);
    f.h.Load("Menu");
    f.Esperar();
    ASSERT_EQ(f.menu().estado, EstadoMenu::Escenarios);
    ASSERT_TRUE(f.h.Tap("BotonJuego9"));
    EXPECT_EQ(f.menu().estado, EstadoMenu::Saliendo);
    EXPECT_EQ(f.gm().OrdenJuego, 9);
    EXPECT_EQ(f.gm().Tematica(), tiko::kJuegosMenu[9].tematica);
    EXPECT_EQ(f.menu().Escena(), "Rompecabezas");
}

// A press that moves on is a drag of the world, never a game.
TEST(StageBoton, ADragStartingOnAGameDoesNotOpenIt) {
    MenuFixture f;
    ASSERT_TRUE(f.Arrancar(7));
    ASSERT_TRUE(f.h.Tap("BotonPlay"));
    f.Esperar();
    const rt::Vec3 b = BotonDe(f, 0).transform().position();
    f.h.DragWorld({b.x, b.y}, {b.x - 6.f, b.y}, 0.4f);
    EXPECT_NE(f.menu().estado, EstadoMenu::Saliendo);
}

// The fifteen slots: three per stage in order, stage 0 opens with counting, every entry a known game.
TEST(StageBoton, FifteenSlotsThreeAStageStartingWithCounting) {
    const std::set<std::string> juegos{"Minijuego1", "Minijuego2", "Minijuego3",
                                       "Minijuego4", "Minijuego5", "Minijuego6"};
    for (size_t i = 0; i < tiko::kJuegosMenu.size(); ++i) {
        const auto& j = tiko::kJuegosMenu[i];
        EXPECT_EQ(j.orden, static_cast<int>(i));
        EXPECT_EQ(j.escenario, j.orden / 3);
        EXPECT_TRUE(juegos.count(j.entrada)) << j.entrada;
        EXPECT_TRUE(j.tematica >= 0 && j.tematica <= 2);
    }
    EXPECT_STREQ(tiko::kJuegosMenu[0].entrada, "Minijuego2");
}

TEST(StageIndicador, OneLightPerStageAndItsTitleInTheLanguage) {
    MenuFixture f({.language = "en"});
    ASSERT_TRUE(f.Arrancar(7, [] { DatosJuego::SetIdioma("en"); }));
    tiko::IndicadorEscena& ie = *f.menu().indicadorEscena;
    ASSERT_EQ(ie.luces.size(), 5u);
    for (int v = 0; v < 5; ++v) {
        ie.SetLuzEncendida(v);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(ie.luces[static_cast<size_t>(i)]->enabled(), i == v);
    }
    ie.SetLuzEncendida(2);
    EXPECT_EQ(ie.stageTitle->gameObject().GetComponent<rt::TextMesh>()->text(), "The orchard");
    // Every title is in the string table, in every language.
    for (const std::string& clave : ie.stageNames) {
        const tiko::Cadena* c = f.gm().Cadenas().Buscar(clave);
        ASSERT_TRUE(c) << clave;
        for (const char* idioma : tiko::Cadena::Idiomas) {
            const auto* columna = c->Columna(idioma);
            EXPECT_TRUE(columna && columna->has_value() && !(*columna)->empty()) << clave << " " << idioma;
        }
    }
}

}  // namespace
