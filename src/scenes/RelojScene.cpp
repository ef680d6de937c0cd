/*
 * Builds the clock game's scene in code: two backgrounds, a ring clock and a metronome at the same
 * spot, four answer balloons and the manager that holds pointers to them. The helpers make
 * animation controllers and the objects whose child names those controllers address. For each
 * clock a run is a single 16-second clip, so the hand or weight, the time left, the faces, the
 * sounds and the timeout share one timeline. BuildRelojScene creates the manager first, since the
 * clocks hang below it, and fills its fields as the parts come into being.
 */
#include "scenes/RelojScene.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/MuestraResultado.h"
#include "core/OpcionesPrograma.h"
#include "games/balloons/JugadorAutomaticoGlobos.h"
#include "games/balloons/ManoAyuda.h"
#include "games/clock/EjercicioReloj.h"
#include "games/clock/ParametrosReloj.h"
#include "games/clock/RelojManager.h"
#include "games/clock/ResultadoReloj.h"
#include "games/clock/SkipTutorialReloj.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/ParticleSystem.h"
#include "platform/Physics2D.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "scenes/AnswerBalloonKit.h"
#include "scenes/LevelShell.h"
#include "scenes/SceneKit.h"

namespace tiko {

using namespace rt;

namespace {

using kit::Call;
using kit::Frame;
using kit::Hold;
using kit::Key;
using kit::Linear;
using kit::P;
using kit::Smooth;

constexpr int kBalloonLayer = 10;  // the answer balloons, for the manager's touch test
constexpr const char* kGame = "Juego";

// ---- the clocks: one run lasts kRun seconds from its start; the difficulty starts it later
constexpr float kRun = 16.f;
// These moments are shares of kRun and move with it: 10.4 s, 12.8 s and 13.12 s for a run of 16 s.
// The laughing face lasts 1.1 s and has to be over before the fright; here it ends at 11.5 s.
constexpr float kLaugh = 0.65f * kRun;  // the clock giggles (every start point is before it)
constexpr float kFright = 0.8f * kRun;  // time is nearly up
constexpr float kShake = 0.82f * kRun;  // and it shakes until the end
const Vec3 kClockPosition{0, 0.05f, 0};
constexpr float kClockScale = 0.9f;
constexpr float kMetronomeScale = 0.85f;
constexpr float kDialY = -0.18f;  // the dial's centre from the clock picture's centre
// Each segment stands for 16 / 12 = 1.33 s and 30 degrees of the dial. BuildClock has that angle
// written into its rotations, so another count needs another angle there to close the ring.
constexpr int kSegments = 12;     // the ring of time left, one twelfth of the run each
constexpr int kLamps = 8;         // the metronome's lamps of time left
constexpr float kSwing = 0.5f;    // the metronome's beat
constexpr float kArmPivotY = -0.4f;

// ---- the answer balloons: the first two in the middle, so two or three of them look balanced
struct Slot {
    Vec3 position;
    const char* picture;
    float bob;  // seconds of one bob up and down
};
const std::array<Slot, 4> kSlots{{
    {{-1.5f, -2.75f, 0}, "balloon_red", 2.4f},
    {{1.5f, -2.75f, 0}, "balloon_blue", 2.1f},
    {{-4.5f, -2.85f, 0}, "balloon_green", 2.6f},
    {{4.5f, -2.85f, 0}, "balloon_yellow", 2.25f},
}};
constexpr float kBalloonScale = 1.05f;
// Measured in the picture's own units: children of the scaled balloon use it as it is, while
// objects outside it need it times kBalloonScale, 0.28 * 1.05 = 0.294.
constexpr float kBodyCentre = 0.28f;  // from the balloon picture's centre up to its body's

// The time left goes from green to yellow to red.
Color TimeColour(float share) {
    // `share` is how much of the run has gone by when a piece begins its own stretch. The limits
    // lie just above one and two thirds so that 4/12 stays green and 8/12 yellow: the ring gets
    // five green, four yellow and three red segments, the lamps three, three and two.
    if (share < 0.34f) return Color::Hex("#7bd389");
    if (share < 0.67f) return Color::Hex("#ffd60a");
    return Color::Hex("#ff6b6b");
}

std::vector<Frame> Faces(const std::string& path) {
    return {{0, path, "reloj_face_calm"},
            {kLaugh, path, "reloj_face_laugh"},
            {kLaugh + 1.1f, path, "reloj_face_calm"},
            {kFright, path, "reloj_face_scared"}};
}

// The timeout sits exactly at the clip's end, kRun, so it comes once the run has played to its
// last moment.
std::vector<Call> Moments() {
    return {{kLaugh, "SonarRisa"}, {kFright, "SonarSusto"}, {kRun, "TimeoutEjercicio"}};
}

// Rotation stays at 0 until kShake, then goes to -5 and 5 degrees in turn every 0.16 s: -5 at
// 13.20 s, 5 at 13.36 s. The loop stops while there is still room before kRun, so the closing key
// comes last and brings the clock back upright.
void AddShake(std::vector<Key>& keys) {
    keys.push_back({0, "", P::RotationZ, 0, Hold});
    keys.push_back({kShake, "", P::RotationZ, 0, Smooth});
    float t = kShake;
    for (int i = 0; t + 0.16f < kRun; ++i, t += 0.16f)
        keys.push_back({t + 0.08f, "", P::RotationZ, i % 2 ? 5.f : -5.f, Smooth});
    keys.push_back({kRun, "", P::RotationZ, 0});
}

// The two states of a clock (`name` the clock or the metronome): stopped, calm and breathing softly with
// its hand and its time left where they were; running, its own `keys` and `calls` with the shake at the
// end, the faces and the moments that every clock has, and the time left going out piece by piece.
ControllerPtr ClockStates(Engine& e, const std::string& name, std::vector<Key> keys, std::vector<Call> calls,
                          const std::string& piece, int pieces) {
    // Piece k stays lit until (k + 1) / pieces of the run: with 12 pieces the first goes out at
    // 1.33 s and the last at 16 s, together with the timeout. Names count from 1, as the builders
    // name the objects.
    for (int k = 0; k < pieces; ++k) {
        const std::string path = piece + std::to_string(k + 1);
        keys.push_back({0, path, P::Active, 1, Hold});
        keys.push_back({kRun * static_cast<float>(k + 1) / static_cast<float>(pieces), path, P::Active, 0, Hold});
    }
    AddShake(keys);
    for (const Call& c : Moments()) calls.push_back(c);
    auto c = std::make_shared<AnimatorController>();
    // Both clocks get the same state names, so one name starts or stops either; only the clip
    // names carry `name`. The rotation key here sets the clock upright again when a run is stopped
    // in the middle of the shake.
    c->State("RelojJuegoParado", kit::Clip(e, {.name = name + "Parado",
                                               .length = 1.6f,
                                               .loop = true,
                                               .keys = {{0, "", P::RotationZ, 0, Hold}},
                                               .frames = {{0, "Cara", "reloj_face_calm"}}}))
        .State("RelojJuegoMovimiento", kit::Clip(e, {.name = name + "Movimiento",
                                                     .length = kRun,
                                                     .keys = std::move(keys),
                                                     .frames = Faces("Cara"),
                                                     .calls = std::move(calls)}))
        .Default("RelojJuegoParado");
    return c;
}

// The hand makes one clockwise turn at a steady pace, which keeps it in step with the ring: at 4 s
// it is at -90 degrees, just as the third segment goes out. The ticks fall on the half seconds,
// from 0.5 to 15.5 s, sixteen in all.
ControllerPtr ClockController(Engine& e) {
    std::vector<Call> ticks;
    for (float t = 0.5f; t < kRun; t += 1.f) ticks.push_back({t, "SonarTic"});
    return ClockStates(e, "Reloj", {{0, "Aguja", P::RotationZ, 0, Linear}, {kRun, "Aguja", P::RotationZ, -360}},
                       std::move(ticks), "Segmento", kSegments);
}

ControllerPtr MetronomeController(Engine& e) {
    std::vector<Key> keys{{0, "Brazo/Pesa", P::PositionY, 1.55f, Linear}, {kRun, "Brazo/Pesa", P::PositionY, 0.55f}};
    std::vector<Call> ticks;
    int beat = 0;
    // The small margin lets the key at kRun in even if adding up kSwing rounds slightly high, so
    // the arm has a key at the very end. Ticks leave out both ends: 33 arm keys, 31 ticks.
    for (float t = 0; t <= kRun + 1e-3f; t += kSwing, ++beat) {
        keys.push_back({t, "Brazo", P::RotationZ, beat % 2 ? -22.f : 22.f, Smooth});
        if (t > 0 && t < kRun) ticks.push_back({t, "SonarTic"});
    }
    return ClockStates(e, "Metronomo", std::move(keys), std::move(ticks), "Luz", kLamps);
}

GameObject& BuildClock(Engine& e, GameObject& manager) {
    GameObject& clock =
        kit::Empty(e, {.name = "Reloj", .position = kClockPosition, .scale = kClockScale, .parent = &manager});
    kit::Sprite(e, {.name = "Cuerpo", .picture = "reloj_clock_body", .layer = kGame, .order = 50, .parent = &clock});
    // Each segment is turned to the middle of its twelfth: -15 degrees for the first, which the
    // hand crosses between 0 and -30. The names must match the paths in ClockController.
    for (int k = 0; k < kSegments; ++k)
        kit::Sprite(e, {.name = "Segmento" + std::to_string(k + 1),
                        .picture = "reloj_segment",
                        .position = {0, kDialY, 0},
                        .rotation = -30.f * static_cast<float>(k) - 15.f,
                        .layer = kGame,
                        .order = 51,
                        .parent = &clock,
                        .color = TimeColour(static_cast<float>(k) / kSegments)});
    kit::Sprite(e, {.name = "Cara",
                    .picture = "reloj_face_calm",
                    .position = {0, kDialY - 0.32f, 0},
                    .scale = 0.62f,
                    .layer = kGame,
                    .order = 52,
                    .parent = &clock});
    kit::Sprite(e, {.name = "Aguja",
                    .picture = "reloj_clock_hand",
                    .position = {0, kDialY, 0},
                    .layer = kGame,
                    .order = 53,
                    .parent = &clock});
    kit::Animate(clock, {.controller = ClockController(e)});
    clock.AddComponent<EjercicioReloj>();
    return clock;
}

GameObject& BuildMetronome(Engine& e, GameObject& manager) {
    GameObject& metronome =
        kit::Empty(e, {.name = "Metronomo", .position = kClockPosition, .scale = kMetronomeScale, .parent = &manager});
    kit::Sprite(
        e, {.name = "Cuerpo", .picture = "reloj_metronome_body", .layer = kGame, .order = 50, .parent = &metronome});
    // The arm turns about its own origin, placed at the pivot. The weight is its child, so it
    // swings along and its height is measured from the pivot.
    GameObject& arm = kit::Sprite(e, {.name = "Brazo",
                                      .picture = "reloj_metronome_arm",
                                      .position = {0, kArmPivotY, 0},
                                      .layer = kGame,
                                      .order = 52,
                                      .parent = &metronome});
    kit::Sprite(e, {.name = "Pesa",
                    .picture = "reloj_metronome_weight",
                    .position = {0, 1.55f, 0},
                    .layer = kGame,
                    .order = 53,
                    .parent = &arm});
    kit::Sprite(e, {.name = "Cara",
                    .picture = "reloj_face_calm",
                    .position = {0, -0.86f, 0},
                    .scale = 0.6f,
                    .layer = kGame,
                    .order = 51,
                    .parent = &metronome});
    for (int k = 0; k < kLamps; ++k)
        kit::Sprite(e, {.name = "Luz" + std::to_string(k + 1),
                        .picture = "reloj_dot",
                        .position = {-0.84f + 0.24f * static_cast<float>(k), -1.33f, 0},
                        .scale = 0.62f,
                        .layer = kGame,
                        .order = 51,
                        .parent = &metronome,
                        .color = TimeColour(static_cast<float>(k) / kLamps)});
    kit::Animate(metronome, {.controller = MetronomeController(e)});
    metronome.AddComponent<EjercicioReloj>();
    return metronome;
}

// One answer balloon at its slot; its right and wrong feedback sit beside it, at the same place.
ResultadoReloj& BuildAnswer(Engine& e, int index, const ControllerPtr& right, const ControllerPtr& wrong) {
    const Slot& slot = kSlots[static_cast<size_t>(index)];
    const std::string n = std::to_string(index + 1);
    // The touch area belongs to this root and not to the picture, so it stays still while the
    // balloon bobs.
    GameObject& root = kit::Empty(e, {.name = "Opcion" + n, .position = slot.position});
    root.SetLayer(kBalloonLayer);
    kit::CircleArea(root, {.radius = 0.75f, .offset = {0, kBodyCentre * kBalloonScale}});
    GameObject& balloon = kit::Sprite(e, {.name = "Globo",
                                          .picture = slot.picture,
                                          .scale = kBalloonScale,
                                          .layer = kGame,
                                          .order = RelojManager::kOrdenGlobos + 4 * index,
                                          .parent = &root});
    // The last key equals the first, so the loop closes without a jump. The bob lengths differ
    // between slots, 2.4 s against 2.1 s for the middle two, so the balloons drift out of step.
    kit::Animate(balloon, {.clip = kit::Clip(e, {.name = "Flotar" + n,
                                                 .length = slot.bob,
                                                 .loop = true,
                                                 .keys = {{0, "", P::PositionY, 0, Smooth},
                                                          {slot.bob * 0.5f, "", P::PositionY, 0.09f, Smooth},
                                                          {slot.bob, "", P::PositionY, 0}}})});
    GameObject& number = kit::Label(e, {.name = "Texto",
                                        .position = {0, kBodyCentre, 0},
                                        .size = 0.9f,
                                        .layer = kGame,
                                        .parent = &balloon,
                                        .color = Color::White(),
                                        .outlineWidth = 0.07f,
                                        .width = 1.15f});
    GameObject& burst =
        kit::Empty(e, {.name = "Explosion", .position = {0, kBodyCentre * kBalloonScale, 0}, .parent = &root});
    AddBurst(e, burst);
    auto& r = root.AddComponent<ResultadoReloj>();
    r.textoGlobo = number.GetComponent<TextMesh>();
    r.explosionGlobo = burst.GetComponent<ParticleSystem>();
    const Vec3 feedback = slot.position + Vec3{0, kBodyCentre * kBalloonScale, 0};
    r.feedbackPositivo = &AddFeedback(e, "Bien" + n, "tick", feedback, right, nullptr);
    r.feedbackNegativo = &AddFeedback(e, "Mal" + n, "cross", feedback, wrong, nullptr);
    return r;
}

ControllerPtr LevelController(Engine& e) {
    // The keys set a scale outright, so they need each clock's own scale from the builders: the
    // clock grows to 0.9 * 1.12 = 1.008 and settles at 0.9, the metronome goes through 0.952 to
    // 0.85.
    const float clock = kClockScale, metronome = kMetronomeScale;
    // The game opens at the end of its tutorial (0.89 or 0.9 of it): the clock springs in and play
    // starts; the hand then shows the first round's answer.
    auto tutorial = [&](const std::string& name) {
        // Entering at 0.89 or 0.9 of 4 s means 3.56 or 3.6 s, before the first call at 3.62 s, so
        // all three calls still lie ahead. A call moved earlier than that would be missed.
        return kit::Clip(e, {.name = name,
                             .length = 4.f,
                             .keys = {{0, "Reloj", P::ScaleXY, 0, Hold},
                                      {3.6f, "Reloj", P::ScaleXY, 0, Smooth},
                                      {3.85f, "Reloj", P::ScaleXY, clock * 1.12f, Smooth},
                                      {4.f, "Reloj", P::ScaleXY, clock},
                                      {0, "Metronomo", P::ScaleXY, 0, Hold},
                                      {3.6f, "Metronomo", P::ScaleXY, 0, Smooth},
                                      {3.85f, "Metronomo", P::ScaleXY, metronome * 1.12f, Smooth},
                                      {4.f, "Metronomo", P::ScaleXY, metronome}},
                             .calls = {{3.62f, "PlayWhoses"}, {3.7f, "PlaySilbato"}, {3.8f, "PreparacionEscena"}}});
    };
    auto c = std::make_shared<AnimatorController>();
    // Inicio keeps both clocks at scale 0, out of sight, and asks for the tutorial check at 0.05
    // s. Jugando repeats the tutorial's final scales, so nothing jumps on the way in, and the
    // clocks have their full size even if play is reached without the tutorial.
    c->State("Inicio", kit::Clip(e, {.name = "Inicio",
                                     .length = 0.3f,
                                     .keys = {{0, "Reloj", P::ScaleXY, 0, Hold}, {0, "Metronomo", P::ScaleXY, 0, Hold}},
                                     .calls = {{0.05f, "ComprobarTutorial"}}}))
        .State("GlobosTutorialConteo", tutorial("GlobosTutorialConteo"))
        .State("GlobosTutorialCuentas", tutorial("GlobosTutorialCuentas"))
        .State("Jugando", kit::Clip(e, {.name = "Jugando",
                                        .length = 0.1f,
                                        .keys = {{0, "Reloj", P::ScaleXY, clock, Hold},
                                                 {0, "Metronomo", P::ScaleXY, metronome, Hold}}}))
        .Default("Inicio");
    c->AfterClip("GlobosTutorialConteo", "Jugando");
    c->AfterClip("GlobosTutorialCuentas", "Jugando");
    AddQuestionIndicator(e, *c, 1);
    return c;
}

}  // namespace

void BuildRelojScene(Engine& e) {
    kit::Camera(e, {.background = Color::Hex("#cfe8ff")});
    GameObject& meadow =
        kit::Sprite(e, {.name = "FondoReloj", .picture = "reloj_fondo_prado", .position = {0, 0, 5}, .layer = "Fondo"});
    GameObject& beach = kit::Sprite(
        e, {.name = "FondoMetronomo", .picture = "reloj_fondo_playa", .position = {0, 0, 5}, .layer = "Fondo"});

    GameObject& manager = kit::Empty(e, {.name = "RelojManager"});
    // The controller refers to the clocks by name, so it can be attached before they are built;
    // they must stay "Reloj" and "Metronomo", directly below the manager.
    kit::Animate(manager, {.controller = LevelController(e)});
    auto& m = manager.AddComponent<RelojManager>();
    m.parametrosA = ParametrosReloj::A();
    m.parametrosB = ParametrosReloj::B();
    m._numeroEjercicios = 4;
    m._mascaraGlobos = LayerMask(kBalloonLayer);
    // Same order as m.relojes below: entry 0 is the clock with its meadow, entry 1 the metronome
    // with its beach.
    m.fondos = {&meadow, &beach};
    m.esperaPrimeraAyuda = 3.f;  // the clock game shows its rule on the first round

    QuestionParts question = BuildQuestion(e, manager, "OperacionText");
    m._muestraContar = question.counting;
    GameObject& clock = BuildClock(e, manager);
    GameObject& metronome = BuildMetronome(e, manager);
    m.relojes = {&clock, &metronome};
    // The builders attach the animators, so these lookups have to come after both calls.
    m._animReloj = clock.GetComponent<Animator>();
    m._animMetronomo = metronome.GetComponent<Animator>();

    const ControllerPtr right = FeedbackController(e, "Bien", 1.3f);
    const ControllerPtr wrong = FeedbackController(e, "Mal", 1.3f);
    for (int i = 0; i < static_cast<int>(kSlots.size()); ++i) {
        // Both lists grow in the same pass, so entry i of each belongs to slot i. The marker is a
        // separate object that does not hang from the balloon, so moving a balloon leaves its
        // marker in place.
        m._opciones.push_back(&BuildAnswer(e, i, right, wrong));
        m._posicionesResultados.push_back(&kit::Empty(e, {.name = "PosicionResultado" + std::to_string(i + 1),
                                                          .position = kSlots[static_cast<size_t>(i)].position})
                                               .transform());
    }
    // The tutorial is skipped as the game opens, so its skip button never needs to show.
    kit::Button<SkipTutorialReloj>(e, {.name = "SaltarTutorial",
                                       .picture = "button_skip",
                                       .position = {7.0f, 1.9f, 0},
                                       .scale = 1.1f,
                                       .active = false,
                                       .edge = kit::Edge::Right,
                                       .edgeDistance = 1.0f});

    // The hand gets the same lift as the touch areas, 0.294, up to the middle of a balloon's body.
    m._manoAyuda = &BuildHelpingHand(e, {0, kBodyCentre * kBalloonScale, 0});
    BuildLevelShell(e, manager, {.lives = true});
    m._muestraResultado = BuildResultDisplay(e, {0, 0.1f, 0}).GetComponent<MuestraResultado>();

    if (JugadorAutomatico(e)) kit::Empty(e, {.name = "JugadorAutomaticoReloj"}).AddComponent<JugadorAutomaticoGlobos>();
}

}  // namespace tiko
