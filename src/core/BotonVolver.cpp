#include "core/BotonVolver.h"

#include "core/LevelManager.h"

namespace tiko {

bool BotonVolver::ProcesarPulsacion() {
    if (LevelManager* nivel = LevelManager::Instance()) nivel->IrAMenu(_escena);
    return true;
}

}  // namespace tiko
