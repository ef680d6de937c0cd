#include "menu/BotonTobogan.h"

#include "core/MusicManager.h"
#include "platform/ParticleSystem.h"

namespace tiko {

BotonTobogan::BotonTobogan() {
    Expose("ActivarExplosion", [this] { ActivarExplosion(); });
    Expose("ActivarParticulasTobogan", [this] { ActivarParticulasTobogan(); });
    Expose("DesactivarParticulasTobogan", [this] { DesactivarParticulasTobogan(); });
    Expose("PlayAlegria", [this] { PlayAlegria(); });
}

void BotonTobogan::ActivarExplosion() {
    if (_particulas) _particulas->Play();
}

void BotonTobogan::ActivarParticulasTobogan() {
    if (_particulasTobogan) _particulasTobogan->Play();
}

void BotonTobogan::DesactivarParticulasTobogan() {
    if (_particulasTobogan) _particulasTobogan->Stop();
}

void BotonTobogan::PlayAlegria() {
    if (MusicManager* mm = MusicManager::Instance()) mm->PlayAlegria();
}

}  // namespace tiko
