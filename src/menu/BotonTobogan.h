#pragma once
// The slide of the town: its animation sends a trail of sparkles down the slide with the rider, a burst
// at the bottom and a cheer.

#include "platform/Component.h"

namespace rt {
class ParticleSystem;
}

namespace tiko {

class BotonTobogan : public rt::Component {
  public:
    // ---- set in the scene
    rt::ParticleSystem* _particulas = nullptr;         // the burst at the bottom
    rt::ParticleSystem* _particulasTobogan = nullptr;  // the trail down the slide

    BotonTobogan();

    void ActivarExplosion();
    void ActivarParticulasTobogan();
    void DesactivarParticulasTobogan();
    void PlayAlegria();
};

}  // namespace tiko
