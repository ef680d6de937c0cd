#pragma once
// A built-in player for the balloon and clock games (--autoplay). It plays as a careful child would and
// only through synthetic touches: it watches the balloon game's tutorial a moment and taps its skip
// button, then reads the question on the screen (the written exercise, the pictures in the row, or the
// colour of the disc), finds the balloon that shows its answer and taps it once it is well in view.

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace rt {
class Collider2D;
}

namespace tiko {

class JuegoRespuestas;

class JugadorAutomaticoGlobos : public rt::Component {
  public:
    float pausa = 0.8f;          // seconds between two moves
    float esperaTutorial = 2.f;  // seconds of tutorial watched before skipping it

    // The answer of a written exercise ("3 + 4", "9 - 2", "2+4-3", "3 x 4", "12 : 3"), worked left to
    // right; -1 when there is no number in it.
    static int Resolver(const std::string& operacion);

    void Update() override;

  private:
    // The balloon answering the question on screen, when one is in reach.
    rt::Collider2D* Elegir(const JuegoRespuestas& m) const;
    bool EnAlcance(const rt::Collider2D& c) const;

    float _espera = 0;
};

}  // namespace tiko
