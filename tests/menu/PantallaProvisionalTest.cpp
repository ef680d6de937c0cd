// The stand-in scenes of the games still to come: they say what they are, and their button or the back
// key brings the child back to the menu as a finished game does, on the stages.

#include <gtest/gtest.h>

#include <string>

#include "MenuFixture.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "scenes/GamePlaceholderScene.h"

namespace {

using tiko::EstadoMenu;
using tiko::testing::MenuFixture;

TEST(PantallaProvisional, EachStandInSaysWhatItIsAndGoesBackToItsPlaceInTheMenu) {
    struct Caso {
        const char* escena;
        bool tecla;  // the back key, else the button
        int escenario;
        EstadoMenu vuelta;
    };
    const Caso casos[] = {
        {"Coleccion", false, 4, EstadoMenu::Escenarios},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.escena);
        MenuFixture f({.language = "en"});
        ASSERT_TRUE(f.Arrancar(7));
        f.gm().SetEscenario(c.escenario);
        f.h.Load(c.escena);
        f.h.Step();
        const std::string texto = f.Texto("Texto");
        EXPECT_NE(texto.find("will be here"), std::string::npos) << texto;
        if (c.tecla)
            f.h.PressBack();
        else
            ASSERT_TRUE(f.h.Tap("BotonVolver"));
        f.h.PressBack();  // a second request while leaving changes nothing
        ASSERT_TRUE(f.h.StepUntilScene("Menu", 1.f));
        f.h.Step(2);
        EXPECT_EQ(f.menu().estado, c.vuelta);
        EXPECT_EQ(f.gm().Escenario(), c.escenario);
    }
}

TEST(PantallaProvisional, OpenedStraightFromTheStartItComesBackToTheGamesStage) {
    MenuFixture f;
    ASSERT_TRUE(f.Arrancar(7));
    f.gm().SetEscenario(-1);
    f.gm().OrdenJuego = 7;
    f.h.Load("Coleccion");
    f.h.Step();
    f.h.PressBack();
    ASSERT_TRUE(f.h.StepUntilScene("Menu", 1.f));
    f.h.Step(2);
    EXPECT_EQ(f.gm().Escenario(), 2);
    EXPECT_EQ(f.menu().estado, EstadoMenu::Escenarios);
}

TEST(PantallaProvisional, WithoutGameStateTheStartUpRunsFirst) {
    tiko::testing::GameHarness h;
    h.Load("Coleccion");
    h.Step();
    EXPECT_EQ(h.engine().scenes().activeScene(), "company");
}

}  // namespace
