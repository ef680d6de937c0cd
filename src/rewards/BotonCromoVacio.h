#pragma once
// The empty frame of a sticker still to come: a tap on it answers (the frame rattles like a padlock)
// but opens nothing.

#include "core/BotonGenerico.h"

namespace tiko {

class BotonCromoVacio : public BotonGenerico {
  public:
    bool ProcesarPulsacion() override;
    void Start() override {}  // the scene puts it on the buttons' layer
};

}  // namespace tiko
