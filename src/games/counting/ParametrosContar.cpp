#include "games/counting/ParametrosContar.h"

namespace tiko {

namespace {

using Pasos = std::array<int, AjusteParametrosSO::kPasos>;

struct Rangos {
    Pasos min1{}, max1{}, min2{}, max2{}, min3{}, max3{};
};

AjusteParametrosSO Asset(TipoOperacion tipo, Tema tema, const Rangos& r, const Pasos& velocidad) {
    AjusteParametrosSO a;
    a.tipoOperacion = tipo;
    a.tema = tema;
    a.operando1Min = r.min1;
    a.operando1Max = r.max1;
    a.operando2Min = r.min2;
    a.operando2Max = r.max2;
    a.operando3Min = r.min3;
    a.operando3Max = r.max3;
    a.velocidad = velocidad;
    return a;
}

// Counting: the upper bound is excluded, so the youngest count from 1 to 6 at most.
AjusteParametrosSO Conteo(Tema tema, const Pasos& desde, const Pasos& hasta) {
    Rangos r;
    r.min1 = desde;
    r.max1 = hasta;
    return Asset(TipoOperacion::conteo, tema, r, {0, 0, 1, 1, 2, 2});
}

// Small sums: a + b, the second number capped so the total stays within 12.
AjusteParametrosSO Suma(Tema tema, const Pasos& min1, const Pasos& max1, const Pasos& min2, const Pasos& max2,
                        const Pasos& velocidad) {
    Rangos r;
    r.min1 = min1;
    r.max1 = max1;
    r.min2 = min2;
    r.max2 = max2;
    return Asset(TipoOperacion::suma, tema, r, velocidad);
}

// Small differences: m - b with m up to max1 (never above 12) and an answer of at least 1.
AjusteParametrosSO Resta(Tema tema, const Pasos& min1, const Pasos& max1, const Pasos& min2, const Pasos& max2,
                         const Pasos& velocidad) {
    Rangos r;
    r.min1 = min1;
    r.max1 = max1;
    r.min2 = min2;
    r.max2 = max2;
    return Asset(TipoOperacion::resta, tema, r, velocidad);
}

}  // namespace

std::array<AjusteParametrosSO, 3> ParametrosContar::TematicaC() {
    return {
        Conteo(Tema::animales, {1, 1, 2, 2, 3, 3}, {4, 5, 6, 7, 7, 7}),
        Suma(Tema::animales, {1, 1, 1, 2, 2, 3}, {2, 3, 4, 4, 5, 6}, {1, 1, 1, 1, 2, 2}, {1, 2, 3, 4, 4, 5},
             {1, 1, 2, 2, 3, 4}),
        Resta(Tema::animales, {3, 4, 5, 6, 7, 8}, {5, 6, 8, 9, 11, 12}, {1, 1, 1, 2, 2, 3}, {2, 3, 4, 5, 6, 7},
              {2, 2, 3, 3, 4, 5}),
    };
}

std::array<AjusteParametrosSO, 3> ParametrosContar::TematicaA() {
    return {
        Conteo(Tema::transportes, {1, 2, 2, 3, 3, 4}, {5, 5, 6, 7, 7, 7}),
        Resta(Tema::transportes, {2, 3, 4, 4, 5, 6}, {4, 5, 6, 7, 8, 9}, {1, 1, 1, 1, 2, 2}, {1, 2, 3, 3, 4, 5},
              {1, 1, 2, 2, 3, 4}),
        Suma(Tema::transportes, {2, 2, 3, 3, 4, 5}, {4, 5, 6, 7, 8, 9}, {1, 2, 2, 3, 3, 3}, {3, 4, 5, 6, 7, 8},
             {2, 2, 3, 3, 4, 5}),
    };
}

std::array<AjusteParametrosSO, 3> ParametrosContar::TematicaB() {
    return {
        Conteo(Tema::frutas, {2, 2, 3, 3, 4, 4}, {5, 6, 6, 7, 7, 7}),
        Suma(Tema::frutas, {1, 2, 2, 3, 3, 4}, {3, 4, 5, 5, 6, 7}, {1, 1, 2, 2, 3, 3}, {2, 3, 3, 4, 5, 5},
             {1, 1, 2, 2, 3, 4}),
        Resta(Tema::frutas, {4, 5, 6, 7, 8, 9}, {7, 8, 9, 10, 11, 12}, {1, 2, 2, 3, 3, 4}, {3, 4, 5, 6, 7, 8},
              {2, 2, 3, 3, 4, 5}),
    };
}

}  // namespace tiko
