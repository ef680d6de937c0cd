#include "core/BotonPausa.h"

#include "core/LevelManager.h"

namespace tiko {

bool BotonPausa::ProcesarPulsacion() {
    if (LevelManager* nivel = LevelManager::Instance()) nivel->SetPausa(Pausar);
    return true;
}

}  // namespace tiko
