#include "core/BotonSumar.h"

#include "core/LevelManager.h"
#include "platform/Time.h"

namespace tiko {

bool BotonSumar::ProcesarPulsacion() {
    LevelManager* nivel = LevelManager::Instance();
    if (!nivel) return true;
    if (_entrada == "ToEscena") {
        time().SetTimeScale(1);
        nivel->IrAMenu(_escena);
    } else if (_entrada == "EntrarPausa") {
        nivel->SetPausa(true);
    } else if (_entrada == "SalirPausa") {
        nivel->SetPausa(false);
    }
    return true;
}

}  // namespace tiko
