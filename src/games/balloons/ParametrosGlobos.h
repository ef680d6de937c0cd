#pragma once
// The balloon game's exercise parameters: for each stage that hosts the game (A the meadow, B the town,
// C the starry night) one asset per level (0, 1, 2) and a fourth for children aged exactly 7, who are
// between the two upper levels. The youngest pop colours and count; the older add, take away and, on
// the last stage, do both at once. The speed entries index the rising speeds {0.4, 0.5, 0.8, 1, 1.2,
// 1.6}; the element counts are the balloons in play (3 to 6). Every asset offers at least four different
// exercises at every step, and every count fits the counting display.

#include <array>

#include "core/AjusteParametrosSO.h"

namespace tiko {

struct ParametrosGlobos {
    static std::array<AjusteParametrosSO, 4> A();
    static std::array<AjusteParametrosSO, 4> B();
    static std::array<AjusteParametrosSO, 4> C();
};

}  // namespace tiko
