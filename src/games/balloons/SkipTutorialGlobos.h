#pragma once
// The balloon game's skip button: it jumps the tutorial to its end. Without a balloon game in the
// scene the press is not its to handle.

#include "core/BotonGenerico.h"

namespace tiko {

class SkipTutorialGlobos : public BotonGenerico {
  public:
    bool ProcesarPulsacion() override;
};

}  // namespace tiko
