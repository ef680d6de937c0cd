// The credits, reached from the settings of the main screen: who made the game and every library it is
// built with, with its licence; the way back, by the home button or the back key, to the main screen.

#include <gtest/gtest.h>

#include <string>

#include "MenuFixture.h"
#include "menu/CreditosManager.h"
#include "platform/Analytics.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"

namespace {

using tiko::EstadoMenu;
using tiko::testing::MenuFixture;

TEST(Creditos, FromTheSettingsAndBackToTheMainScreenByTheButtonOrTheKey) {
    for (const bool tecla : {false, true}) {
        SCOPED_TRACE(tecla ? "back key" : "home button");
        MenuFixture f({.language = "en"});
        ASSERT_TRUE(f.Arrancar(7));
        f.Esperar();
        ASSERT_TRUE(f.h.Tap("BotonConfig"));
        f.Esperar(0.6f);
        ASSERT_TRUE(f.h.Tap("BotonCreditos"));
        ASSERT_TRUE(f.h.StepUntilScene("creditos", 2));
        f.h.Step();
        EXPECT_EQ(f.Texto("Equipo"), "Made with love by the Tiko team");
        EXPECT_EQ(f.Texto("Estudio"), "Bosque Claro");
        struct Biblioteca {
            const char* nombre;
            const char* licencia;
        };
        for (const Biblioteca b :
             {Biblioteca{"SDL2", "zlib License"}, Biblioteca{"SDL2_image", "zlib License"},
              Biblioteca{"SDL2_ttf", "zlib License"}, Biblioteca{"SDL2_mixer", "zlib License"},
              Biblioteca{"fontconfig", "MIT-style License"}, Biblioteca{"FreeType", "FreeType License (FTL)"},
              Biblioteca{"pugixml", "MIT License"}, Biblioteca{"SQLite", "Public Domain"},
              Biblioteca{"OpenSSL libcrypto", "Apache License 2.0"},
              Biblioteca{"DejaVu Sans", "Bitstream Vera License"},
              Biblioteca{"Noto Sans CJK", "SIL Open Font License 1.1"}}) {
            bool visto = false;
            for (int i = 0; i < 11; ++i) {
                const std::string n = std::to_string(i);
                visto |= f.Texto("Biblioteca" + n) == b.nombre && f.Texto("Licencia" + n) == b.licencia;
            }
            EXPECT_TRUE(visto) << b.nombre;
        }

        f.h.StepSeconds(2);
        if (tecla)
            f.h.PressBack();
        else
            ASSERT_TRUE(f.h.Tap("BotonVolver"));
        ASSERT_TRUE(tiko::CreditosManager::Instance()->Saliendo());
        f.h.PressBack();  // ignored while leaving
        f.h.StepSeconds(1.3f);
        EXPECT_EQ(f.h.engine().scenes().activeScene(), "creditos") << "the exit plays for 1.5 s";
        ASSERT_TRUE(f.h.StepUntilScene("Menu", 0.4f));
        f.h.Step(2);
        EXPECT_EQ(f.menu().estado, EstadoMenu::Principal);
        f.h.StepSeconds(2);
        int menus = 0;
        for (const auto& ev : f.h.engine().analytics().events()) menus += ev.name == "MenuCargado";
        EXPECT_EQ(menus, 2) << "the menu once at the start and once on coming back";
    }
}

TEST(Creditos, OpenedWithoutTheGameStateTheStartUpRunsFirst) {
    tiko::testing::GameHarness h;
    h.Load("creditos");
    h.Step(2);
    EXPECT_EQ(h.engine().scenes().activeScene(), "company");
}

}  // namespace
