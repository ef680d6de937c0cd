/*
 * Builds the data an Animator plays: the calls fill plain vectors and return the controller, so
 * they chain. Layers come into being when an index first mentions them. States are referred to by
 * name and not looked up here, so a transition may be added before the states it joins.
 */
#include "platform/AnimatorController.h"

namespace rt {

namespace {
// Fills gaps as well: with one layer present, index 2 adds Layer 1 and Layer 2. The reference
// holds only until layers next grows.
AnimatorLayer& LayerAt(AnimatorController& c, int layer) {
    while (static_cast<int>(c.layers.size()) <= layer)
        c.layers.push_back({"Layer " + std::to_string(c.layers.size()), {}, {}, {}});
    return c.layers[static_cast<size_t>(layer)];
}
}  // namespace

AnimatorController& AnimatorController::Param(std::string name, ParameterType type, float defaultValue) {
    for (auto& p : parameters)
        if (p.name == name) {
            // Redeclaring overwrites in place, so names added here stay unique and the last
            // default wins; OnTrigger and OnBool set it to 0.
            p.type = type;
            p.defaultValue = defaultValue;
            return *this;
        }
    parameters.push_back({std::move(name), type, defaultValue});
    return *this;
}

AnimatorController& AnimatorController::State(std::string name, ClipPtr clip, int layer, float speed) {
    AnimatorLayer& l = LayerAt(*this, layer);
    // Must come before name is moved below. The first state of a layer becomes its default unless
    // Default has already named one.
    if (l.defaultState.empty()) l.defaultState = name;
    l.states.push_back({std::move(name), std::move(clip), speed});
    return *this;
}

AnimatorController& AnimatorController::Default(std::string state, int layer) {
    LayerAt(*this, layer).defaultState = std::move(state);
    return *this;
}

AnimatorController& AnimatorController::Transition(AnimatorTransition transition, int layer) {
    LayerAt(*this, layer).transitions.push_back(std::move(transition));
    return *this;
}

AnimatorController& AnimatorController::OnTrigger(const std::string& trigger, const std::string& to, int layer) {
    Param(trigger, ParameterType::Trigger);
    AnimatorTransition t;
    t.to = to;
    t.conditions.push_back({trigger, ConditionMode::If, 0});
    // from stays empty, so the trigger may also re-enter the state that is already current.
    t.canTransitionToSelf = true;
    return Transition(std::move(t), layer);
}

AnimatorController& AnimatorController::OnBool(const std::string& from, const std::string& boolName, bool value,
                                               const std::string& to, int layer) {
    Param(boolName, ParameterType::Bool);
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    t.conditions.push_back({boolName, value ? ConditionMode::If : ConditionMode::IfNot, 0});
    return Transition(std::move(t), layer);
}

AnimatorController& AnimatorController::AfterClip(const std::string& from, const std::string& to, int layer) {
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    t.hasExitTime = true;
    t.exitTime = 1.f;
    return Transition(std::move(t), layer);
}

}  // namespace rt
