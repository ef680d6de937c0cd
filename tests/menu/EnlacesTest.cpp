// The menu's way out of the game: the publisher's list is there only with an address, and opens only
// past the grown-ups' gate.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "core/ControlParental.h"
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

}  // namespace
