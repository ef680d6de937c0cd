#pragma once
// A built-in player for the mosaic (--autoplay). It plays as a patient child would, through synthetic
// touches only: it watches the opening a moment and taps its skip button, leaves the piece count as
// the selector offers it (a session may step it first) and presses play, watches the hand show the
// round, then takes one grey piece at a time, when nothing is moving, and drags it onto its own place
// in the picture.

#include "platform/Component.h"

namespace rt {
class GameObject;
}

namespace tiko {

class MosaicoManager;
class MosaicoTile;

class JugadorAutomaticoMosaico : public rt::Component {
  public:
    float pausa = 0.4f;           // seconds between two moves
    float esperaTutorial = 2.f;   // seconds of opening watched before skipping it
    float esperaSelector = 1.5f;  // seconds the selector is left alone before play is pressed
    float duracionArrastre = 0.6f;

    // The piece it would take now: away from home and at rest, while nothing flies; null otherwise.
    static MosaicoTile* ElegirPieza(const MosaicoManager& m);

    void Update() override;

  private:
    bool Tocar(rt::GameObject* objeto);

    float _espera = 0;
    float _quietoSelector = 0;
    int _indiceVisto = -1;
};

}  // namespace tiko
