#pragma once
// The numbers offered on the answer balloons of the balloon and clock games: the answer and numbers at
// fixed distances from it, on the balloons in a random order. A distance smaller than the answer goes
// either way at random, a larger one is always added, so no balloon shows 0 or less; the distances all
// differ, so exactly one balloon shows the answer.

#include <array>
#include <string>
#include <vector>

namespace rt {
class Random;
}

namespace tiko {

class OpcionesRespuesta {
  public:
    static constexpr std::array<int, 6> kDistanciasConteo{0, 1, 2, 10, 4, 5};
    static constexpr std::array<int, 6> kDistanciasOperacion{0, 1, 10, 5, 11, 2};

    // The text of each of `cuantos` balloons (at most six). With `cuartaLejana` and four balloons or
    // more, the fourth place of the order shows the answer + 9 to 11 instead.
    static std::vector<std::string> Textos(int valor, int cuantos, const std::array<int, 6>& distancias,
                                           bool cuartaLejana, rt::Random& azar);
};

}  // namespace tiko
