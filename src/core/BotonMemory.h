#pragma once
// The memory game's screens' button: on to a scene.

#include <string>

#include "core/BotonGenerico.h"

namespace tiko {

class BotonMemory : public BotonGenerico {
  public:
    std::string _escena;  // set in the scene

    bool ProcesarPulsacion() override;
};

}  // namespace tiko
