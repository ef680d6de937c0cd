// The intro story leaves for the menu exactly once: at its end, on the back key, or by the skip button's
// two taps within a second; the main screen's settings play it again. (That a fresh installation sees it
// once is the start-up's test.)

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "core/DatosJuego.h"
#include "menu/BotonCinematica.h"
#include "menu/CinematicaManager.h"
#include "platform/Analytics.h"
#include "platform/AudioSystem.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/SpriteRenderer.h"
#include "platform/Transform.h"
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

// The story again, from the main screen's settings: it plays from its start and leads back to the main
// screen.
TEST(Cinematica, TheSettingsPlayTheStoryAgainAndItLeadsBackToTheMainScreen) {
    tiko::testing::MenuFixture f;
    ASSERT_TRUE(f.Arrancar(7));
    f.Esperar();
    ASSERT_TRUE(f.h.Tap("BotonConfig"));
    f.Esperar(0.6f);
    ASSERT_TRUE(f.h.Tap("BotonHistoria"));
    ASSERT_TRUE(f.h.StepUntilScene("Cinematica", 2));
    f.h.Step();
    ASSERT_NE(CinematicaManager::Instance(), nullptr);
    EXPECT_FALSE(CinematicaManager::Instance()->Saliendo());
    f.h.StepSeconds(1);
    f.h.PressBack();
    ASSERT_TRUE(f.h.StepUntilScene("Menu", 3));
    f.Esperar();
    EXPECT_EQ(f.menu().estado, tiko::EstadoMenu::Principal);
    EXPECT_FLOAT_EQ(f.CamaraX(), tiko::MenuManager::kPosicionPrincipal);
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

// The story as a child watches it, through what moves on screen and what is heard: the friends parade
// at recess and stop still when the cousins bound in, the cousins jump, the whistle blows at the start
// and the end of recess, and the menu follows.
TEST(Cinematica, TheStoryPlaysOutAndRunsIntoTheMenu) {
    Intro f;
    ASSERT_TRUE(f.Abrir());
    auto x = [&](const char* nombre) { return f.h.Find(nombre)->transform().position().x; };
    auto y = [&](const char* nombre) { return f.h.Find(nombre)->transform().position().y; };
    auto silbatos = [&] {
        int n = 0;
        for (const auto& s : f.h.engine().audio().oneShots()) n += s.clip == "Silbato";
        return n;
    };
    const float abajo = -f.h.engine().mainCamera()->visibleHeight() * 0.5f;
    auto durante = [&](float segundos, auto&& medir) {
        const float antes = medir();
        f.h.StepSeconds(segundos);
        return medir() - antes;
    };

    f.h.StepSeconds(1.5f);
    EXPECT_GT(durante(0.5f, [&] { return x("TikoColegio"); }), 0.5f) << "Tiko walks to school";
    EXPECT_LT(y("leonMenu"), abajo - 1) << "the friends are not out yet";
    EXPECT_EQ(silbatos(), 0);

    f.h.StepSeconds(6.f);  // 8 s: recess
    EXPECT_EQ(silbatos(), 1);
    EXPECT_GT(y("leonMenu"), abajo);
    for (const char* amigo : {"leonMenu", "perroMenu", "cerdoMenu", "avionMenu", "gatoMenu", "cocheMenu"})
        EXPECT_LT(durante(0.2f, [&] { return x(amigo); }), -0.2f) << amigo << " parades";

    f.h.StepSeconds(6.f);  // 14.6 s: the cousins are here
    EXPECT_FLOAT_EQ(durante(0.5f, [&] { return x("leonMenu"); }), 0) << "the friends stand still";
    for (const char* primo : {"RayPrimo", "LeoPrimo", "DanPrimo"}) {
        float bajo = 1e9f, alto = -1e9f;
        for (int i = 0; i < 40; ++i) {
            f.h.Step();
            const float h = f.h.Find(primo)->transform().Find("Dibujo")->position().y;
            bajo = std::min(bajo, h), alto = std::max(alto, h);
        }
        EXPECT_GT(alto - bajo, 0.3f) << primo << " jumps";
    }

    f.h.StepSeconds(8.f);  // 24 s: all play together
    EXPECT_LT(durante(0.2f, [&] { return x("leonMenu"); }), 0) << "the friends parade again";
    EXPECT_EQ(silbatos(), 2);
    ASSERT_TRUE(f.h.StepUntilScene("Menu", 3));
    f.h.Step(2);
    EXPECT_EQ(f.MenusCargados(), 1);
}

TEST(Cinematica, OpenedWithoutTheGameStateItRunsTheStartUpAndStaysUnseen) {
    GameHarness h;
    h.Load("Cinematica");
    h.Step(2);
    EXPECT_EQ(h.engine().scenes().activeScene(), "company");
    EXPECT_FALSE(DatosJuego::Cinematica());
}

}  // namespace
