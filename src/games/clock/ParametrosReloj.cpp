/*
 * Returns the clock game's exercise tables as plain data, with six steps per row read together by
 * index. No row ever falls from one step to the next.
 */
#include "games/clock/ParametrosReloj.h"

namespace tiko {

namespace {

using T = TipoOperacion;

}  // namespace

// The clock: counting for the youngest, then sums, then differences.
std::array<AjusteParametrosSO, 3> ParametrosReloj::A() {
    // Balloon counts jump straight from two to four: at step 3 for counting and step 1 for sums,
    // while subtraction has four throughout. Sums reach 7 + 5 = 12. For subtraction the smallest
    // first number stays above the smallest second one, 2 against 1 at step 0 and 7 against 3 at
    // step 5, so each first number has a partner leaving more than 0.
    return {
        AjusteParametrosSO{.tipoOperacion = T::conteo,
                           .tema = Tema::animales,
                           .operando1Min = {1, 1, 2, 2, 3, 3},
                           .operando1Max = {3, 4, 5, 5, 6, 7},
                           .velocidad = {0, 0, 1, 1, 2, 2},
                           .numeroElementos = {2, 2, 2, 4, 4, 4}},
        AjusteParametrosSO{.tipoOperacion = T::suma,
                           .tema = Tema::animales,
                           .operando1Min = {1, 1, 1, 2, 2, 3},
                           .operando1Max = {3, 4, 5, 5, 6, 7},
                           .operando2Min = {1, 1, 1, 1, 2, 2},
                           .operando2Max = {2, 3, 3, 4, 4, 5},
                           .velocidad = {0, 1, 1, 2, 2, 3},
                           .numeroElementos = {2, 4, 4, 4, 4, 4}},
        AjusteParametrosSO{.tipoOperacion = T::resta,
                           .tema = Tema::animales,
                           .operando1Min = {2, 3, 4, 5, 6, 7},
                           .operando1Max = {6, 8, 10, 12, 14, 16},
                           .operando2Min = {1, 1, 2, 2, 3, 3},
                           .operando2Max = {3, 4, 5, 6, 7, 8},
                           .velocidad = {1, 1, 2, 2, 3, 4},
                           .numeroElementos = {4, 4, 4, 4, 4, 4}},
    };
}

// The metronome: the same ladder with vehicles, a little further at each level.
std::array<AjusteParametrosSO, 3> ParametrosReloj::B() {
    // Counting goes up to 8 and sums to 9 + 8 = 17, against 7 and 12 in the other set. In the
    // combined asset the two first minimums exceed the third maximum by exactly one at every step,
    // as in 2 + 2 - 3 = 1 at step 3, so there is no slack: a higher third maximum needs a higher
    // minimum beside it. Speed entry 4 is the highest used in either set.
    return {
        AjusteParametrosSO{.tipoOperacion = T::conteo,
                           .tema = Tema::transportes,
                           .operando1Min = {1, 2, 2, 3, 3, 4},
                           .operando1Max = {4, 5, 6, 6, 7, 8},
                           .velocidad = {0, 0, 1, 1, 2, 2},
                           .numeroElementos = {2, 2, 4, 4, 4, 4}},
        AjusteParametrosSO{.tipoOperacion = T::suma,
                           .tema = Tema::transportes,
                           .operando1Min = {1, 2, 2, 3, 3, 4},
                           .operando1Max = {4, 5, 6, 7, 8, 9},
                           .operando2Min = {1, 1, 2, 2, 3, 3},
                           .operando2Max = {3, 4, 5, 6, 7, 8},
                           .velocidad = {0, 1, 1, 2, 2, 3},
                           .numeroElementos = {4, 4, 4, 4, 4, 4}},
        // The third number stays below the first two together: the answer is never 0.
        AjusteParametrosSO{.tipoOperacion = T::combinadas,
                           .tema = Tema::transportes,
                           .operando1Min = {1, 1, 2, 2, 3, 3},
                           .operando1Max = {3, 4, 5, 6, 7, 8},
                           .operando2Min = {1, 1, 1, 2, 2, 3},
                           .operando2Max = {2, 3, 4, 5, 6, 7},
                           .operando3Min = {1, 1, 1, 1, 2, 2},
                           .operando3Max = {1, 1, 2, 3, 4, 5},
                           .velocidad = {1, 1, 2, 2, 3, 4},
                           .numeroElementos = {4, 4, 4, 4, 4, 4}},
    };
}

}  // namespace tiko
