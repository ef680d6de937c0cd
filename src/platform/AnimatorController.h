#pragma once
// The state machine an Animator plays: parameters, layers of states with clips, and transitions.
// Transitions switch at once (no blending); a transition from "" comes from any state.

#include <memory>
#include <string>
#include <vector>

#include "platform/AnimationClip.h"

namespace rt {

enum class ParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Trigger;
    float defaultValue = 0;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;  // If: a bool is true or a trigger is set
    float threshold = 0;
};

struct AnimatorState {
    std::string name;
    ClipPtr clip;  // may be empty: the state holds still
    float speed = 1.f;
};

struct AnimatorTransition {
    std::string from;  // "" = any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.f;              // normalised time of the source state at which the transition may fire
    bool canTransitionToSelf = false;  // for transitions from any state
};

struct AnimatorLayer {
    std::string name = "Base Layer";
    std::vector<AnimatorState> states;
    std::string defaultState;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers{AnimatorLayer{}};

    // Builder helpers for scene code.
    AnimatorController& Param(std::string name, ParameterType type, float defaultValue = 0);
    AnimatorController& State(std::string name, ClipPtr clip, int layer = 0, float speed = 1.f);
    AnimatorController& Default(std::string state, int layer = 0);
    AnimatorController& Transition(AnimatorTransition transition, int layer = 0);
    // Common shapes: on a trigger from any state; on a bool becoming the given value; when a clip ends.
    AnimatorController& OnTrigger(const std::string& trigger, const std::string& to, int layer = 0);
    AnimatorController& OnBool(const std::string& from, const std::string& boolName, bool value, const std::string& to,
                               int layer = 0);
    AnimatorController& AfterClip(const std::string& from, const std::string& to, int layer = 0);
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace rt
