#pragma once
// A menu button that sends one fixed entry to the menu ("Play", "config", "Edad7", "atras" ...).

#include <string>

#include "core/BotonGenerico.h"

namespace tiko {

class MenuManager;

class BotonEntrada : public BotonGenerico {
  public:
    std::string Entrada;

    bool ProcesarPulsacion() override;
    // Takes the menu (the scene puts the button on the buttons' layer).
    void Start() override;

  private:
    MenuManager* _menuManager = nullptr;
};

}  // namespace tiko
