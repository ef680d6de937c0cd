#include "menu/BotonMayores.h"

#include "core/ControlParental.h"
#include "core/MusicManager.h"
#include "menu/MenuManager.h"
#include "platform/Application.h"
#include "platform/GameObject.h"

namespace tiko {

void BotonMayores::Start() {
    if (Enlace.empty() || application().HasLink(Enlace)) return;
    gameObject().SetActive(false);
    for (rt::GameObject* o : Acompanantes)
        if (o) o->SetActive(false);
}

bool BotonMayores::ProcesarPulsacion() {
    ControlParental* control = ControlParental::Instance();
    if (!control || control->Abierta()) return false;
    if (MusicManager* mm = MusicManager::Instance()) mm->PlayEfecto("Tap");
    control->Abrir([this] {
        if (Ocultar) Ocultar->SetActive(false);
        if (Mostrar) Mostrar->SetActive(true);
        if (MenuManager* menu = MenuManager::Instance(); menu && !Entrada.empty()) menu->EntradaMenu(Entrada);
    });
    return true;
}

}  // namespace tiko
