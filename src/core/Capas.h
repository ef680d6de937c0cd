#pragma once
// Layer numbers shared by the scenes and the code that queries them. Colliders are found by layer
// mask (bit n = layer n), so a tappable control is on the buttons' layer or the router never sees it.

namespace tiko {

struct Capas {
    static constexpr int Defecto = 0;
    // Every control that the input router offers taps to.
    static constexpr int Botones = 9;
    static constexpr int MascaraBotones = 1 << Botones;
    // A window over the scene (a notice, a question) takes the taps for itself while it is open: the
    // router then offers them to its own layer only (VentanaModal). The grown-ups' gate, opened from
    // such a window, has a layer of its own above it.
    static constexpr int Ventanas = 20;
    static constexpr int Mayores = 21;
};

}  // namespace tiko
