#pragma once
// What the memory game deals: the operations by level for stage 2 (A) and for every other stage (B),
// and the fruit and instrument pairs. An operations game draws four operations
// at difficulty step 0 with four different answers, so each asset's ranges hold well over four.

#include <array>

#include "core/AjusteParametrosSO.h"
#include "core/CategoriaSO.h"

namespace rt {
class Assets;
}

namespace tiko {

struct ParametrosMemory {
    // Level 0 plays pairs of pictures; its entry repeats level 1's so that every level has an asset.
    static std::array<AjusteParametrosSO, 3> OperacionesA();  // sums (level 1), differences (level 2)
    static std::array<AjusteParametrosSO, 3> OperacionesB();  // differences (level 1), products (level 2)
    // Four different pictures, each twice.
    static CategoriaSO Frutas(rt::Assets& assets);
    static CategoriaSO Instrumentos(rt::Assets& assets);
};

}  // namespace tiko
