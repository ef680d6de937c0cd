// The counting game's parameter assets: the theme each stage group shows, counting for the youngest
// and small sums and differences above, speeds that index the speed table, and answers that fit the
// nest at every level and difficulty step.

#include <gtest/gtest.h>

#include <string>

#include "games/counting/ParametrosContar.h"
#include "support/GameHarness.h"

namespace {

using Harness = tiko::testing::GameHarness;
using tiko::AjusteParametrosSO;
using tiko::ParametrosContar;
using tiko::Tema;
using tiko::TipoOperacion;

TEST(ParametrosContar, EachGroupShowsItsThemeCountsAtLevelZeroAndKeepsEveryAnswerInTheNest) {
    Harness h{{.registerGameScenes = false}};  // the draws use the game's generator
    struct Grupo {
        const char* nombre;
        std::array<AjusteParametrosSO, 3> niveles;
        Tema tema;
    };
    for (const Grupo& g : {Grupo{"A", ParametrosContar::TematicaA(), Tema::transportes},
                           Grupo{"B", ParametrosContar::TematicaB(), Tema::frutas},
                           Grupo{"C", ParametrosContar::TematicaC(), Tema::animales}}) {
        for (int nivel = 0; nivel < 3; ++nivel) {
            const AjusteParametrosSO& a = g.niveles[static_cast<size_t>(nivel)];
            SCOPED_TRACE(std::string("group ") + g.nombre + ", level " + std::to_string(nivel));
            EXPECT_EQ(a.tema, g.tema);
            if (nivel == 0) {
                EXPECT_EQ(a.tipoOperacion, TipoOperacion::conteo);
            } else {
                EXPECT_TRUE(a.tipoOperacion == TipoOperacion::suma || a.tipoOperacion == TipoOperacion::resta);
            }
            int velocidadAnterior = 0;
            for (int paso = 0; paso < AjusteParametrosSO::kPasos; ++paso) {
                const int v = a.velocidad[static_cast<size_t>(paso)];
                EXPECT_GE(v, velocidadAnterior) << "step " << paso;  // never slower at a harder step
                EXPECT_LE(v, 5) << "step " << paso;
                velocidadAnterior = v;
                // The youngest count what they can (1 to 6); every answer fits the nest's 12 places.
                const int tope = nivel == 0 ? 6 : 12;
                for (int i = 0; i < 300; ++i) {
                    int resultado = -1;
                    std::string texto;
                    a.SortearOperacion(paso, resultado, texto, true, true, true);
                    ASSERT_GE(resultado, 1) << "step " << paso << ": " << texto;
                    ASSERT_LE(resultado, tope) << "step " << paso << ": " << texto;
                }
            }
        }
    }
}

}  // namespace
