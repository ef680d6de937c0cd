#include "core/BotonAbandonar.h"

#include "core/LevelManager.h"
#include "platform/Engine.h"

namespace tiko {

bool BotonAbandonar::ProcesarPulsacion() {
    engine().time().SetTimeScale(1);
    if (LevelManager* nivel = LevelManager::Instance()) nivel->Abandonar(_escena);
    return true;
}

}  // namespace tiko
