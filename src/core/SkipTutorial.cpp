#include "core/SkipTutorial.h"

#include "core/LevelManager.h"

namespace tiko {

bool SkipTutorial::ProcesarPulsacion() {
    if (LevelManager* nivel = LevelManager::Instance()) nivel->SaltarTutorial();
    return true;
}

}  // namespace tiko
