#pragma once
// Goes back to a scene (the lost game's panel: back to the menu).

#include <string>

#include "core/BotonGenerico.h"

namespace tiko {

class BotonVolver : public BotonGenerico {
  public:
    std::string _escena = "Menu";

    bool ProcesarPulsacion() override;
};

}  // namespace tiko
