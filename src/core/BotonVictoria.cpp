#include "core/BotonVictoria.h"

#include "core/LevelManager.h"

namespace tiko {

bool BotonVictoria::ProcesarPulsacion() {
    if (LevelManager* nivel = LevelManager::Instance()) nivel->IrAMenu(_escena);
    return true;
}

}  // namespace tiko
