// The parameter assets of the two games answered on balloons: each step offers the distinct exercises
// the draws look for (two counts at least, four sums or differences at least), every count fits the
// counting display, every answer is a positive number of one or two digits, speeds index their tables
// and never slow down at a harder step, and balloon counts suit each game.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "games/balloons/ParametrosGlobos.h"
#include "games/clock/ParametrosReloj.h"
#include "support/Harness.h"

namespace {

using rt::testing::Harness;
using tiko::AjusteParametrosSO;
using tiko::Tema;
using tiko::TipoOperacion;

struct Juego {
    std::string nombre;
    std::vector<AjusteParametrosSO> assets;
    Tema tema;
    std::set<int> globos;  // balloon counts the game's layout takes
};

template <size_t N>
std::vector<AjusteParametrosSO> Lista(const std::array<AjusteParametrosSO, N>& a) {
    return {a.begin(), a.end()};
}

TEST(ParametrosJuegosDeGlobos, EveryStepOffersEnoughDistinctExercisesThatFitTheGame) {
    Harness h;  // the draws use the game's generator
    const std::set<int> globos{3, 4, 5, 6};
    const std::vector<Juego> juegos{
        {"balloons A", Lista(tiko::ParametrosGlobos::A()), Tema::animales, globos},
        {"balloons B", Lista(tiko::ParametrosGlobos::B()), Tema::transportes, globos},
        {"balloons C", Lista(tiko::ParametrosGlobos::C()), Tema::animales, globos},
        {"clock A", Lista(tiko::ParametrosReloj::A()), Tema::animales, {2, 4}},
        {"clock B", Lista(tiko::ParametrosReloj::B()), Tema::transportes, {2, 4}},
    };
    for (const Juego& j : juegos) {
        for (size_t nivel = 0; nivel < j.assets.size(); ++nivel) {
            const AjusteParametrosSO& a = j.assets[nivel];
            SCOPED_TRACE(j.nombre + ", asset " + std::to_string(nivel));
            EXPECT_EQ(a.tema, j.tema);
            int velocidadAnterior = 0;
            for (int paso = 0; paso < AjusteParametrosSO::kPasos; ++paso) {
                SCOPED_TRACE("step " + std::to_string(paso));
                const auto p = static_cast<size_t>(paso);
                EXPECT_GE(a.velocidad[p], velocidadAnterior);
                EXPECT_LE(a.velocidad[p], 5);
                velocidadAnterior = a.velocidad[p];
                EXPECT_EQ(j.globos.count(a.numeroElementos[p]), 1u) << a.numeroElementos[p];
                if (a.tipoOperacion == TipoOperacion::colores) continue;
                if (a.tipoOperacion == TipoOperacion::conteo) {
                    // Both ends are drawn; the display shows nine pictures at most.
                    EXPECT_GE(a.operando1Min[p], 1);
                    EXPECT_LE(a.operando1Max[p], 9);
                    EXPECT_GE(a.operando1Max[p] - a.operando1Min[p], 1) << "two counts at least";
                    continue;
                }
                std::set<std::string> textos;
                for (int i = 0; i < 400; ++i) {
                    int resultado = 0;
                    std::string texto;
                    a.SortearOperacion(paso, resultado, texto, false, false, true);
                    ASSERT_GE(resultado, 1) << texto;
                    ASSERT_LE(resultado, 20) << texto;  // with the farthest balloon, two digits
                    textos.insert(texto);
                }
                EXPECT_GE(textos.size(), 4u);
            }
        }
    }
}

}  // namespace
