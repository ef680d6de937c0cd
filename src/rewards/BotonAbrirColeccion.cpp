/*
 * Returns the menu's own answer, or false when there is no menu.
 */
#include "rewards/BotonAbrirColeccion.h"

#include "menu/MenuManager.h"

namespace tiko {

bool BotonAbrirColeccion::ProcesarPulsacion() {
    MenuManager* menu = MenuManager::Instance();
    return menu && menu->EntradaMenu("Coleccion", menu->Escenario());
}

}  // namespace tiko
