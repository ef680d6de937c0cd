/*
 * Returns the exercise tables as plain data, built anew on each call. Within an asset the six
 * entries of every row belong together by index: entry 0 of the minimum, maximum, speed and
 * balloon rows describes the same step. Values never fall from one step to the next, so a later
 * step is at least as hard. Fields that an asset leaves out keep their defaults, as the operands
 * do for colours.
 */
#include "games/balloons/ParametrosGlobos.h"

namespace tiko {

namespace {

using T = TipoOperacion;

}  // namespace

// The meadow: colours for the youngest, then counting, then sums.
std::array<AjusteParametrosSO, 4> ParametrosGlobos::A() {
    // The position in the array is what tells the assets apart, so they must not be reordered. The
    // counting asset tops out at 9, which is also the number of pictures MuestraContar makes by
    // default; a higher maximum would need more pictures there. The two sums differ in reach: the
    // third asset goes up to 9 + 9 = 18 at the last step, the fourth only to 6 + 5 = 11 and one
    // speed entry slower.
    return {
        AjusteParametrosSO{.tipoOperacion = T::colores,
                           .tema = Tema::animales,
                           .velocidad = {0, 0, 1, 1, 2, 2},
                           .numeroElementos = {3, 3, 4, 4, 5, 6}},
        AjusteParametrosSO{.tipoOperacion = T::conteo,
                           .tema = Tema::animales,
                           .operando1Min = {1, 2, 2, 3, 3, 4},
                           .operando1Max = {4, 5, 6, 7, 8, 9},
                           .velocidad = {1, 1, 2, 2, 3, 3},
                           .numeroElementos = {3, 4, 4, 5, 5, 6}},
        AjusteParametrosSO{.tipoOperacion = T::suma,
                           .tema = Tema::animales,
                           .operando1Min = {1, 1, 2, 2, 3, 3},
                           .operando1Max = {4, 5, 6, 7, 8, 9},
                           .operando2Min = {1, 1, 1, 2, 2, 3},
                           .operando2Max = {3, 4, 5, 6, 7, 9},
                           .velocidad = {1, 2, 2, 3, 3, 4},
                           .numeroElementos = {3, 4, 4, 5, 5, 6}},
        AjusteParametrosSO{.tipoOperacion = T::suma,
                           .tema = Tema::animales,
                           .operando1Min = {1, 1, 1, 2, 2, 2},
                           .operando1Max = {3, 4, 4, 5, 5, 6},
                           .operando2Min = {1, 1, 1, 1, 2, 2},
                           .operando2Max = {2, 3, 4, 4, 5, 5},
                           .velocidad = {1, 1, 2, 2, 3, 3},
                           .numeroElementos = {3, 3, 4, 4, 5, 5}},
    };
}

// The town: counting for the youngest, then sums, then differences.
std::array<AjusteParametrosSO, 4> ParametrosGlobos::B() {
    // In both subtraction assets the smallest first number is above the smallest second one at
    // every step, so each first number has at least one partner that leaves more than 0. At step 0
    // that is 2 against 1. The ranges still overlap, 2 to 6 against 1 to 3 in the third asset, so
    // the table by itself does not rule out a pair such as 2 and 3. Keep the gap between the
    // minimums when changing a row.
    return {
        AjusteParametrosSO{.tipoOperacion = T::conteo,
                           .tema = Tema::transportes,
                           .operando1Min = {1, 1, 2, 2, 3, 3},
                           .operando1Max = {4, 5, 5, 6, 7, 8},
                           .velocidad = {0, 0, 1, 1, 2, 2},
                           .numeroElementos = {3, 3, 4, 4, 5, 5}},
        AjusteParametrosSO{.tipoOperacion = T::suma,
                           .tema = Tema::transportes,
                           .operando1Min = {1, 1, 2, 2, 3, 3},
                           .operando1Max = {3, 4, 5, 6, 7, 8},
                           .operando2Min = {1, 1, 1, 2, 2, 2},
                           .operando2Max = {2, 3, 4, 5, 6, 7},
                           .velocidad = {1, 1, 2, 2, 3, 3},
                           .numeroElementos = {3, 4, 4, 5, 5, 6}},
        AjusteParametrosSO{.tipoOperacion = T::resta,
                           .tema = Tema::transportes,
                           .operando1Min = {2, 3, 4, 5, 6, 7},
                           .operando1Max = {6, 8, 10, 12, 15, 18},
                           .operando2Min = {1, 1, 2, 2, 3, 3},
                           .operando2Max = {3, 4, 5, 6, 8, 9},
                           .velocidad = {1, 2, 2, 3, 3, 4},
                           .numeroElementos = {3, 4, 4, 5, 6, 6}},
        AjusteParametrosSO{.tipoOperacion = T::resta,
                           .tema = Tema::transportes,
                           .operando1Min = {2, 2, 3, 3, 4, 4},
                           .operando1Max = {5, 6, 7, 8, 9, 10},
                           .operando2Min = {1, 1, 1, 1, 2, 2},
                           .operando2Max = {2, 3, 3, 4, 4, 5},
                           .velocidad = {1, 1, 2, 2, 3, 3},
                           .numeroElementos = {3, 4, 4, 5, 5, 6}},
    };
}

// The starry night, the last game: colours again for the youngest, faster and with more balloons, then
// differences, then a sum and a difference at once.
std::array<AjusteParametrosSO, 4> ParametrosGlobos::C() {
    // The combined asset holds its rule through the limits alone: at each step the two smallest
    // first numbers add up to one more than the largest third. Step 0 gives 1 + 1 - 1 = 1 and step
    // 5 gives 3 + 3 - 5 = 1, so raising a third maximum means raising a minimum too. Speed entry 4
    // is the highest used in any of the three tables, which is 1.2, and balloon counts stop at 6,
    // the most that OpcionesRespuesta can fill.
    return {
        AjusteParametrosSO{.tipoOperacion = T::colores,
                           .tema = Tema::animales,
                           .velocidad = {1, 1, 2, 2, 3, 3},
                           .numeroElementos = {4, 4, 5, 5, 6, 6}},
        AjusteParametrosSO{.tipoOperacion = T::resta,
                           .tema = Tema::animales,
                           .operando1Min = {2, 2, 3, 3, 4, 4},
                           .operando1Max = {5, 6, 8, 9, 10, 12},
                           .operando2Min = {1, 1, 1, 2, 2, 2},
                           .operando2Max = {2, 3, 4, 5, 6, 7},
                           .velocidad = {1, 1, 2, 2, 3, 3},
                           .numeroElementos = {3, 4, 4, 5, 5, 6}},
        // The third number stays below the first two together: the answer is never 0.
        AjusteParametrosSO{.tipoOperacion = T::combinadas,
                           .tema = Tema::animales,
                           .operando1Min = {1, 1, 2, 2, 3, 3},
                           .operando1Max = {3, 4, 5, 6, 7, 8},
                           .operando2Min = {1, 1, 1, 2, 2, 3},
                           .operando2Max = {2, 3, 4, 5, 6, 7},
                           .operando3Min = {1, 1, 1, 1, 2, 2},
                           .operando3Max = {1, 1, 2, 3, 4, 5},
                           .velocidad = {1, 2, 2, 3, 3, 4},
                           .numeroElementos = {3, 4, 4, 5, 6, 6}},
        AjusteParametrosSO{.tipoOperacion = T::suma,
                           .tema = Tema::animales,
                           .operando1Min = {2, 2, 3, 3, 4, 4},
                           .operando1Max = {5, 6, 7, 8, 9, 10},
                           .operando2Min = {1, 2, 2, 3, 3, 4},
                           .operando2Max = {4, 5, 6, 7, 8, 9},
                           .velocidad = {1, 1, 2, 2, 3, 3},
                           .numeroElementos = {3, 4, 4, 5, 5, 6}},
    };
}

}  // namespace tiko
