#pragma once
// The whole picture beside the mosaic: large while the child chooses a piece count, with the cut lines
// of the count on the selector drawn over it (what the number means, without words), then small in its
// corner during play, as the model to rebuild. The level animator keys how far it has appeared
// ("Aparicion"), how far it has gone to its corner ("Esquina") and how strongly the cuts show
// ("Cortes"); this fits the picture, whatever its size, into those places.

#include <vector>

#include "platform/Component.h"

namespace rt {
class SpriteRenderer;
class Transform;
}  // namespace rt

namespace tiko {

class SelectorPiezas;

class MuestraMosaico : public rt::Component {
  public:
    static constexpr int kMaximoCortes = 6;  // per direction: a 7 x 7 grid

    // ---- set in the scene
    rt::SpriteRenderer* _imagen = nullptr;    // the picture
    rt::Transform* _marco = nullptr;          // a light mat around it: a unit square, fitted with a margin
    rt::Transform* _borde = nullptr;          // the dark edge around the mat, likewise
    rt::Transform* _lugarEleccion = nullptr;  // where it sits while the child chooses
    rt::Transform* _lugarJuego = nullptr;     // its corner during play
    float tamanoEleccion = 4.4f;              // the longer side, in world units
    float tamanoJuego = 1.6f;
    std::vector<rt::SpriteRenderer*> _cortes;  // kMaximoCortes vertical lines, then as many horizontal

    // ---- keyed by the level animator
    float Aparicion = 0;
    float Esquina = 0;
    float Cortes = 0;

    MuestraMosaico();

    // Columns and rows the cut lines show now (those of the selector's option).
    int Divisiones() const { return _divisiones; }

    void Start() override;
    void LateUpdate() override;

  private:
    SelectorPiezas* _selector = nullptr;
    int _divisiones = 2;
};

}  // namespace tiko
