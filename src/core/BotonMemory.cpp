#include "core/BotonMemory.h"

#include "core/LevelManager.h"

namespace tiko {

bool BotonMemory::ProcesarPulsacion() {
    if (LevelManager* nivel = LevelManager::Instance()) nivel->IrAMenu(_escena);
    return true;
}

}  // namespace tiko
