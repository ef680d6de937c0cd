#pragma once
// The counting game's skip button: it jumps the tutorial to its last part.

#include "core/BotonGenerico.h"

namespace tiko {

class SkipTutorialContar : public BotonGenerico {
  public:
    bool ProcesarPulsacion() override;
};

}  // namespace tiko
