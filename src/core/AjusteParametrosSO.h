#pragma once
// The exercise parameters of one game at one stage and level: what kind of exercise, which pictures,
// and for each of the six difficulty steps the operand ranges, a speed and a number of elements.

#include <array>
#include <string>

#include "core/Tema.h"
#include "core/TipoOperacion.h"

namespace tiko {

class AjusteParametrosSO {
  public:
    static constexpr int kPasos = 6;  // difficulty steps 0..5
    // With `limitar`, answers (and the minuend of a difference relative to its first draw) stay within this.
    static constexpr int kLimite = 12;

    TipoOperacion tipoOperacion = TipoOperacion::conteo;
    Tema tema = Tema::animales;
    std::array<int, kPasos> operando1Min{}, operando1Max{};
    std::array<int, kPasos> operando2Min{}, operando2Max{};
    std::array<int, kPasos> operando3Min{}, operando3Max{};  // mixed exercises only
    std::array<int, kPasos> velocidad{};
    std::array<int, kPasos> numeroElementos{};

    // "+", "-", "x", ":" ... by kind of exercise.
    std::string SimboloOperacion() const;
    // A sample exercise of this kind ("2 + 1 =").
    std::string OperacionEjemplo() const;

    // Draws one exercise for difficulty step `dificultad` (clamped to 0..5): the text the child reads and
    // the number that answers it. `limitar` keeps answers within 12, `signoIgual` appends " =",
    // `espacios` puts blanks around the sign (mixed exercises never have them).
    void SortearOperacion(int dificultad, int& resultado, std::string& operacion, bool limitar, bool signoIgual = true,
                          bool espacios = true) const;
};

}  // namespace tiko
