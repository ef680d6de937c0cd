/*
 * Passes the press to the clock game, handled even when SaltarTutorial does nothing.
 */
#include "games/clock/SkipTutorialReloj.h"

#include "games/clock/RelojManager.h"

namespace tiko {

bool SkipTutorialReloj::ProcesarPulsacion() {
    RelojManager* m = RelojManager::Instance();
    if (!m) return false;
    m->SaltarTutorial();
    return true;
}

}  // namespace tiko
