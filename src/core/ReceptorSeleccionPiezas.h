#pragma once
// What the piece-count selector hands its choice to: the manager of a picture game (the mosaic, the
// picture memory, the turning tiles). The selector finds it in the scene by this interface, so the
// selector knows none of the games.

namespace tiko {

class ReceptorSeleccionPiezas {
  public:
    virtual ~ReceptorSeleccionPiezas() = default;
    // The child pressed play: `indice` is the chosen option, which the game turns into its own grid.
    virtual void FinSeleccionPiezas(int indice) = 0;
};

}  // namespace tiko
