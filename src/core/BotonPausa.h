#pragma once
// A level's pause button: one pauses the game, a second one (Pausar false) resumes it.

#include "core/BotonGenerico.h"

namespace tiko {

class BotonPausa : public BotonGenerico {
  public:
    bool Pausar = true;

    bool ProcesarPulsacion() override;
};

}  // namespace tiko
