#pragma once
// The coconut drum of the beach: its animation sounds the coconut at the moment of the beat.

#include "platform/Component.h"

namespace tiko {

class MusicManager;

class BotonTambor : public rt::Component {
  public:
    BotonTambor();

    void SonarCoco();

    void Start() override;

  private:
    MusicManager* _mm = nullptr;
};

}  // namespace tiko
