#pragma once
// Layer numbers shared by the scenes and the code that queries them. Colliders are found by layer
// mask (bit n = layer n), so a tappable control is on the buttons' layer or the router never sees it.

namespace tiko {

struct Capas {
    static constexpr int Defecto = 0;
    // Every control that the input router offers taps to.
    static constexpr int Botones = 9;
    static constexpr int MascaraBotones = 1 << Botones;
};

}  // namespace tiko
