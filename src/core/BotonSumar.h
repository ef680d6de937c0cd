#pragma once
// A level button driven by one input word: "ToEscena" leaves for a scene, "EntrarPausa" and
// "SalirPausa" pause and resume. Any other word does nothing, but the press still counts as handled,
// so such a button serves as a backdrop that keeps taps from what lies beneath a window.

#include <string>

#include "core/BotonGenerico.h"

namespace tiko {

class BotonSumar : public BotonGenerico {
  public:
    std::string _escena = "Menu";
    std::string _entrada = "ToEscena";

    bool ProcesarPulsacion() override;
};

}  // namespace tiko
