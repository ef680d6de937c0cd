#pragma once
// The menu's button to the sticker album: it sends "Coleccion" with the current stage to the menu, which
// leaves for the album (and comes back to that stage).

#include "core/BotonGenerico.h"

namespace tiko {

class BotonAbrirColeccion : public BotonGenerico {
  public:
    bool ProcesarPulsacion() override;
    void Start() override {}  // the scene puts it on the buttons' layer
};

}  // namespace tiko
