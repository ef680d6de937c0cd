#pragma once
// The logo scene's sound: the studio's jingle at once and a voice 2.5 s later (both only with the
// sound switched on). Its object outlives the scene, so the voice is not cut when the game moves on,
// and removes itself after seven seconds. It also keeps the screen from dimming for the whole run.

#include "platform/Component.h"

namespace rt {
class AudioSource;
}

namespace tiko {

class LogoScript : public rt::Component {
  public:
    static constexpr float kRetrasoVoz = 2.5f;
    static constexpr float kVidaLogo = 7.f;

    rt::AudioSource* _musicaEntrada = nullptr;  // the jingle: when empty, the source on this object
    rt::AudioSource* _vozEntrada = nullptr;     // the voice (set in the scene)

    void Awake() override;
    void Start() override;

  private:
    void DestruirLogo();
};

}  // namespace tiko
