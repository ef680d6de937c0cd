#pragma once
// The exercise parameters of the counting game, one asset per level (0, 1, 2) for each group of stages:
// A for stage 1 (transport), B for stage 2 (fruit), C for every other stage (animals). Level 0 counts
// birds; the levels above add and take away. Every answer stays within the nest's 12 places, and the
// speed entries index the game's speed table {3, 3.25, 4, 4.5, 5, 7}.

#include <array>

#include "core/AjusteParametrosSO.h"

namespace tiko {

struct ParametrosContar {
    static std::array<AjusteParametrosSO, 3> TematicaA();
    static std::array<AjusteParametrosSO, 3> TematicaB();
    static std::array<AjusteParametrosSO, 3> TematicaC();
};

}  // namespace tiko
