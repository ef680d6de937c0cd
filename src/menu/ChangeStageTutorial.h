#pragma once
// The hint that shows how to reach the next stage: the stages are dimmed and a finger swipes from right
// to left, over and over, until the child has dragged the world to another stage. No button takes taps
// meanwhile; dragging the world does. A child who has not dragged for kSinArrastrar seconds is shown the
// way: the camera glides to the next stage by itself, and the hint ends there.

#include "platform/Component.h"
#include "platform/Sequence.h"

namespace rt {
class GameObject;
class SpriteRenderer;
}  // namespace rt

namespace tiko {

class ChangeStageTutorial : public rt::Component {
  public:
    static constexpr float kSinArrastrar = 20.f;
    static constexpr float kInicioDedo = 5.f;  // the finger's x where a swipe starts ...
    static constexpr float kFinDedo = -3.f;    // ... the x it moves toward ...
    static constexpr float kFundido = -2.7f;   // ... and the x past which it fades out

    ~ChangeStageTutorial() override;
    static ChangeStageTutorial* Instance() { return _instance; }

    // ---- set in the scene; both hidden until the hint starts
    rt::GameObject* _spriteForeground = nullptr;  // the dimming over the stages
    rt::SpriteRenderer* _spriteFinger = nullptr;  // the finger, a child whose local x the hint moves

    void StartTutorial();
    bool Running() const { return IsRunning(_tarea); }

    void Awake() override;

  private:
    void Mostrar(bool visible);
    bool Paso();
    void Terminar();

    rt::SequenceHandle _tarea;
    float _sinArrastrar = 0;

    static inline ChangeStageTutorial* _instance = nullptr;
};

}  // namespace tiko
