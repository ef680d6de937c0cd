#pragma once
// A critter that crosses a screen from right to left and comes back round: while moving it walks at
// `_velocidad`, and once it has passed local x -12 it starts again from `_posInicial`, upright. The menu
// lets them move only on its main screen (MenuManager::ActivarBichosMenu); the intro story lets its
// companions move once they come on.
//
// Its 2D body is dynamic while it moves and static while it stands.

#include "platform/Component.h"
#include "platform/Math.h"

namespace tiko {

class MovimientoElementosMenu : public rt::Component {
  public:
    static constexpr float kLimiteIzquierdo = -12.f;  // local x past which it starts again

    // ---- set in the scene
    rt::Vec3 _velocidad{-1.55f, 0, 0};  // world units per second
    rt::Vec3 _posInicial{12.5f, 0, 0};  // local position it starts again from
    bool _movimiento = false;

    void Moverse(bool movimiento);

    void Start() override;
    void Update() override;

  private:
    void PonerCuerpo();
};

}  // namespace tiko
