/*
 * Assembles game objects, animator states and particle settings through the scene kit, and hands
 * back pointers or references to the pieces a game goes on to use. BuildQuestion and
 * AddQuestionIndicator are tied by the object name "Pregunta" and the hidden height: one creates
 * the object there, the other animates it by that path. FeedbackController makes the animation
 * that AddFeedback attaches to a picture. AddBurst and BuildHelpingHand stand alone.
 */
#include "scenes/AnswerBalloonKit.h"

#include <memory>

#include "games/balloons/ManoAyuda.h"
#include "games/balloons/MuestraContar.h"
#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/ParticleSystem.h"
#include "platform/SpriteRenderer.h"
#include "scenes/SceneKit.h"

namespace tiko {

using namespace rt;

namespace {

using kit::Hold;
using kit::P;
using kit::Smooth;

constexpr const char* kGame = "Juego";
constexpr float kCapX = 4.1f;        // the plaque's ends, either side of its middle
constexpr float kLabelSize = 1.25f;  // the exercise's em: its numbers are about 0.9 units tall
// The label sits a little right of the middle, and the colour disc left of it: the colour's name,
// however long in the child's language, stays clear of the disc.
constexpr float kLabelX = 0.35f;
constexpr float kLabelWidth = 6.9f;
const Vec3 kDiscPosition{-3.9f, 0, 0};
// Of the 13 units, 13 - 9.2 = 3.8 are spare, 1.9 on each side of the plaque.
constexpr float kQuestionRoom = 13.f;  // the plaque (9.2 wide) and the room either side for the corners

}  // namespace

// Hangs every piece under one root, so moving the root's y carries the whole question. The root
// starts at the hidden height, where the indicator's resting state also holds it. Drawing orders
// build up from kQuestionOrder: centre 200, ends 201, disc 210, its pattern and the counting
// pictures 211, label 212. The returned struct holds plain pointers and owns nothing.
QuestionParts BuildQuestion(Engine& e, GameObject& manager, const std::string& labelName) {
    QuestionParts parts;
    // On a narrow screen the plaque is drawn smaller, so it stays clear of the pause button.
    GameObject& root = kit::Empty(
        e, {.name = "Pregunta", .position = {0, kQuestionHiddenY, 0}, .parent = &manager, .fitWidth = kQuestionRoom});
    parts.root = &root;
    // The ends draw one order above the centre, so they cover its edges wherever they overlap.
    kit::Sprite(e, {.name = "ladoizq",
                    .picture = "globos_frame_left",
                    .position = {-kCapX, 0, 0},
                    .layer = kGame,
                    .order = kQuestionOrder + 1,
                    .parent = &root});
    kit::Sprite(
        e,
        {.name = "centro", .picture = "globos_frame_centre", .layer = kGame, .order = kQuestionOrder, .parent = &root});
    kit::Sprite(e, {.name = "ladoder",
                    .picture = "globos_frame_right",
                    .position = {kCapX, 0, 0},
                    .layer = kGame,
                    .order = kQuestionOrder + 1,
                    .parent = &root});
    parts.operation = &kit::Label(e, {.name = labelName,
                                      .position = {kLabelX, -0.03f, 0},
                                      .size = kLabelSize,
                                      .layer = kGame,
                                      .order = kQuestionOrder + 12,
                                      .parent = &root,
                                      .outline = Color::White(),
                                      .outlineWidth = 0.07f,
                                      .width = kLabelWidth});

    GameObject& row = kit::Empty(e, {.name = "MuestraContar", .parent = &root});
    auto& counting = row.AddComponent<MuestraContar>();
    // The function captures nothing and reaches the assets through the object it is given, so it
    // can run after BuildQuestion has returned without holding a dangling reference to a local.
    counting.imagen = Template{"ImagenContar", [](GameObject& o) {
                                   auto& sr = o.AddComponent<SpriteRenderer>();
                                   sr.sprite = o.engine().assets().GetSprite("animals_dog_count");
                                   sr.sortingLayer = kGame;
                                   sr.sortingOrder = kQuestionOrder + 11;
                               }};
    parts.counting = &counting;

    GameObject& disc = kit::Sprite(e, {.name = "IndicadorColor",
                                       .picture = "globos_disc",
                                       .position = kDiscPosition,
                                       .scale = 0.9f,
                                       .layer = kGame,
                                       .order = kQuestionOrder + 10,
                                       .parent = &root});
    // A child of the disc, not of the root, so it follows the disc's position and 0.9 scale; one
    // order higher keeps it visible on top.
    kit::Sprite(e, {.name = "Patron",
                    .picture = "globos_disc_pattern_red",
                    .layer = kGame,
                    .order = kQuestionOrder + 11,
                    .parent = &disc});
    parts.colourDisc = &disc;
    return parts;
}

// Builds a loop of four states: out, entering, in, leaving. Triggers start the two slides, and the
// end of each slide's clip leads to the matching resting state. The clips find the question by the
// path "Pregunta", so the animator has to sit on the manager object that was passed to
// BuildQuestion. Both slides overshoot downwards: the entry reaches 2.35 - 0.18 = 2.17 at 0.36 s
// before settling at 2.35, and the exit dips to 2.15 before rising to 6.6.
void AddQuestionIndicator(Engine& e, AnimatorController& c, int layer) {
    const std::string path = "Pregunta";
    c.Param("EntradaIndicador", ParameterType::Trigger).Param("SalidaIndicador", ParameterType::Trigger);
    c.State(
         "IndicadorFuera",
         kit::Clip(
             e, {.name = "IndicadorFuera", .length = 0.1f, .keys = {{0, path, P::PositionY, kQuestionHiddenY, Hold}}}),
         layer)
        .State("IndicadorEntra",
               kit::Clip(e, {.name = "IndicadorEntra",
                             .length = 0.5f,
                             .keys = {{0, path, P::PositionY, kQuestionHiddenY, Smooth},
                                      {0.36f, path, P::PositionY, kQuestionShownY - 0.18f, Smooth},
                                      {0.5f, path, P::PositionY, kQuestionShownY}}}),
               layer)
        .State("IndicadorDentro",
               kit::Clip(e, {.name = "IndicadorDentro",
                             .length = 0.1f,
                             .keys = {{0, path, P::PositionY, kQuestionShownY, Hold}}}),
               layer)
        .State("IndicadorSale",
               kit::Clip(e, {.name = "IndicadorSale",
                             .length = 0.4f,
                             .keys = {{0, path, P::PositionY, kQuestionShownY, Smooth},
                                      {0.12f, path, P::PositionY, kQuestionShownY - 0.2f, Smooth},
                                      {0.4f, path, P::PositionY, kQuestionHiddenY}}}),
               layer)
        .Default("IndicadorFuera", layer);
    // The cast turns a negative layer into a huge index, so `layer` must be zero or more.
    c.layers[static_cast<size_t>(layer)].name = "Indicador";
    auto on = [&](const char* from, const char* trigger, const char* to) {
        c.Transition({from, to, {{trigger, ConditionMode::If, 0}}}, layer);
    };
    on("IndicadorFuera", "EntradaIndicador", "IndicadorEntra");
    // A new question may interrupt the exit. The entry clip opens at the hidden height, not at the
    // height the exit had reached.
    on("IndicadorSale", "EntradaIndicador", "IndicadorEntra");
    // Shown already (the tutorial showed this question): the trigger is taken and nothing moves.
    on("IndicadorDentro", "EntradaIndicador", "IndicadorDentro");
    // The exit is accepted during the entry as well as at rest. Neither IndicadorFuera nor
    // IndicadorSale has a transition for this trigger.
    on("IndicadorEntra", "SalidaIndicador", "IndicadorSale");
    on("IndicadorDentro", "SalidaIndicador", "IndicadorSale");
    // Each slide's last key equals the height its resting state holds, so the question doesn't
    // jump at the change.
    c.AfterClip("IndicadorEntra", "IndicadorDentro", layer);
    c.AfterClip("IndicadorSale", "IndicadorFuera", layer);
}

// State and clip names carry `name` as a prefix, but the trigger is plain "Pop" for every
// controller made here. The empty path animates the object that holds the animator. With `scale` 1
// the picture grows to 1.2 at 0.15 s, settles at 1 by 0.3 s, holds until 0.7 s and is back to 0 at
// 0.9 s.
ControllerPtr FeedbackController(Engine& e, const std::string& name, float scale) {
    auto c = std::make_shared<AnimatorController>();
    c->State(name + "Oculto",
             kit::Clip(e, {.name = name + "Oculto", .length = 0.1f, .keys = {{0, "", P::ScaleXY, 0, Hold}}}))
        .State(name + "Pop", kit::Clip(e, {.name = name + "Pop",
                                           .length = 0.9f,
                                           .keys = {{0, "", P::ScaleXY, 0, Smooth},
                                                    {0.15f, "", P::ScaleXY, scale * 1.2f, Smooth},
                                                    {0.3f, "", P::ScaleXY, scale, Hold},
                                                    {0.7f, "", P::ScaleXY, scale, Smooth},
                                                    {0.9f, "", P::ScaleXY, 0}}}))
        .Default(name + "Oculto");
    c->OnTrigger("Pop", name + "Pop");
    // The pop ends at scale 0, the value the hidden state holds, so the return can't be seen.
    c->AfterClip(name + "Pop", name + "Oculto");
    return c;
}

// The zero scale hides the picture from the start, before any clip has run. From then on the
// controller's clips set the scale, so its shown size is chosen in FeedbackController, not here.
Animator& AddFeedback(Engine& e, const std::string& name, const std::string& picture, Vec3 position,
                      const ControllerPtr& controller, GameObject* parent) {
    GameObject& o = kit::Sprite(e, {.name = name,
                                    .picture = picture,
                                    .position = position,
                                    .scale = 0,
                                    .layer = "FX",
                                    .order = 20,
                                    .parent = parent});
    return kit::Animate(o, {.controller = controller});
}

// Fills in the settings only; nothing here starts the particles.
void AddBurst(Engine& e, GameObject& o) {
    auto& ps = o.AddComponent<ParticleSystem>();
    ps.sortingLayer = "FX";
    ps.sortingOrder = 10;
    ParticleSettings& s = ps.settings;
    s.duration = 0.6f;
    // All 18 sparks leave together at time 0. The longest-lived last 0.7 s, a little beyond the
    // 0.6 s duration.
    s.bursts = {{0, 18}};
    s.lifetimeMin = 0.35f;
    s.lifetimeMax = 0.7f;
    s.speedMin = 2.5f;
    s.speedMax = 5.5f;
    s.sizeMin = 0.16f;
    s.sizeMax = 0.32f;
    s.spinMin = -360;
    s.spinMax = 360;
    s.gravity = 5;
    s.shapeRadius = 0.45f;
    s.spreadDegrees = 360;
    // Sparks shrink as they age: one born at 0.32 ends near 0.13.
    s.endSizeFactor = 0.4f;
    s.sprites = {e.assets().GetSprite("globos_spark")};
}

// Creates the hand with no parent, invisible and parked at y -8. The tapping clip loops: it
// shrinks to 0.84 at 0.35 s, recovers by 0.6 s and rests until 0.9 s, starting and ending at scale
// 1 so the repeat is seamless.
ManoAyuda& BuildHelpingHand(Engine& e, Vec3 tip) {
    GameObject& o = kit::Sprite(e, {.name = "ManoAyuda",
                                    .picture = "hint_finger",
                                    .position = {0, -8, 0},
                                    .layer = "UI",
                                    .order = 30,
                                    .visible = false});
    kit::Animate(o, {.clip = kit::Clip(e, {.name = "ManoToque",
                                           .length = 0.9f,
                                           .loop = true,
                                           .keys = {{0, "", P::ScaleXY, 1, Smooth},
                                                    {0.35f, "", P::ScaleXY, 0.84f, Smooth},
                                                    {0.6f, "", P::ScaleXY, 1, Hold},
                                                    {0.9f, "", P::ScaleXY, 1}}})});
    auto& mano = o.AddComponent<ManoAyuda>();
    // Converts the finger tip's target into an offset for the picture's centre: a tip at {0, 0, 0}
    // gives {0.48, -0.5, 0}. A picture with its finger elsewhere needs a new kHandFromTip.
    mano.desplazamiento = tip + kHandFromTip;
    return mano;
}

}  // namespace tiko
