// The numbers on the answer balloons: the answer once, its neighbours at the game's distances, none at
// 0 or below, each number once, and with four balloons or more a far one in the counting games.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "games/balloons/OpcionesRespuesta.h"
#include "support/Harness.h"

namespace {

using rt::testing::Harness;
using tiko::OpcionesRespuesta;

std::vector<int> Numeros(const std::vector<std::string>& textos) {
    std::vector<int> out;
    for (const std::string& t : textos) out.push_back(std::stoi(t));
    return out;
}

TEST(OpcionesRespuesta, TheAnswerShowsOnceAndNoNumberIsZeroOrBelowOrTwice) {
    Harness h;  // the draws use the game's generator
    struct Caso {
        const char* nombre;
        const std::array<int, 6>& distancias;
        bool lejana;
    };
    for (const Caso& c : {Caso{"counting", OpcionesRespuesta::kDistanciasConteo, true},
                          Caso{"operations", OpcionesRespuesta::kDistanciasOperacion, false}}) {
        for (int valor : {1, 2, 3, 5, 6, 10, 11, 12, 25}) {
            for (int cuantos = 1; cuantos <= 6; ++cuantos) {
                SCOPED_TRACE(std::string(c.nombre) + ": " + std::to_string(valor) + " on " + std::to_string(cuantos));
                for (int vez = 0; vez < 40; ++vez) {
                    const std::vector<int> n =
                        Numeros(OpcionesRespuesta::Textos(valor, cuantos, c.distancias, c.lejana, h.engine().random()));
                    ASSERT_EQ(n.size(), static_cast<size_t>(cuantos));
                    EXPECT_EQ(std::count(n.begin(), n.end(), valor), 1);
                    EXPECT_GE(*std::min_element(n.begin(), n.end()), 1);
                    EXPECT_EQ(std::set<int>(n.begin(), n.end()).size(), n.size());
                }
            }
        }
    }
}

TEST(OpcionesRespuesta, SmallDistancesGoEitherWayLargeOnesUpAndTheFourthPlaceIsFarWhenAsked) {
    Harness h;
    rt::Random& azar = h.engine().random();
    // 1 on three balloons: 1 and 2 are not below the answer, so they are always added.
    for (int vez = 0; vez < 30; ++vez) {
        std::vector<int> n = Numeros(OpcionesRespuesta::Textos(1, 3, OpcionesRespuesta::kDistanciasConteo, true, azar));
        std::sort(n.begin(), n.end());
        EXPECT_EQ(n, (std::vector<int>{1, 2, 3}));
    }
    // 6 on six counting balloons: 5 or 7, 4 or 8, 16 become 15 to 17 at the fourth place, 2 or 10, 1 or 11.
    std::set<int> vistos;
    for (int vez = 0; vez < 200; ++vez)
        for (int x : Numeros(OpcionesRespuesta::Textos(6, 6, OpcionesRespuesta::kDistanciasConteo, true, azar)))
            vistos.insert(x);
    EXPECT_EQ(vistos, (std::set<int>{1, 2, 4, 5, 6, 7, 8, 10, 11, 15, 16, 17}));
    // Without the far place the distances are the game's own, and the order of the balloons is drawn.
    vistos.clear();
    std::set<std::string> primeros;
    for (int vez = 0; vez < 200; ++vez) {
        const auto t = OpcionesRespuesta::Textos(6, 6, OpcionesRespuesta::kDistanciasOperacion, false, azar);
        primeros.insert(t.front());
        for (int x : Numeros(t)) vistos.insert(x);
    }
    EXPECT_EQ(vistos, (std::set<int>{1, 4, 5, 6, 7, 8, 11, 16, 17}));
    EXPECT_EQ(primeros.size(), 9u);
}

}  // namespace
