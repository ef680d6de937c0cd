#include "scenes/PuzzleScene.h"

#include <array>
#include <memory>
#include <string>

#include "core/OpcionesPrograma.h"
#include "games/shape_puzzle/ArrastreForma.h"
#include "games/shape_puzzle/JugadorAutomaticoPuzzle.h"
#include "games/shape_puzzle/PistaPuzzle.h"
#include "games/shape_puzzle/PuzzleManager.h"
#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/ParticleSystem.h"
#include "platform/Physics2D.h"
#include "platform/SpriteRenderer.h"
#include "scenes/LevelShell.h"
#include "scenes/SceneKit.h"

namespace tiko {

using namespace rt;

namespace {

constexpr int kPieceLayer = 10;  // the draggable pictures, for the manager's touch test
constexpr const char* kGame = "Juego";
constexpr const char* kFx = "FX";
constexpr const char* kUi = "UI";

// ---- the sheet: five places on the 16 x 9 view, laid out to fit a 4:3 screen (12 units wide)
struct Place {
    Vec3 target;  // where the picture belongs: its silhouette, with its name below
    Vec3 start;   // a start place on the shelf (the game shuffles them)
};
constexpr std::array<Place, PuzzleManager::kElementos> kPlaces{{
    {{-4.6f, 1.35f, 0}, {-4.6f, -2.95f, 0}},
    {{-2.3f, 1.85f, 0}, {-2.3f, -2.95f, 0}},
    {{0.0f, 1.35f, 0}, {0.0f, -2.95f, 0}},
    {{2.3f, 1.85f, 0}, {2.3f, -2.95f, 0}},
    {{4.6f, 1.35f, 0}, {4.6f, -2.95f, 0}},
}};
constexpr float kPictureScale = 0.8f;  // a 2.4-unit picture shown 1.92 across
constexpr float kTouchRadius = 1.1f;   // in the picture's own units: 1.76 across on screen
constexpr float kNameBelow = -1.3f;
constexpr float kNameSize = 0.46f;
constexpr float kNameWidth = 2.2f;  // a longer name is drawn smaller
constexpr int kShadowOrder = 2;
constexpr int kNameOrder = 12;         // over the silhouettes, under every picture
constexpr int kPictureOrder = 20;      // pictures at rest; the one taken goes to the front
constexpr float kShadowAlpha = 0.78f;  // the silhouettes are soft black shadows

// Tolerances for levels 0, 1 and 2, in world units.
constexpr std::array<float, 3> kTolerance{1.1f, 0.75f, 0.45f};

// ---- the picture sets, eight per stage group (the game shows the first seven); picture 0 always comes.
// Silhouettes must tell the pictures apart: no two round fruits, no two boxy vehicles.
struct Picture {
    const char* art;
    const char* name;  // its key in the string table
};
using PictureSet = std::array<Picture, PuzzleManager::kImagenesPorConjunto>;
constexpr PictureSet kAnimals{{{"animals_dog", "Perro"},
                               {"animals_cat", "Gato"},
                               {"animals_cow", "Vaca"},
                               {"animals_duck", "Pato"},
                               {"animals_elephant", "Elefante"},
                               {"animals_rabbit", "Conejo"},
                               {"animals_pig", "Cerdo"},
                               {"animals_lion", "León"}}};
constexpr PictureSet kVehicles{{{"transport_car", "Coche"},
                                {"transport_bus", "Autobús"},
                                {"transport_train", "Tren"},
                                {"transport_plane", "Avión"},
                                {"transport_boat", "Barco"},
                                {"transport_bicycle", "Bicicleta"},
                                {"transport_helicopter", "Helicóptero"},
                                {"transport_rocket", "Cohete"}}};
constexpr PictureSet kFruits{{{"fruit_apple", "Manzana"},
                              {"fruit_banana", "Plátano"},
                              {"fruit_cherries", "Cerezas"},
                              {"fruit_grapes", "Uvas"},
                              {"fruit_pear", "Pera"},
                              {"fruit_pineapple", "Piña"},
                              {"fruit_strawberry", "Fresa"},
                              {"fruit_watermelon", "Sandía"}}};
constexpr PictureSet kShapes{{{"puzzle_shape_circle", "Círculo"},
                              {"puzzle_shape_square", "Cuadrado"},
                              {"puzzle_shape_triangle", "Triángulo"},
                              {"puzzle_shape_star", "Estrella"},
                              {"puzzle_shape_heart", "Corazón"},
                              {"puzzle_shape_moon", "Luna"},
                              {"puzzle_shape_diamond", "Rombo"},
                              {"puzzle_shape_hexagon", "Hexágono"}}};

void Load(Engine& e, const PictureSet& set, PuzzleManager::Conjunto& pictures, PuzzleManager::Nombres& names) {
    for (size_t i = 0; i < set.size(); ++i) {
        pictures[i] = e.assets().GetSprite(set[i].art);
        names[i] = set[i].name;
    }
}

std::string Numbered(const char* base, size_t k) {
    return base + std::to_string(k + 1);
}

// ---- one place of the board, under the manager's object (its animator keys the names and tokens)
ElementoPuzzle BuildElement(Engine& e, size_t k, GameObject& manager) {
    const Place& place = kPlaces[k];
    ElementoPuzzle el;
    el.Sombra = &kit::Sprite(e, {.name = Numbered("Sombra", k),
                                 .picture = "puzzle_shape_circle",
                                 .position = place.target,
                                 .scale = kPictureScale,
                                 .layer = kGame,
                                 .order = kShadowOrder,
                                 .parent = &manager});
    // Holds the picture where it belongs; the placed picture itself shows it.
    el.Elemento = &kit::Sprite(e, {.name = Numbered("Elemento", k),
                                   .picture = "puzzle_shape_circle",
                                   .position = place.target,
                                   .scale = kPictureScale,
                                   .layer = kGame,
                                   .parent = &manager,
                                   .visible = false});

    // The sparkle a placed picture gives off; the level animator lets it go.
    GameObject& sparkle = kit::Empty(e, {.name = "Brillo", .parent = el.Elemento});
    auto& stars = sparkle.AddComponent<ParticleSystem>();
    stars.sortingLayer = kFx;
    stars.settings = {.duration = 0.6f,
                      .playOnAwake = true,
                      .bursts = {{0, 16}},
                      .speedMin = 2.5f,
                      .speedMax = 4.5f,
                      .sizeMin = 0.3f,
                      .sizeMax = 0.5f,
                      .gravity = 3.f,
                      .shapeRadius = 0.6f,
                      .spreadDegrees = 360.f,
                      .sprites = {e.assets().GetSprite("star")}};
    sparkle.SetActive(false);

    el.Nombre = &kit::Label(e, {.name = Numbered("Nombre", k),
                                .key = " ",  // the game gives it the name of the picture it deals
                                .position = place.target + Vec3{0, kNameBelow, 0},
                                .size = kNameSize,
                                .layer = kGame,
                                .order = kNameOrder,
                                .parent = &manager,
                                .outline = Color::White(),
                                .outlineWidth = 0.05f,
                                .width = kNameWidth});

    el.Puzzle = &kit::Sprite(e, {.name = Numbered("Pieza", k),
                                 .picture = "puzzle_shape_circle",
                                 .position = place.start,
                                 .scale = kPictureScale,
                                 .layer = kGame,
                                 .order = kPictureOrder,
                                 .parent = &manager});
    // Its first child lies under it: the white token that says it can be picked up.
    kit::Sprite(e, {.name = "Ficha",
                    .picture = "puzzle_token",
                    .position = {0, -0.04f, 0},
                    .layer = kGame,
                    .order = kPictureOrder - 1,
                    .parent = el.Puzzle});
    el.Puzzle->SetLayer(kPieceLayer);
    kit::CircleArea(*el.Puzzle, {.radius = kTouchRadius});
    el.Puzzle->AddComponent<ArrastreForma>();
    return el;
}

// ---- the level animator: a placed picture's name jumps, its token fades and its sparkle goes off; at
// the end the five pictures hop in a wave before the victory panel comes down.
std::shared_ptr<AnimationClip> PlacedClip(Engine& e, size_t k) {
    const std::string name = Numbered("Nombre", k), token = Numbered("Pieza", k) + "/Ficha";
    return kit::Clip(e, {.name = Numbered("Resuelta", k),
                         .length = 0.6f,
                         .keys = {
                             {0.00f, name, kit::P::ScaleXY, 1.0f, kit::Smooth},
                             {0.18f, name, kit::P::ScaleXY, 1.4f, kit::Smooth},
                             {0.45f, name, kit::P::ScaleXY, 1.0f},
                             {0.00f, token, kit::P::ColorA, 1.0f, kit::Smooth},
                             {0.35f, token, kit::P::ColorA, 0.0f},
                             {0.00f, Numbered("Elemento", k) + "/Brillo", kit::P::Active, 1, kit::Hold},
                         }});
}

std::shared_ptr<AnimationClip> WaveClip(Engine& e) {
    kit::ClipParams p{.name = "Conseguido", .length = 1.6f, .calls = {{0.05f, "PlayWhoses"}}};
    for (size_t k = 0; k < kPlaces.size(); ++k) {
        const float y = kPlaces[k].target.y, t = 0.12f * static_cast<float>(k);
        const std::string piece = Numbered("Pieza", k);
        p.keys.push_back({0, piece, kit::P::PositionY, y, kit::Hold});
        p.keys.push_back({t, piece, kit::P::PositionY, y, kit::Smooth});
        p.keys.push_back({t + 0.2f, piece, kit::P::PositionY, y + 0.45f, kit::Smooth});
        p.keys.push_back({t + 0.42f, piece, kit::P::PositionY, y});
    }
    return kit::Clip(e, p);
}

ControllerPtr LevelController(Engine& e) {
    auto c = std::make_shared<AnimatorController>();
    // One layer per place, so pictures placed close together each play their moment.
    for (size_t k = 0; k < kPlaces.size(); ++k) {
        const int layer = static_cast<int>(k);
        if (k > 0) {
            c->layers.push_back({});
            c->layers.back().name = Numbered("Pieza", k);
        }
        const std::string trigger = Numbered("PiezaResuelta", k);
        c->Param(trigger, ParameterType::Trigger);
        c->State("Espera", nullptr, layer).State("Resuelta", PlacedClip(e, k), layer).Default("Espera", layer);
        c->OnTrigger(trigger, "Resuelta", layer);
    }
    // On the shell's layer: the wave, then the shell's victory panel.
    const int shell = AddLevelShellStates(*c);
    c->Param("PuzzleConseguido", ParameterType::Trigger);
    c->State("Conseguido", WaveClip(e), shell);
    c->OnTrigger("PuzzleConseguido", "Conseguido", shell);
    c->AfterClip("Conseguido", "BienTotal", shell);
    return c;
}

// ---- the hint: a hand and the see-through copy of a picture it carries
void BuildHint(Engine& e, GameObject& manager) {
    GameObject& copy = kit::Sprite(e, {.name = "Puzzle1Fijo",
                                       .picture = "puzzle_shape_circle",
                                       .scale = kPictureScale,
                                       .layer = kUi,
                                       .order = 18,
                                       .parent = &manager,
                                       .visible = false});
    GameObject& hand = kit::Sprite(e, {.name = "ManoPista",
                                       .picture = "hint_finger",
                                       .layer = kUi,
                                       .order = 20,
                                       .parent = &manager,
                                       .visible = false});
    auto& hint = kit::Empty(e, {.name = "PistaPuzzle", .parent = &manager}).AddComponent<PistaPuzzle>();
    hint.mano = hand.GetComponent<SpriteRenderer>();
    hint.copia = copy.GetComponent<SpriteRenderer>();
}

}  // namespace

void BuildPuzzleScene(Engine& e) {
    kit::Camera(e);
    kit::Sprite(
        e,
        {.name = "Fondo", .picture = "puzzle_background", .position = {0, 0, 5}, .layer = "Fondo", .coverWidth = 24});

    // The manager's object carries the level animator; what it animates hangs below it.
    GameObject& manager = kit::Empty(e, {.name = "PuzzleManager"});
    kit::Animate(manager, {.controller = LevelController(e)});
    auto& m = manager.AddComponent<PuzzleManager>();
    m.AyudaPrecisionNivel = kTolerance;
    m._blanco = Color::White();
    m._negro = Color::Black().WithAlpha(kShadowAlpha);
    m._mascaraTiles = LayerMask(kPieceLayer);
    Load(e, kAnimals, m._animales2, m._nombreAnimales2);
    Load(e, kVehicles, m._transporte, m._nombreTransporte);
    Load(e, kFruits, m._frutas, m._nombreFrutas);
    Load(e, kShapes, m._formas, m._nombresFormas);
    for (size_t k = 0; k < kPlaces.size(); ++k) m.ElementosPuzzle[k] = BuildElement(e, k, manager);
    BuildHint(e, manager);

    BuildLevelShell(e, manager);
    if (JugadorAutomatico(e))
        kit::Empty(e, {.name = "JugadorAutomaticoPuzzle"}).AddComponent<JugadorAutomaticoPuzzle>();
}

}  // namespace tiko
