#pragma once
// A window that takes every tap while it is open: from its object's activation to its deactivation the
// input router offers taps to the window's own layer only, so nothing behind it can be pressed. Windows
// opened over one another close in the reverse order, each giving back what it found.

#include "core/Capas.h"
#include "platform/Component.h"

namespace tiko {

class VentanaModal : public rt::Component {
  public:
    int capa = Capas::Ventanas;  // set in the scene: the layer of the window's own buttons

    void OnEnable() override;
    void OnDisable() override;

  private:
    bool _abierta = false;
    int _mascaraAnterior = Capas::MascaraBotones;
};

}  // namespace tiko
