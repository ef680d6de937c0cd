#pragma once
// A flag of the language panel: selects its language.

#include <string>

#include "core/BotonGenerico.h"

namespace tiko {

class MenuManager;

class BotonIdioma : public BotonGenerico {
  public:
    std::string Idioma;  // a language code of the string table

    bool ProcesarPulsacion() override;
    // Finds the menu by its object's name (the scene puts the button on the buttons' layer).
    void Start() override;

  private:
    MenuManager* _menuManager = nullptr;
};

}  // namespace tiko
