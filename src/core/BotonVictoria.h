#pragma once
// The button of the victory panel: on to the next scene.

#include <string>

#include "core/BotonGenerico.h"

namespace tiko {

class BotonVictoria : public BotonGenerico {
  public:
    std::string _escena;  // set in the scene

    bool ProcesarPulsacion() override;
};

}  // namespace tiko
