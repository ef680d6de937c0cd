#pragma once
// Plays an AnimatorController on its object: evaluates transitions, applies the current clip of each
// layer to the object and its children, and fires clip events as playback passes them. Events call the
// named operation on every component of the animator's own object that exposes it.
// Runs after the frame's Updates, delayed calls and sequences, on scaled time (or unscaled when asked).

#include <string>
#include <string_view>
#include <vector>

#include "platform/AnimatorController.h"
#include "platform/Component.h"

namespace rt {

class Animator : public Component {
  public:
    enum class UpdateMode { Normal, UnscaledTime };

    ControllerPtr controller;
    UpdateMode updateMode = UpdateMode::Normal;
    float speed = 1.f;

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    // Plays a state from a normalised time (0 = start, 1 = end). layer -1: every layer that has it.
    // Events before that time are not fired.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0.f);
    // Current state of a layer and how far it has played (normalised, growing past 1 for loops).
    std::string currentState(int layer = 0) const;
    float normalizedTime(int layer = 0) const;
    bool HasState(std::string_view state, int layer = 0) const;

    void Awake() override;
    void Attached() override;
    void Detached() override;
    // Advances by dt (called by the engine once per frame).
    void Tick(float dt);

  private:
    struct Param {
        std::string name;
        ParameterType type;
        float value;
    };
    struct LayerState {
        int state = -1;
        float time = 0;        // seconds into the state's clip (times speed)
        bool applyNow = true;  // apply the pose even without time passing (just entered)
    };
    Param* FindParam(std::string_view name);
    const Param* FindParam(std::string_view name) const;
    void EnsureLayers();
    void Enter(int layer, int state, float timeSeconds);
    bool CheckTransitions(int layer);
    void ApplyPose(int layer);
    void FireEvents(int layer, float from, float to);
    std::vector<Param> params_;
    std::vector<LayerState> layers_;
    const AnimatorController* builtFor_ = nullptr;
};

}  // namespace rt
