#include "menu/BotonCajaMagia.h"

#include "core/MusicManager.h"
#include "platform/Animator.h"
#include "platform/ParticleSystem.h"

namespace tiko {

BotonCajaMagia::BotonCajaMagia() {
    Immediate = false;  // a drag of the stages that starts on the box is not a tap
    Expose("ActivarParticulasMagia", [this] { ActivarParticulasMagia(); });
    Expose("DesactivarParticulasMagia", [this] { DesactivarParticulasMagia(); });
    Expose("PlayAlegria", [this] { PlayAlegria(); });
}

bool BotonCajaMagia::ProcesarPulsacion() {
    if (_anim) _anim->SetTrigger(Magia());
    return false;
}

void BotonCajaMagia::ActivarParticulasMagia() {
    for (rt::ParticleSystem* p : {_particulas, _particulas2})
        if (p) p->Play();
}

void BotonCajaMagia::DesactivarParticulasMagia() {
    for (rt::ParticleSystem* p : {_particulas, _particulas2})
        if (p) p->Stop();
}

void BotonCajaMagia::PlayAlegria() {
    if (MusicManager* mm = MusicManager::Instance()) mm->PlayAlegria();
}

}  // namespace tiko
