#include "menu/BotonIdioma.h"

#include "menu/MenuManager.h"
#include "platform/Engine.h"

namespace tiko {

void BotonIdioma::Start() {
    if (rt::GameObject* menu = engine().Find("MenuManager")) _menuManager = menu->GetComponent<MenuManager>();
}

bool BotonIdioma::ProcesarPulsacion() {
    return _menuManager && _menuManager->CambiarIdioma(Idioma);
}

}  // namespace tiko
