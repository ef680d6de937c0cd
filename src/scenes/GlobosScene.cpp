#include "scenes/GlobosScene.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Localizator.h"
#include "core/MuestraResultado.h"
#include "core/OpcionesPrograma.h"
#include "games/balloons/GloboDidactico.h"
#include "games/balloons/GlobosManager.h"
#include "games/balloons/JugadorAutomaticoGlobos.h"
#include "games/balloons/ManoAyuda.h"
#include "games/balloons/MuestraContar.h"
#include "games/balloons/ParametrosGlobos.h"
#include "games/balloons/SkipTutorialGlobos.h"
#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/ParticleSystem.h"
#include "platform/Physics2D.h"
#include "platform/Rigidbody2D.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "scenes/AnswerBalloonKit.h"
#include "scenes/LevelShell.h"
#include "scenes/SceneKit.h"

namespace tiko {

using namespace rt;

namespace {

using kit::Hold;
using kit::Key;
using kit::P;
using kit::Smooth;

// ---- layers and drawing order
constexpr int kBalloonLayer = 10;  // the balloons, for the manager's touch test
constexpr const char* kGame = "Juego";

// ---- the balloon, in its own units (its pictures are 3 x 4.2; it is drawn at about 0.55)
constexpr float kBodyCentre = 0.45f;   // from the picture's centre up to the body's
constexpr float kTouchRadius = 1.35f;  // about 1.5 world units across on screen
constexpr float kNumberSize = 2.f;     // an em of the number: 1.1 world units
constexpr float kNumberWidth = 2.3f;   // a number stays inside the body

const std::array<const char*, 2> kShapes{"round", "long"};
const std::array<const char*, 8> kColours{"red", "blue", "green", "yellow", "purple", "orange", "pink", "black"};
// The palette's names as the game state has them, in the order of kColours.
const std::array<const char*, 8> kColourNames{"Rojo",   "Azul",       "Verde", "Amarillo",
                                              "Morado", "Anaranjado", "Rosa",  "Negro"};

// ---- the tutorial: three balloons rise, the hand pops the last one (the answer), the others float away
constexpr float kTutorialLength = 7.f;
constexpr const char* kHand = "TutorialMano";
constexpr const char* kSkip = "SaltarTutorial";
struct TutorialBalloon {
    const char* name;
    float x;
    float arrival;  // when it has risen into view
};
const std::array<TutorialBalloon, 3> kTutorialBalloons{{
    {"TutorialGlobo1", -2.8f, 1.5f},
    {"TutorialGlobo2", 0.f, 1.75f},
    {"TutorialGlobo3", 2.8f, 1.6f},
}};
constexpr float kPress = 3.4f;  // the hand's press

// The balloon: its tinted body, the colour's pattern, its number, the burst and the feedback.
Template BalloonTemplate(Engine& e) {
    std::vector<SpriteRef> shapes;
    for (const char* shape : kShapes) shapes.push_back(e.assets().GetSprite(std::string("globos_body_") + shape));
    std::vector<PatronColor> patterns;
    for (size_t c = 0; c < kColours.size(); ++c) {
        PatronColor p{kColourNames[c], {}};
        for (const char* shape : kShapes)
            p.porForma.push_back(e.assets().GetSprite(std::string("globos_pattern_") + shape + "_" + kColours[c]));
        patterns.push_back(std::move(p));
    }
    const ControllerPtr right = FeedbackController(e, "Bien", 2.3f);
    const ControllerPtr wrong = FeedbackController(e, "Mal", 2.3f);
    return Template{"Globo", [shapes, patterns, right, wrong](GameObject& o) {
                        Engine& e = o.engine();
                        o.SetLayer(kBalloonLayer);
                        auto& sr = o.AddComponent<SpriteRenderer>();
                        sr.sprite = shapes.front();
                        sr.sortingLayer = kGame;
                        sr.SetEnabled(false);
                        kit::CircleArea(o, {.radius = kTouchRadius, .offset = {0, kBodyCentre}, .trigger = true});
                        o.AddComponent<Rigidbody2D>();
                        GameObject& pattern = kit::Sprite(
                            e, {.name = "Patron", .picture = "globos_pattern_round_red", .layer = kGame, .parent = &o});
                        GameObject& number = kit::Label(e, {.name = "Texto",
                                                            .position = {0, kBodyCentre},
                                                            .size = kNumberSize,
                                                            .layer = kGame,
                                                            .parent = &o,
                                                            .color = Color::White(),
                                                            .outlineWidth = 0.13f,
                                                            .width = kNumberWidth});
                        GameObject& explosion = kit::Empty(e, {.name = "Explosion", .parent = &o});
                        AddBurst(e, explosion);
                        auto& g = o.AddComponent<GloboDidactico>();
                        g.textoGlobo = number.GetComponent<TextMesh>();
                        g.explosionGlobo = explosion.GetComponent<ParticleSystem>();
                        g.feedbackPositivo = &AddFeedback(e, "Bien", "tick", {0, kBodyCentre, 0}, right, &o);
                        g.feedbackNegativo = &AddFeedback(e, "Mal", "cross", {0, kBodyCentre, 0}, wrong, &o);
                        g.brillos = {pattern.GetComponent<SpriteRenderer>()};
                        g.brillos.front()->SetEnabled(false);
                        g.formas = shapes;
                        g.patrones = patterns;
                    }};
}

// ------------------------------------------------------------------ the level animator

// The tutorial's clip; `name` is the variant's state. It plays this game's first exercise.
ClipPtr TutorialClip(Engine& e, const std::string& name) {
    std::vector<Key> keys;
    for (size_t i = 0; i < kTutorialBalloons.size(); ++i) {
        const TutorialBalloon& g = kTutorialBalloons[i];
        const bool right = i + 1 == kTutorialBalloons.size();
        keys.push_back({0, g.name, P::Active, 1, Hold});
        keys.push_back({6.0f, g.name, P::Active, 0, Hold});
        keys.push_back({0, g.name, P::PositionX, g.x, Hold});
        keys.push_back({0, g.name, P::PositionY, -6.8f, Smooth});
        keys.push_back({g.arrival, g.name, P::PositionY, -0.9f});
        if (right) {
            keys.push_back({kPress, g.name, P::PositionY, -0.45f, Hold});
        } else {
            // The wrong ones rise on and burst at the top edge, as they do in play.
            keys.push_back({kPress + 0.3f, g.name, P::PositionY, -0.3f, Smooth});
            keys.push_back({5.6f + 0.2f * static_cast<float>(i), g.name, P::PositionY, 5.6f, Hold});
        }
    }
    // The hand comes in, presses the right balloon and goes.
    const Vec3 tip = {kTutorialBalloons.back().x, -0.45f + kBodyCentre * GlobosManager::kEscalaBase, 0};
    const Vec3 hand = tip + kHandFromTip;
    for (const Key& k : std::initializer_list<Key>{
             {0, kHand, P::Active, 0, Hold},
             {1.3f, kHand, P::Active, 1, Hold},
             {4.7f, kHand, P::Active, 0, Hold},
             {1.3f, kHand, P::PositionX, 7.0f, Smooth},
             {2.7f, kHand, P::PositionX, hand.x, Hold},
             {3.6f, kHand, P::PositionX, hand.x, Smooth},
             {4.6f, kHand, P::PositionX, 7.2f},
             {1.3f, kHand, P::PositionY, -3.6f, Smooth},
             {2.7f, kHand, P::PositionY, hand.y, Hold},
             {3.6f, kHand, P::PositionY, hand.y, Smooth},
             {4.6f, kHand, P::PositionY, -3.4f},
             {0, kHand, P::ScaleXY, 1, Hold},
             {3.0f, kHand, P::ScaleXY, 1, Smooth},
             {kPress, kHand, P::ScaleXY, 0.82f, Smooth},
             {3.6f, kHand, P::ScaleXY, 1},
             {0, kSkip, P::Active, 1, Hold},
             {6.0f, kSkip, P::Active, 0, Hold},
         })
        keys.push_back(k);
    // A skipped tutorial starts at 0.88 to 0.9 of it: the whistle and the start lie after.
    return kit::Clip(
        e,
        {.name = name,
         .length = kTutorialLength,
         .keys = std::move(keys),
         .calls = {
             {0.1f, "PlayWhoses"}, {kPress, "PincharTutorial"}, {6.35f, "PlaySilbato"}, {6.5f, "PreparacionEscena"}}});
}

ControllerPtr LevelController(Engine& e) {
    std::vector<Key> hidden;
    for (const TutorialBalloon& g : kTutorialBalloons) hidden.push_back({0, g.name, P::Active, 0, Hold});
    hidden.push_back({0, kHand, P::Active, 0, Hold});
    std::vector<Key> start = hidden, playing = hidden;
    start.push_back({0, kSkip, P::Active, 1, Hold});
    playing.push_back({0, kSkip, P::Active, 0, Hold});

    auto c = std::make_shared<AnimatorController>();
    c->Param("MostrarTutorial", ParameterType::Trigger).Param("TipoTutorial", ParameterType::Int);
    c->State("Inicio",
             kit::Clip(e, {.name = "Inicio", .length = 0.3f, .keys = start, .calls = {{0.05f, "ComprobarTutorial"}}}))
        .State("Jugando", kit::Clip(e, {.name = "Jugando", .length = 0.1f, .keys = playing}))
        .Default("Inicio");
    const std::array<const char*, 3> tutorials{"GlobosTutorialColores", "GlobosTutorialConteo",
                                               "GlobosTutorialCuentas"};
    for (size_t kind = 0; kind < tutorials.size(); ++kind) {
        c->State(tutorials[kind], TutorialClip(e, tutorials[kind]));
        c->Transition({"Inicio",
                       tutorials[kind],
                       {{"MostrarTutorial", ConditionMode::If, 0},
                        {"TipoTutorial", ConditionMode::Equals, static_cast<float>(kind)}}});
        c->AfterClip(tutorials[kind], "Jugando");
    }
    AddQuestionIndicator(e, *c, 1);
    return c;
}

}  // namespace

void BuildGlobosScene(Engine& e) {
    kit::Camera(e, {.background = Color::Hex("#bde0fe")});
    kit::Sprite(e, {.name = "Cielo", .picture = "globos_sky_meadow", .position = {0, 0, 5}, .layer = "Fondo"});
    // The edge above the screen: a balloon that reaches it floats away.
    GameObject& edge = kit::Empty(e, {.name = "ColliderPared", .position = {0, 5.6f, 0}, .tag = "ColliderPared"});
    kit::BoxArea(edge, {.size = {60, 1.2f}, .trigger = true});

    // The manager's object carries the level animator; what it animates hangs below it.
    GameObject& manager = kit::Empty(e, {.name = "GlobosManager"});
    kit::Animate(manager, {.controller = LevelController(e)});
    auto& m = manager.AddComponent<GlobosManager>();
    m.parametrosA = ParametrosGlobos::A();
    m.parametrosB = ParametrosGlobos::B();
    m.parametrosC = ParametrosGlobos::C();
    m._numeroEjercicios = 4;
    m._mascaraGlobos = LayerMask(kBalloonLayer);
    m._formasGlobo = {e.assets().GetSprite("globos_body_round"), e.assets().GetSprite("globos_body_long")};
    m.globo = BalloonTemplate(e);
    m.Fondos = {e.assets().GetSprite("globos_sky_meadow"), e.assets().GetSprite("globos_sky_town"),
                e.assets().GetSprite("globos_sky_night")};
    for (size_t c = 0; c < kColours.size(); ++c)
        m.patronesIndicador.push_back(
            {kColourNames[c], {e.assets().GetSprite(std::string("globos_disc_pattern_") + kColours[c])}});

    QuestionParts question = BuildQuestion(e, manager, "OperacionTexto");
    m._muestraContar = question.counting;
    // The colour's name is shown in the child's language.
    question.operation->AddComponent<Localizator>().LocalizeOnEnable = false;

    // The tutorial's pieces: three balloons, the hand, the skip button.
    for (const TutorialBalloon& g : kTutorialBalloons) {
        GameObject& o = e.Instantiate(m.globo, &manager.transform());
        o.SetName(g.name);
        o.SetLayer(0);  // watched, not popped
        o.transform().SetLocalPosition({g.x, -6.8f, 0});
        m.globosTutorial.push_back(o.GetComponent<GloboDidactico>());
    }
    kit::Sprite(e, {.name = kHand,
                    .picture = "hint_finger",
                    .position = {7, -3.6f, 0},
                    .layer = "UI",
                    .order = 30,
                    .parent = &manager,
                    .active = false});
    kit::Button<SkipTutorialGlobos>(e, {.name = kSkip,
                                        .picture = "button_skip",
                                        .position = {7.0f, 1.9f, 0},
                                        .scale = 1.1f,
                                        .parent = &manager,
                                        .edge = kit::Edge::Right,
                                        .edgeDistance = 1.0f});

    m._manoAyuda = &BuildHelpingHand(e, {0, kBodyCentre * GlobosManager::kEscalaBase, 0});
    BuildLevelShell(e, manager, {.lives = true});
    m._muestraResultado = BuildResultDisplay(e, {0, 0.3f, 0}).GetComponent<MuestraResultado>();

    if (JugadorAutomatico(e))
        kit::Empty(e, {.name = "JugadorAutomaticoGlobos"}).AddComponent<JugadorAutomaticoGlobos>();
}

}  // namespace tiko
