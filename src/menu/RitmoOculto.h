#pragma once
// The hidden tap rhythm of an animated element of the menu, for the grown-ups who test the game: taps
// are grouped by their gaps (under 0.4 s continues a group, over 0.4 s and up to 5 s starts the next),
// and a first single tap after a pause of over 5 s followed by groups of kGrupos' lengths, in order,
// adds 1000 stars after the fourth group and closes the game after the fifth. A tap that does not fit
// starts the sequence again.

#include <array>

namespace tiko {

class RitmoOculto {
  public:
    static constexpr std::array<int, 5> kGrupos{1, 3, 5, 7, 9};
    static constexpr float kHueco = 0.4f;  // seconds between taps of one group (strictly less)
    static constexpr float kPausa = 5.f;   // a longer pause makes the tap a first group by itself
    static constexpr int kPremio = 1000;   // stars after the fourth group

    enum class Resultado { Nada, Estrellas, Cerrar };

    // One tap at `ahora` (seconds since the scene was loaded).
    Resultado Toque(float ahora);

    // The counters, as they stand: the group length now expected, the taps of it so far, the time of the
    // previous tap and the gap before the current one.
    int a = kGrupos[0];
    int b = 0;
    float c = 0;
    float d = 0;

  private:
    int _grupo = 0;  // index in kGrupos of the group now expected
};

}  // namespace tiko
