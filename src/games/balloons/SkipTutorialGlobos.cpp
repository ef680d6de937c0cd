/*
 * Hands the press to the balloon game, returning false when there is none.
 */
#include "games/balloons/SkipTutorialGlobos.h"

#include "games/balloons/GlobosManager.h"

namespace tiko {

bool SkipTutorialGlobos::ProcesarPulsacion() {
    GlobosManager* m = GlobosManager::Instance();
    if (!m) return false;
    m->SaltarTutorial();
    return true;
}

}  // namespace tiko
