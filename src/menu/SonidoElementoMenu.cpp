#include "menu/SonidoElementoMenu.h"

#include "core/MusicManager.h"
#include "menu/MenuManager.h"

namespace tiko {

namespace {

MusicManager* Altavoz(int escenario) {
    const MenuManager* menu = MenuManager::Instance();
    if (menu && menu->Escenario() != escenario) return nullptr;
    return MusicManager::Instance();
}

}  // namespace

SonidoElementoMenu::SonidoElementoMenu() {
    Expose("Sonar", [this](const rt::EventArg& a) { Sonar(a.text); });
    Expose("SonarAlegria", [this] { SonarAlegria(); });
}

void SonidoElementoMenu::Sonar(const std::string& clip) {
    if (MusicManager* mm = Altavoz(escenario)) mm->PlayEfecto(clip, volumen);
}

void SonidoElementoMenu::SonarAlegria() {
    if (MusicManager* mm = Altavoz(escenario)) mm->PlayAlegria();
}

}  // namespace tiko
