#pragma once
// The credits' way home: a tap leaves the credits for the menu.

#include "core/BotonGenerico.h"

namespace tiko {

class BotonCreditos : public BotonGenerico {
  public:
    bool ProcesarPulsacion() override;
};

}  // namespace tiko
