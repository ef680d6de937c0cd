/*
 * Draws arithmetic exercises from the operand ranges of one difficulty step, and gives the sign
 * and a sample text for each kind. SortearOperacion picks the step's ranges, draws a first
 * operand, bounds the later draws by it where the kind needs that, and builds text and answer from
 * the same numbers. The numbers come from the current engine's generator, so an engine must exist
 * before the call.
 */
#include "core/AjusteParametrosSO.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Random.h"

namespace tiko {

namespace {

// A whole number from `desde` to `hasta`, both included (the generator's upper bound is excluded).
int Numero(rt::Random& random, int desde, int hasta) {
    // Adding 1 lets `hasta` itself be drawn: from 1 to 3 becomes Range(1, 4), which can give 1, 2
    // or 3.
    return random.Range(desde, hasta + 1);
}

}  // namespace

std::string AjusteParametrosSO::SimboloOperacion() const {
    switch (tipoOperacion) {
        case TipoOperacion::conteo:
            return "...";
        case TipoOperacion::suma:
            return "+";
        case TipoOperacion::resta:
            return "-";
        case TipoOperacion::multiplicacion:
            return "x";
        case TipoOperacion::division:
            return ":";
        case TipoOperacion::combinadas:
            return "+-";
        case TipoOperacion::colores:
            return " ";
    }
    return " ";
}

// These texts are fixed; they take no account of the operand ranges.
std::string AjusteParametrosSO::OperacionEjemplo() const {
    switch (tipoOperacion) {
        case TipoOperacion::conteo:
            return "3 ";
        case TipoOperacion::suma:
            return "2 + 1 =";
        case TipoOperacion::resta:
            return "4 - 1 =";
        case TipoOperacion::multiplicacion:
            return "3 x 1 =";
        case TipoOperacion::division:
            return "9 : 3 =";
        case TipoOperacion::combinadas:
            return "2+4-3 =";
        case TipoOperacion::colores:
            return " ";
    }
    return " ";
}

void AjusteParametrosSO::SortearOperacion(int dificultad, int& resultado, std::string& operacion, bool limitar,
                                          bool signoIgual, bool espacios) const {
    // Games clamp their step before asking; clamping again here keeps a stray step inside the arrays.
    const size_t s = static_cast<size_t>(std::clamp(dificultad, 0, kPasos - 1));
    const int min1 = operando1Min[s], max1 = operando1Max[s];
    const int min2 = operando2Min[s], max2 = operando2Max[s];
    const int min3 = operando3Min[s], max3 = operando3Max[s];
    rt::Random& random = rt::Engine::Current()->random();
    auto signo = [espacios](const char* simbolo) {
        return espacios ? std::string(" ") + simbolo + " " : std::string(simbolo);
    };

    operacion = " ";
    resultado = 0;
    if (tipoOperacion == TipoOperacion::conteo) {
        // The count's upper bound is excluded, unlike every other draw here.
        resultado = random.Range(min1, max1);
        operacion = std::to_string(resultado) + " ";
        return;
    }

    const int a = Numero(random, min1, max1);
    switch (tipoOperacion) {
        case TipoOperacion::suma: {
            // With a = 9 and max2 = 10 the second number stops at 12 - 9 = 3, so the sum is at
            // most 12.
            const int tope = limitar ? std::min(max2, kLimite - a) : max2;
            const int b = Numero(random, min2, tope);
            operacion = std::to_string(a) + signo("+") + std::to_string(b);
            resultado = a + b;
            break;
        }
        case TipoOperacion::resta: {
            const int b = Numero(random, min2, max2);
            // The first draw never appears in the text; it only caps the minuend. Starting at b +
            // 1 keeps the answer at 1 or more. With a = 2, b = 4 and max1 = 20, m runs from 5 to
            // 14.
            const int tope = limitar ? std::min(max1, a + kLimite) : max1;
            const int m = Numero(random, b + 1, tope);
            operacion = std::to_string(m) + signo("-") + std::to_string(b);
            resultado = m - b;
            break;
        }
        case TipoOperacion::multiplicacion: {
            // Testing a > 0 avoids dividing by zero. With a = 5 the whole division 12 / 5 gives 2,
            // so the product is at most 10.
            const int tope = limitar && a > 0 ? std::min(max2, kLimite / a) : max2;
            const int b = Numero(random, min2, tope);
            operacion = std::to_string(a) + signo("x") + std::to_string(b);
            resultado = a * b;
            break;
        }
        case TipoOperacion::division: {
            // The draw is the quotient, so the cap applies to the answer. Building the dividend as
            // a * b keeps the division exact: a = 3 and b = 4 read "12 : 3".
            const int tope = limitar ? std::min(max2, kLimite) : max2;
            const int b = Numero(random, min2, tope);
            operacion = std::to_string(a * b) + signo(":") + std::to_string(a);
            resultado = b;
            break;
        }
        case TipoOperacion::combinadas: {
            const int b = Numero(random, min2, max2);
            const int t = a + b;
            // The lower bound keeps the answer from passing 12, the upper one from going below 0.
            // With a = 9 and b = 8, c is at least 5 and at most 17.
            const int desde = limitar ? std::max(min3, t - kLimite) : min3;
            const int hasta = std::min(max3, t);
            const int c = Numero(random, desde, hasta);
            // Three numbers read better packed together, whatever `espacios` says.
            operacion = std::to_string(a) + "+" + std::to_string(b) + "-" + std::to_string(c);
            resultado = t - c;
            break;
        }
        case TipoOperacion::colores:
        case TipoOperacion::conteo:
            break;
    }
    if (signoIgual) operacion += " =";
}

}  // namespace tiko
