#pragma once
// The rocking horse of the orchard: its animation lets the Tiko who rides it get his breath back after
// a ride, then stand easy again.

#include "platform/Component.h"

namespace rt {
class Animator;
}

namespace tiko {

class BotonCaballito : public rt::Component {
  public:
    rt::Animator* _animTiko = nullptr;  // set in the scene: the rider's animator

    BotonCaballito();

    void TikoRespira();
    void TikoParado();
};

}  // namespace tiko
