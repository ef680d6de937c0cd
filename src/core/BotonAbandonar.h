#pragma once
// Leaves a game before its end (the pause window's exit). The clock runs again first, so the exit
// transition plays and the delayed load comes.

#include <string>

#include "core/BotonGenerico.h"

namespace tiko {

class BotonAbandonar : public BotonGenerico {
  public:
    std::string _escena = "Menu";

    bool ProcesarPulsacion() override;
};

}  // namespace tiko
