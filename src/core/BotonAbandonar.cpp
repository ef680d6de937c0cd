/*
 * Sets the time scale to 1, then hands the target scene to LevelManager if one exists.
 */
#include "core/BotonAbandonar.h"

#include "core/LevelManager.h"
#include "platform/Time.h"

namespace tiko {

bool BotonAbandonar::ProcesarPulsacion() {
    time().SetTimeScale(1);
    if (LevelManager* nivel = LevelManager::Instance()) nivel->Abandonar(_escena);
    return true;
}

}  // namespace tiko
