#pragma once
// A built-in player for the counting game (--autoplay). It plays as a careful child would and only
// through synthetic touches: it watches the tutorial a moment and taps its skip button, then reads the
// exercise and the count written on the nest, drags birds that look like the nest's colour sample into
// the nest one at a time, and presses the check button when the count matches. It pauses a little
// between moves.

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace rt {
class GameObject;
}

namespace tiko {

class ContarManager;
class PajaroContar;

class JugadorAutomaticoContar : public rt::Component {
  public:
    float pausa = 0.6f;          // seconds between two moves
    float esperaTutorial = 2.f;  // seconds of tutorial watched before skipping it
    float duracionArrastre = 0.7f;

    // The answer of an exercise as written on the nest ("3 ", "2 + 1 =", "7 - 4 =", "2+4-3 ="); -1 when
    // there is no number in it.
    static int Resolver(const std::string& operacion);

    void Update() override;

  private:
    bool Tocar(rt::GameObject* objeto);
    PajaroContar* ElegirPajaro(const ContarManager& m, int color) const;
    int ColorVisto(const ContarManager& m) const;

    float _espera = 0;
};

}  // namespace tiko
