// The shape puzzle and the turning tiles as a child reaches them: on the menu's stages, the game button
// that opens each one (once the games before it are won), the game with the theme and stage of that
// button, won by the built-in player, and the stage again with the stars it gave.

#include <gtest/gtest.h>

#include <string>

#include "core/DatosJuego.h"
#include "games/shape_puzzle/PuzzleManager.h"
#include "games/turning_tiles/DidacticoManager.h"
#include "menu/MenuFixture.h"
#include "platform/SceneManager.h"
#include "platform/SpriteRenderer.h"

namespace {

using tiko::DatosJuego;
using tiko::testing::MenuFixture;

TEST(RutaMenuPuzzle, EachGameButtonOpensItsGameWhichTheBuiltInPlayerWinsAndTheStageCountsItsStars) {
    struct Caso {
        int orden, escenario;
        const char* escena;
        const char* primera;  // the first picture the game deals (the stage's set, or the theme's model)
    };
    for (const Caso& c : {Caso{4, 1, "Puzzle", "transport_car"}, Caso{8, 2, "Puzzle", "fruit_apple"},
                          Caso{12, 4, "Puzzle", "puzzle_shape_circle"}, Caso{9, 3, "Rompecabezas", ""},
                          Caso{13, 4, "Rompecabezas", ""}}) {
        SCOPED_TRACE(c.orden);
        MenuFixture f({.autoplay = true});
        ASSERT_TRUE(f.Arrancar(7, [&] {
            for (int o = 0; o < c.orden; ++o) DatosJuego::SetJugado(o);
        }));
        f.gm().SetEscenario(c.escenario);
        f.h.Load("Menu");
        f.Esperar();
        const int antes = f.gm().Estrellas();
        ASSERT_TRUE(f.h.Tap("BotonJuego" + std::to_string(c.orden)));
        ASSERT_TRUE(f.h.StepUntilScene(c.escena, 3));
        f.h.Step(2);
        if (auto* p = tiko::PuzzleManager::Instance()) {
            EXPECT_EQ(p->EtapaJuego(), c.escenario);
            EXPECT_EQ(p->SpriteElementos()[0]->name(), c.primera);
        }
        if (auto* d = tiko::DidacticoManager::Instance()) {
            const auto& tema = f.gm().Categorias[static_cast<size_t>(f.gm().Tematica())];
            bool delTema = false;
            for (const auto& v : tema.Variantes) delTema |= v.Imagen == d->Modelo->sprite;
            EXPECT_TRUE(delTema) << "the model comes from the button's theme";
        }
        ASSERT_TRUE(f.h.StepUntil([&] { return DatosJuego::GetJugado(c.orden) == 1; }, 60));
        f.h.StepSeconds(4.f);  // the closing wave and the victory panel
        const int ganadas = f.gm().Estrellas() - antes;
        EXPECT_GE(ganadas, 1);
        EXPECT_LE(ganadas, 10);
        ASSERT_TRUE(f.h.Tap("BotonVictoria"));
        ASSERT_TRUE(f.h.StepUntilScene("Menu", 3));
        f.h.StepSeconds(5.f);
        EXPECT_EQ(f.gm().Escenario(), c.escenario);
        EXPECT_EQ(f.gm().EstrellasEntregadas, f.gm().Estrellas()) << "the stars flew to the frame";
    }
}

}  // namespace
