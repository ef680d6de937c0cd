#pragma once
// The shape puzzle's hint, for a child who cannot read: a hand takes a see-through copy of one picture
// still to place (this round's own picture, from where it lies now) and carries it onto its
// silhouette, twice. It shows a moment after the game opens, and again whenever ten seconds pass
// without a picture snapping into place; it goes as soon as the child takes a picture.

#include <array>

#include "core/GestoMano.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace rt {
class SpriteRenderer;
}

namespace tiko {

class PuzzleManager;

class PistaPuzzle : public rt::Component {
  public:
    // The hand's gesture: it takes the copy at the picture (0), carries it onto the silhouette (1) and
    // lets it go.
    using Paso = GestoMano::Paso;
    static constexpr std::array<Paso, 8> kGesto{{
        {0.00f, 0.f, 1.00f, 0.f, 0.f},
        {0.30f, 0.f, 1.00f, 1.f, 0.f},
        {0.55f, 0.f, 0.85f, 1.f, 0.7f},
        {1.75f, 1.f, 0.85f, 1.f, 0.7f},
        {1.95f, 1.f, 1.00f, 1.f, 0.7f},
        {2.30f, 1.f, 1.00f, 1.f, 0.f},
        {2.55f, 1.f, 1.00f, 0.f, 0.f},
        {2.90f, 1.f, 1.00f, 0.f, 0.f},
    }};
    static constexpr int kRepeticiones = 2;

    // ---- set in the scene
    rt::SpriteRenderer* mano = nullptr;   // the hand; its finger tip sits at the point shown
    rt::SpriteRenderer* copia = nullptr;  // the see-through copy of the picture ("Puzzle1Fijo")
    rt::Vec3 puntaDedo{0.45f, 0.45f, 0};  // from the finger tip to the hand's centre
    float esperaInicial = 1.2f;           // seconds after the start before the first hint
    float esperaInactividad = 10.f;       // seconds without a placed picture before it comes back

    bool Mostrando() const { return _mostrando; }
    // The element whose picture the hint carries (-1 when none is being shown).
    int ElementoMostrado() const { return _mostrando ? _elemento : -1; }

    void Start() override;
    void Update() override;

  private:
    void Empezar();
    void Ocultar();
    void Aplicar(float t);

    PuzzleManager* _pm = nullptr;
    bool _mostrando = false;
    int _elemento = -1;
    float _tiempo = 0;     // into the gesture
    float _sinAvance = 0;  // seconds since the game began or the last picture snapped
    int _colocadas = 0;
    rt::Vec3 _desde{}, _hasta{};
};

}  // namespace tiko
