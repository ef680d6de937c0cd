#pragma once
// The mosaic's tutorial, shown with this round's own pieces: once the pieces have landed after the
// scatter, a hand takes a grey piece and carries a copy of it to its place in the picture, twice.
// It comes back whenever the child has brought no piece home for a while, and goes as soon as the
// child takes a piece or one comes home.

#include <array>

#include "core/GestoMano.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace rt {
class SpriteRenderer;
}  // namespace rt

namespace tiko {

class MosaicoTile;

class PistaMosaico : public rt::Component {
  public:
    // The hand comes to the piece, presses, carries a copy of it to its place, lets go and goes.
    using Paso = GestoMano::Paso;
    static constexpr std::array<Paso, 7> kGesto{{
        {0.00f, 0.f, 1.00f, 0.f, 0.0f},
        {0.30f, 0.f, 1.00f, 1.f, 0.0f},
        {0.45f, 0.f, 0.85f, 1.f, 0.9f},
        {1.45f, 1.f, 0.85f, 1.f, 0.9f},
        {1.60f, 1.f, 1.00f, 1.f, 0.0f},
        {1.85f, 1.f, 1.00f, 0.f, 0.0f},
        {2.00f, 1.f, 1.00f, 0.f, 0.0f},
    }};
    static constexpr int kRepeticiones = 2;
    static constexpr rt::Vec3 kPuntaMano{0.5f, 0.5f, 0};  // the hand's centre from its finger tip

    // ---- set in the scene
    rt::SpriteRenderer* _mano = nullptr;      // the pointing hand
    rt::SpriteRenderer* _fantasma = nullptr;  // a copy of the piece being carried
    float esperaInactividad = 10.f;           // seconds with no piece home before it shows again

    bool Mostrando() const { return _pieza != nullptr; }
    // The piece it is showing (null when hidden).
    const MosaicoTile* Pieza() const { return _pieza; }

    void Update() override;

  private:
    void Empezar(MosaicoTile& pieza);
    void Ocultar();
    void Pintar(float t);

    MosaicoTile* _pieza = nullptr;
    rt::Vec3 _desde{}, _hasta{};
    float _t = 0;
    float _inactivo = 0;
    int _restantes = -1;
    bool _vista = false;  // the first showing, right after the scatter, is over
};

}  // namespace tiko
