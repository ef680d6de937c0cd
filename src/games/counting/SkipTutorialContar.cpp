#include "games/counting/SkipTutorialContar.h"

#include "core/LevelManager.h"

namespace tiko {

bool SkipTutorialContar::ProcesarPulsacion() {
    if (LevelManager* nivel = LevelManager::Instance()) nivel->SaltarTutorial();
    return true;
}

}  // namespace tiko
