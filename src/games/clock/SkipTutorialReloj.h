#pragma once
// The clock game's skip button: it jumps the tutorial to its end. Without a clock game in the scene the
// press is not its to handle.

#include "core/BotonGenerico.h"

namespace tiko {

class SkipTutorialReloj : public BotonGenerico {
  public:
    bool ProcesarPulsacion() override;
};

}  // namespace tiko
