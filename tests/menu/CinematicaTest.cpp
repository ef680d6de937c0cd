// The intro story leaves for the menu exactly once: at its end, on the back key, or by the skip button's
// two taps within a second. (That a fresh installation sees it once is the start-up's test.)

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DatosJuego.h"
#include "menu/BotonCinematica.h"
#include "menu/CinematicaManager.h"
#include "platform/Analytics.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/SpriteRenderer.h"
#include "support/GameHarness.h"
#include "support/TouchAreas.h"

namespace {

using tiko::BotonCinematica;
using tiko::CinematicaManager;
using tiko::DatosJuego;
using tiko::testing::GameHarness;

// A fresh installation started as on a device: the start-up scenes, then the story.
struct Intro {
    GameHarness h;
    explicit Intro(tiko::testing::GameHarnessOptions o = {}) : h(o) {}
    bool Abrir() {
        h.Load("Carga");
        if (!h.StepUntilScene("Cinematica", 5)) return false;
        h.Step();
        return CinematicaManager::Instance() != nullptr;
    }
    BotonCinematica& boton() { return *h.Get<BotonCinematica>("BotonCinematica"); }
    int MenusCargados() {
        int n = 0;
        for (const auto& ev : h.engine().analytics().events()) n += ev.name == "MenuCargado";
        return n;
    }
    std::string Escena() { return h.engine().scenes().activeScene(); }
    // The story has started to leave (or has left) for the menu.
    bool Saliendo() {
        const CinematicaManager* c = CinematicaManager::Instance();
        return !c || c->Saliendo();
    }
};

TEST(Cinematica, EveryWayOutLoadsTheMenuOnce) {
    enum class Salida { Final, Tecla, Saltar };
    for (Salida salida : {Salida::Final, Salida::Tecla, Salida::Saltar}) {
        SCOPED_TRACE(static_cast<int>(salida));
        Intro f;
        ASSERT_TRUE(f.Abrir());
        switch (salida) {
            case Salida::Final:
                ASSERT_TRUE(f.h.StepUntilScene("Menu", 90)) << "the story never ends";
                break;
            case Salida::Tecla:
                f.h.StepSeconds(1);
                f.h.PressBack();
                EXPECT_TRUE(f.Saliendo());
                break;
            case Salida::Saltar:
                ASSERT_TRUE(f.h.Tap("BotonCinematica"));
                ASSERT_TRUE(f.h.Tap("BotonCinematica"));
                EXPECT_TRUE(f.Saliendo());
                break;
        }
        if (CinematicaManager* c = CinematicaManager::Instance()) {
            c->CargarMenu();  // a later end or key before the load changes nothing
            f.h.PressBack();
        }
        ASSERT_TRUE(f.h.StepUntilScene("Menu", 1));
        f.h.StepSeconds(1);
        EXPECT_EQ(f.MenusCargados(), 1);
    }
}

TEST(Cinematica, TheSkipButtonShowsInItsCornerOnAFirstTapAndSkipsOnlyWithinASecond) {
    struct Forma {
        int ancho, alto;
    };
    for (const auto [ancho, alto] :
         {Forma{1024, 768}, Forma{1080, 720}, Forma{1152, 720}, Forma{1280, 720}, Forma{1560, 720}, Forma{1680, 720}}) {
        SCOPED_TRACE(std::to_string(ancho) + "x" + std::to_string(alto));
        Intro f({.width = ancho, .height = alto});
        ASSERT_TRUE(f.Abrir());
        BotonCinematica& b = f.boton();
        auto* sr = f.h.Get<rt::SpriteRenderer>("BotonCinematica");
        EXPECT_FALSE(sr->enabled());

        // Anywhere on the screen: the first tap only shows the button, whole, in the top right corner.
        f.h.TapWorld({-4, -3});
        EXPECT_TRUE(b.mostrando);
        EXPECT_TRUE(sr->enabled());
        EXPECT_FALSE(f.Saliendo());
        EXPECT_EQ(rt::testing::TouchAreaFaults(f.h.engine()), std::vector<std::string>{});
        const rt::Vec2 esquina{f.h.engine().mainCamera()->visibleWidth() * 0.5f, 4.5f};
        EXPECT_LT(rt::Vec2::Distance(b.transform().position().xy(), esquina), 1.6f);
        // Away from the button, while it shows, a tap goes nowhere.
        f.h.TapWorld({-4, -3});
        EXPECT_FALSE(f.Saliendo());

        f.h.StepSeconds(1.1f);
        EXPECT_FALSE(b.mostrando);
        EXPECT_FALSE(sr->enabled());
        // A tap on the button's place once the second is over shows it again; it does not skip.
        f.h.TapWorld(b.transform().position().xy());
        EXPECT_TRUE(b.mostrando);
        EXPECT_FALSE(f.Saliendo());
        f.h.StepSeconds(0.5f);
        f.h.TapWorld(b.transform().position().xy());
        EXPECT_TRUE(f.Saliendo());
        EXPECT_TRUE(f.h.StepUntilScene("Menu", 1));
    }
}

TEST(Cinematica, OpenedWithoutTheGameStateItRunsTheStartUpAndStaysUnseen) {
    GameHarness h;
    h.Load("Cinematica");
    h.Step(2);
    EXPECT_EQ(h.engine().scenes().activeScene(), "company");
    EXPECT_FALSE(DatosJuego::Cinematica());
}

}  // namespace
