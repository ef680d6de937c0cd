#pragma once
// A built-in player for the shape puzzle (--autoplay). Through synthetic touches only, as a careful
// child would: it looks at the board a moment, then takes one picture at a time from where it lies and
// drags it onto the silhouette of the same picture, pausing between moves.

#include "platform/Component.h"

namespace tiko {

class JugadorAutomaticoPuzzle : public rt::Component {
  public:
    float esperaInicial = 1.5f;     // seconds of looking before the first move
    float pausa = 0.5f;             // seconds between two moves
    float duracionArrastre = 0.8f;  // seconds a drag takes

    void Update() override;

  private:
    float _espera = 0;
};

}  // namespace tiko
