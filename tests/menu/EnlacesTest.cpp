// The menu's way out of the game: the publisher's list and the game's page are there only with an
// address, and open only past the grown-ups' gate.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "core/ControlParental.h"
#include "core/DatosJuego.h"
#include "core/Enlaces.h"
#include "platform/Application.h"
#include "platform/Engine.h"

namespace {

using tiko::EstadoMenu;
using tiko::testing::MenuFixture;

TEST(EnlacesMenu, MoreGamesIsThereOnlyWithAnAddressAndOpensOnlyPastTheGate) {
    {
        MenuFixture f;
        ASSERT_TRUE(f.Arrancar(7));
        ASSERT_TRUE(f.h.Tap("BotonConfig"));
        f.Esperar(0.6f);
        EXPECT_EQ(f.h.Find("BotonMasJuegos"), nullptr);
        EXPECT_EQ(f.h.Find("TextoMasJuegos"), nullptr) << "its label goes with it";
        EXPECT_NE(f.h.Find("BotonCreditos"), nullptr);
    }
    MenuFixture f;
    ASSERT_TRUE(f.Arrancar(
        7, [&f] { f.h.engine().application().SetLink(tiko::Enlaces::MasJuegos, "https://example.org/estudio"); }));
    ASSERT_TRUE(f.h.Tap("BotonConfig"));
    f.Esperar(0.6f);
    ASSERT_TRUE(f.h.Tap("BotonMasJuegos"));
    tiko::ControlParental& gate = *tiko::ControlParental::Instance();
    ASSERT_TRUE(gate.Abierta());
    EXPECT_TRUE(f.h.engine().application().openedLinks().empty());
    f.Esperar(0.5f);
    for (char d : std::to_string(gate.PreguntaActual().Resultado()))
        ASSERT_TRUE(f.h.Tap(std::string("TeclaMayores") + d));
    EXPECT_EQ(f.h.engine().application().openedLinks(), std::vector<std::string>{"https://example.org/estudio"});
    EXPECT_EQ(f.menu().estado, EstadoMenu::Configuracion);
}

// The main screen's rating entry: without the game's page it does nothing; with it, it opens the gate,
// and only a right answer opens the page and ends the rating offers. Three wrong answers close the gate
// with nothing opened.
TEST(EnlacesMenu, TheRatingEntryOpensTheGamesPageOnlyPastTheGate) {
    {
        MenuFixture f;
        ASSERT_TRUE(f.Arrancar(7, [] { tiko::DatosJuego::SetOfrecerValorar(true); }));
        EXPECT_FALSE(f.menu().MaquinaEstados("valora"));
        EXPECT_FALSE(tiko::ControlParental::Instance()->Abierta());
        EXPECT_TRUE(tiko::DatosJuego::OfrecerValorar());
    }
    MenuFixture f;
    ASSERT_TRUE(f.Arrancar(7, [&f] {
        tiko::DatosJuego::SetOfrecerValorar(true);
        f.h.engine().application().SetLink(tiko::Enlaces::PaginaJuego, "https://example.org/tiko");
    }));
    const auto& abiertos = f.h.engine().application().openedLinks();
    tiko::ControlParental& gate = *tiko::ControlParental::Instance();
    auto teclear = [&f](int numero) {
        for (char d : std::to_string(numero)) ASSERT_TRUE(f.h.Tap(std::string("TeclaMayores") + d));
    };

    ASSERT_TRUE(f.menu().MaquinaEstados("valora"));
    ASSERT_TRUE(gate.Abierta());
    EXPECT_TRUE(abiertos.empty());
    f.Esperar(0.5f);
    for (int i = 0; i < tiko::ControlParental::kIntentos; ++i) teclear(gate.PreguntaActual().Resultado() + 1);
    EXPECT_FALSE(gate.Abierta());
    EXPECT_TRUE(abiertos.empty());
    EXPECT_TRUE(tiko::DatosJuego::OfrecerValorar());

    f.Esperar(0.5f);
    ASSERT_TRUE(f.menu().MaquinaEstados("valora"));
    f.Esperar(0.5f);
    teclear(gate.PreguntaActual().Resultado());
    EXPECT_EQ(abiertos, std::vector<std::string>{"https://example.org/tiko"});
    EXPECT_FALSE(tiko::DatosJuego::OfrecerValorar());
    EXPECT_EQ(f.menu().estado, EstadoMenu::Principal);
}

}  // namespace
