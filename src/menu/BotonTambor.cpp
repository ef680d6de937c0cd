#include "menu/BotonTambor.h"

#include "core/MusicManager.h"

namespace tiko {

BotonTambor::BotonTambor() {
    Expose("SonarCoco", [this] { SonarCoco(); });
}

void BotonTambor::Start() {
    _mm = MusicManager::Instance();
}

void BotonTambor::SonarCoco() {
    if (_mm) _mm->PlayCoco();
}

}  // namespace tiko
