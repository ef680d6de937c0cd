#pragma once
// Scene pieces the two games answered on balloons share (the balloon game and the clock game): the
// question at the top (its plaque "ladoizq" / "centro" / "ladoder", the written exercise, the row of
// pictures to count and the colour disc "IndicadorColor"), the level animator's question indicator
// (triggers "EntradaIndicador" and "SalidaIndicador"), a balloon's burst and its right and wrong
// feedback (trigger "Pop"), and the helping hand.

#include <string>

#include "platform/AnimatorController.h"
#include "platform/Math.h"

namespace rt {
class Animator;
class Engine;
class GameObject;
}  // namespace rt

namespace tiko {

class ManoAyuda;
class MuestraContar;

// Where the question hangs while it is shown, and where it waits above the screen.
inline constexpr float kQuestionShownY = 2.35f;  // its top stays below the lives and the pause button
inline constexpr float kQuestionHiddenY = 6.6f;
// The hand's centre from its finger tip (the finger points up and to the left).
inline constexpr rt::Vec3 kHandFromTip{0.48f, -0.5f, 0};
// Drawing orders of the question, on the "Juego" layer above every balloon.
inline constexpr int kQuestionOrder = 200;

struct QuestionParts {
    rt::GameObject* root = nullptr;       // "Pregunta", a child of the manager's object
    rt::GameObject* operation = nullptr;  // the label of the written exercise
    MuestraContar* counting = nullptr;
    rt::GameObject* colourDisc = nullptr;  // "IndicadorColor", with its pattern "Patron"
};
// The question, under the manager's object; `labelName` is the exercise label's name in this game.
QuestionParts BuildQuestion(rt::Engine& e, rt::GameObject& manager, const std::string& labelName);

// The indicator's states on layer `layer` of the level animator: the question slides in from above
// on "EntradaIndicador" and out on "SalidaIndicador".
void AddQuestionIndicator(rt::Engine& e, rt::AnimatorController& controller, int layer);

// The pop of a right or wrong answer: it springs up to `scale`, stays a moment and goes.
rt::ControllerPtr FeedbackController(rt::Engine& e, const std::string& name, float scale);
// A feedback picture (hidden until its "Pop"); returns its animator.
rt::Animator& AddFeedback(rt::Engine& e, const std::string& name, const std::string& picture, rt::Vec3 position,
                          const rt::ControllerPtr& controller, rt::GameObject* parent);
// A balloon's burst of sparks on the object, in world space, tinted by the balloon's colour when set.
void AddBurst(rt::Engine& e, rt::GameObject& o);

// The helping hand: a tapping finger. `tip` is where its finger touches, from the object it shows.
ManoAyuda& BuildHelpingHand(rt::Engine& e, rt::Vec3 tip);

}  // namespace tiko
