#pragma once
// Sits on the animated clock (and on the metronome) and turns moments of its animation into sounds and
// the end of the exercise's time. Timeline hooks of the clock's animator: SonarSusto, SonarRisa,
// SonarTic and TimeoutEjercicio (which the running clock's animation reaches at its very end).

#include "platform/Component.h"

namespace tiko {

class MusicManager;

class EjercicioReloj : public rt::Component {
  public:
    EjercicioReloj();

    void SonarSusto();  // the clock takes fright: time is nearly up
    void SonarRisa();   // the clock giggles
    void SonarTic();    // one beat of the clock
    void TimeoutEjercicio();

    void Start() override;

  private:
    MusicManager* _mm = nullptr;
};

}  // namespace tiko
