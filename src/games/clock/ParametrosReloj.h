#pragma once
// The clock game's exercise parameters, one asset per level (0, 1, 2): A for the clock (the meadow),
// B for the metronome (every other stage). The youngest count pictures; the older add and take away.
// The speed entries index the clock's start points {0.1 ... 0.6} (a later start leaves less time); the
// element counts are the answer balloons, two or four (they stand in a row whose first two places are
// its middle). Every asset offers at least four different exercises at every step, and every count fits
// the counting display.

#include <array>

#include "core/AjusteParametrosSO.h"

namespace tiko {

struct ParametrosReloj {
    static std::array<AjusteParametrosSO, 3> A();
    static std::array<AjusteParametrosSO, 3> B();
};

}  // namespace tiko
