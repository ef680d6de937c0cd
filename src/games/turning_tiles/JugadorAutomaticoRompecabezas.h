#pragma once
// A built-in player for the turning tiles (--autoplay). Through synthetic touches only, as a careful
// child would: it reads the number on the piece selector and steps it to the board it wants (by
// default the one the selector opens with), presses play, then taps each tile that does not show its
// piece of the model until it does, pausing between taps.

#include "platform/Component.h"

namespace tiko {

class JugadorAutomaticoRompecabezas : public rt::Component {
  public:
    int piezasDeseadas = 0;      // 0: play the board the selector opens with
    float esperaInicial = 1.2f;  // seconds of looking before the first touch
    float pausa = 0.35f;         // seconds between two taps

    void Update() override;

  private:
    bool Tocar(rt::GameObject* objeto);
    float _espera = 0;
};

}  // namespace tiko
