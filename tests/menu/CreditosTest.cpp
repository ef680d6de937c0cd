// The credits, reached from the settings of the main screen: who made the game and every library it is
// built with, with its licence; the way back, by the home button or the back key, to the main screen.

#include <gtest/gtest.h>

#include <string>

#include "MenuFixture.h"
#include "core/Cadena.h"
#include "menu/CreditosManager.h"
#include "platform/Analytics.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "support/LabelInk.h"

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

// The panel's words keep to their places in every language, as drawn: the title in its band, the rest on
// the plate, none running into another or into the libraries' list. Chinese ran over the band's edge and
// into the studio's name.
TEST(Creditos, ThePanelsWordsKeepToTheirPlacesInEveryLanguage) {
    MenuFixture f({.width = 1024, .height = 768});
    ASSERT_TRUE(f.Arrancar(7));
    f.h.Load("creditos");
    f.h.StepSeconds(2.f);
    rt::Engine& e = f.h.engine();
    const rt::SpriteRenderer& panel =
        *f.h.Get<rt::TextMesh>("Titulo")->transform().parent()->gameObject().GetComponent<rt::SpriteRenderer>();
    // Top to bottom down the plate: the translated lines, and the libraries' list at its corners.
    const char* columna[] = {"Equipo",      "Estudio",   "ConBibliotecas", "Biblioteca0",
                             "Biblioteca6", "Licencia5", "Licencia10",     "Gracias"};
    for (const char* idioma : tiko::Cadena::Idiomas) {
        f.Traducir(idioma);
        // menu_panel_credits, 1040 x 800: the band down to y 120 (its edge drawn 6 wide, where the title's
        // outline may lie), the plate within its edge from y 140.5 to 763.5 and x 32.5 to 1007.5.
        rt::testing::ExpectInkWithin(rt::testing::LabelInk(e, *f.h.Get<rt::TextMesh>("Titulo")),
                                     rt::testing::PicturePart(f.h, panel, 1040, 800, 5, 5, 1035, 123),
                                     std::string(idioma) + " Titulo");
        const rt::testing::ScreenBox placa =
            rt::testing::PicturePart(f.h, panel, 1040, 800, 32.5f, 140.5f, 1007.5f, 763.5f);
        std::vector<std::pair<std::string, rt::testing::InkBox>> vistas;
        for (const char* etiqueta : columna) {
            const rt::testing::InkBox t = rt::testing::LabelInk(e, *f.h.Get<rt::TextMesh>(etiqueta));
            rt::testing::ExpectInkWithin(t, placa, std::string(idioma) + " " + etiqueta);
            for (const auto& [otra, o] : vistas)
                EXPECT_TRUE(rt::testing::InkApart(t, o)) << idioma << " " << etiqueta << " runs into " << otra;
            vistas.emplace_back(etiqueta, t);
        }
    }
}

}  // namespace
