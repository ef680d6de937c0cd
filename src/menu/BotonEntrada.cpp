#include "menu/BotonEntrada.h"

#include "menu/MenuManager.h"

namespace tiko {

void BotonEntrada::Start() {
    _menuManager = MenuManager::Instance();
}

bool BotonEntrada::ProcesarPulsacion() {
    return _menuManager && _menuManager->EntradaMenu(Entrada);
}

}  // namespace tiko
