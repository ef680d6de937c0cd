#pragma once
// The turning tiles' hint, for a child who cannot read: a hand touches the model (this round's own
// picture), then goes to a tile that does not show its piece yet and taps it twice. It shows a moment
// after the board comes, and again whenever ten seconds pass without a tile coming right; it goes as
// soon as a tile turns. The hand only shows: the tiles turn for the child's taps alone.

#include <array>

#include "core/GestoMano.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace rt {
class SpriteRenderer;
}

namespace tiko {

class DidacticoManager;
class TileController;

class PistaFichas : public rt::Component {
  public:
    // The hand's gesture: it touches the model (0), goes to the tile (1) and taps it twice.
    using Paso = GestoMano::Paso;
    static constexpr std::array<Paso, 12> kGesto{{
        {0.00f, 0.f, 1.00f, 0.f},
        {0.30f, 0.f, 1.00f, 1.f},
        {0.50f, 0.f, 0.85f, 1.f},
        {0.70f, 0.f, 1.00f, 1.f},
        {1.50f, 1.f, 1.00f, 1.f},
        {1.65f, 1.f, 0.85f, 1.f},
        {1.80f, 1.f, 1.00f, 1.f},
        {2.00f, 1.f, 0.85f, 1.f},
        {2.15f, 1.f, 1.00f, 1.f},
        {2.45f, 1.f, 1.00f, 1.f},
        {2.70f, 1.f, 1.00f, 0.f},
        {3.00f, 1.f, 1.00f, 0.f},
    }};
    static constexpr int kRepeticiones = 2;

    // ---- set in the scene
    rt::SpriteRenderer* mano = nullptr;   // its finger tip sits at the point shown
    rt::Transform* modelo = nullptr;      // the model picture the hand touches first
    rt::Vec3 puntaDedo{0.45f, 0.45f, 0};  // from the finger tip to the hand's centre
    float esperaInicial = 1.f;            // seconds after the board comes before the first hint
    float esperaInactividad = 10.f;       // seconds without a tile coming right before it comes back

    bool Mostrando() const { return _mostrando; }
    // The tile the hand goes to (null when the hint is not showing).
    TileController* FichaMostrada() const { return _mostrando ? _ficha : nullptr; }

    void Update() override;

  private:
    void Empezar(DidacticoManager& m);
    void Ocultar();
    void Aplicar(float t);

    bool _mostrando = false;
    TileController* _ficha = nullptr;
    float _tiempo = 0;
    float _sinAvance = 0;
    int _correctas = 0;
    bool _visto = false;  // the board has come: the first hint is due after esperaInicial
};

}  // namespace tiko
