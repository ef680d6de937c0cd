#pragma once
// Slides the nests of the counting game in and out vertically: out of sight below the screen between
// two exercises, back in for the next one.

#include "platform/Component.h"
#include "platform/Math.h"

namespace tiko {

class AparicionNidos : public rt::Component {
  public:
    float velocidad = 5.f;      // units per second
    float posVisible = 0.f;     // world height of the shown nests (set in the scene)
    float posInvisible = -3.f;  // world height of the hidden nests

    // Starts sliding towards the shown or hidden height; nothing when already heading there.
    void MoverNidos(bool visible);
    void MostrarNidos() { MoverNidos(true); }
    void OcultarNidos() { MoverNidos(false); }

    bool Visible() const { return _visible; }
    // A slide is under way.
    bool Moviendo() const;

  private:
    bool _visible = true;
    rt::SequenceHandle _movimiento;
    rt::Vec3 _destino{};
};

}  // namespace tiko
