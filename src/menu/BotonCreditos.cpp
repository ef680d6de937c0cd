#include "menu/BotonCreditos.h"

#include "menu/CreditosManager.h"

namespace tiko {

bool BotonCreditos::ProcesarPulsacion() {
    if (CreditosManager* c = CreditosManager::Instance()) c->VolverAlMenu();
    return true;
}

}  // namespace tiko
