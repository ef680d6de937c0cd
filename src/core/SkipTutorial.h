#pragma once
// Skips the level's tutorial.

#include "core/BotonGenerico.h"

namespace tiko {

class SkipTutorial : public BotonGenerico {
  public:
    bool ProcesarPulsacion() override;
};

}  // namespace tiko
