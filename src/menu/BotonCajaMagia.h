#pragma once
// The magic box of the starry night: a tap springs it open ("CajaMagiaSeparar" on its animator), and its
// animation switches the sparkles on and off and cheers. The tap goes on to whatever lies under the box.

#include <string>

#include "core/BotonGenerico.h"

namespace rt {
class Animator;
class ParticleSystem;
}  // namespace rt

namespace tiko {

class BotonCajaMagia : public BotonGenerico {
  public:
    // ---- set in the scene
    rt::Animator* _anim = nullptr;
    rt::ParticleSystem* _particulas = nullptr;
    rt::ParticleSystem* _particulas2 = nullptr;

    BotonCajaMagia();

    bool ProcesarPulsacion() override;
    void ActivarParticulasMagia();
    void DesactivarParticulasMagia();
    void PlayAlegria();

  protected:
    // The trigger a tap sets.
    virtual const char* Magia() const { return "CajaMagiaSeparar"; }
};

}  // namespace tiko
