#include "scenes/PuzzleScene.h"

#include <array>
#include <memory>
#include <string>

#include "core/Localizator.h"
#include "games/shape_puzzle/ArrastreForma.h"
#include "games/shape_puzzle/PistaPuzzle.h"
#include "games/shape_puzzle/PuzzleAutoplay.h"
#include "games/shape_puzzle/PuzzleManager.h"
#include "platform/Animator.h"
#include "platform/CircleCollider2D.h"
#include "platform/Engine.h"
#include "platform/ParticleSystem.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "scenes/LevelShell.h"
#include "scenes/SceneKit.h"

namespace tiko {

using namespace rt;

namespace {

using I = Interpolation;

constexpr int kCapaPiezas = 10;  // the draggable pictures, for the manager's touch test
constexpr const char* kJuego = "Juego";
constexpr const char* kFx = "FX";
constexpr const char* kUi = "UI";

// ---- the sheet: five places on a 16 x 9 view, laid out to fit a 4:3 screen (12 units wide)
struct Lugar {
    Vec3 silueta;  // where the picture belongs, its silhouette and, below it, its name
    Vec3 inicio;   // one of the start places on the shelf (the game shuffles them)
};
constexpr std::array<Lugar, PuzzleManager::kElementos> kLugares{{
    {{-4.6f, 1.35f, 0}, {-4.6f, -2.95f, 0}},
    {{-2.3f, 1.85f, 0}, {-2.3f, -2.95f, 0}},
    {{0.0f, 1.35f, 0}, {0.0f, -2.95f, 0}},
    {{2.3f, 1.85f, 0}, {2.3f, -2.95f, 0}},
    {{4.6f, 1.35f, 0}, {4.6f, -2.95f, 0}},
}};
constexpr float kEscalaImagen = 0.8f;  // a 2.4-unit picture shown 1.92 across
constexpr float kRadioToque = 1.1f;    // in the picture's own units: 1.76 across on screen
constexpr float kBajoSilueta = -1.3f;  // the name, below its silhouette
constexpr float kTamanoNombre = 0.46f;
constexpr float kAnchoNombre = 2.2f;   // a longer name is drawn smaller
constexpr int kOrdenImagen = 20;       // pictures at rest; the one dragged goes to the front
constexpr int kOrdenNombre = 12;       // over the silhouettes, under every picture
constexpr float kColorSombra = 0.78f;  // the silhouettes are soft black shadows

// Tolerances for levels 0, 1 and 2, in world units.
constexpr std::array<float, 3> kPrecision{1.1f, 0.75f, 0.45f};

// ---- the picture sets, eight per stage group (the game uses the first seven); picture 0 always shows
struct Imagen {
    const char* dibujo;
    const char* nombre;  // its key in the string table
};
using Conjunto = std::array<Imagen, PuzzleManager::kImagenesPorConjunto>;
constexpr Conjunto kAnimales{{{"animals_dog", "Perro"},
                              {"animals_cat", "Gato"},
                              {"animals_cow", "Vaca"},
                              {"animals_duck", "Pato"},
                              {"animals_elephant", "Elefante"},
                              {"animals_rabbit", "Conejo"},
                              {"animals_pig", "Cerdo"},
                              {"animals_lion", "León"}}};
constexpr Conjunto kTransportes{{{"transport_car", "Coche"},
                                 {"transport_bus", "Autobús"},
                                 {"transport_train", "Tren"},
                                 {"transport_plane", "Avión"},
                                 {"transport_boat", "Barco"},
                                 {"transport_bicycle", "Bicicleta"},
                                 {"transport_helicopter", "Helicóptero"},
                                 {"transport_rocket", "Cohete"}}};
constexpr Conjunto kFrutas{{{"fruit_apple", "Manzana"},
                            {"fruit_banana", "Plátano"},
                            {"fruit_cherries", "Cerezas"},
                            {"fruit_grapes", "Uvas"},
                            {"fruit_pear", "Pera"},
                            {"fruit_pineapple", "Piña"},
                            {"fruit_strawberry", "Fresa"},
                            {"fruit_watermelon", "Sandía"}}};
constexpr Conjunto kFormas{{{"puzzle_shape_circle", "Círculo"},
                            {"puzzle_shape_square", "Cuadrado"},
                            {"puzzle_shape_triangle", "Triángulo"},
                            {"puzzle_shape_star", "Estrella"},
                            {"puzzle_shape_heart", "Corazón"},
                            {"puzzle_shape_moon", "Luna"},
                            {"puzzle_shape_diamond", "Rombo"},
                            {"puzzle_shape_hexagon", "Hexágono"}}};

void Cargar(Engine& e, const Conjunto& c, PuzzleManager::Conjunto& imagenes, PuzzleManager::Nombres& nombres) {
    for (size_t i = 0; i < c.size(); ++i) {
        imagenes[i] = e.assets().GetSprite(c[i].dibujo);
        nombres[i] = c[i].nombre;
    }
}

std::string Nombre(const char* base, size_t k) {
    return base + std::to_string(k + 1);
}

// ---- one place of the board, under the manager's object (its animator keys the names and tokens)
ElementoPuzzle ConstruirElemento(Engine& e, size_t k, Transform* nivel) {
    const Lugar& l = kLugares[k];
    ElementoPuzzle el;
    GameObject& sombra =
        kit::Sprite(e, Nombre("Sombra", k), "puzzle_shape_circle", l.silueta, kEscalaImagen, nivel, kJuego, 2);
    el.Sombra = &sombra;
    GameObject& elemento = kit::Empty(e, Nombre("Elemento", k), l.silueta, nivel);
    elemento.AddComponent<SpriteRenderer>().SetEnabled(false);  // holds the picture; the placed picture shows it
    el.Elemento = &elemento;

    // The sparkle a placed picture gives off.
    auto& brillo = kit::Empty(e, "Brillo", {}, &elemento.transform()).AddComponent<ParticleSystem>();
    brillo.sortingLayer = kFx;
    brillo.settings.bursts = {{0, 14}};
    brillo.settings.duration = 0.6f;
    brillo.settings.speedMin = 2.5f;
    brillo.settings.speedMax = 4.5f;
    brillo.settings.sizeMin = 0.25f;
    brillo.settings.sizeMax = 0.45f;
    brillo.settings.gravity = 3.f;
    brillo.settings.shapeRadius = 0.6f;
    brillo.settings.spreadDegrees = 360.f;
    brillo.settings.sprites = {e.assets().GetSprite("star")};
    brillo.settings.playOnAwake = true;
    brillo.gameObject().SetActive(false);  // the level animator lets it go when the picture snaps

    GameObject& nombre = kit::Label(e, Nombre("Nombre", k), "", l.silueta + Vec3{0, kBajoSilueta, 0}, kTamanoNombre,
                                    nivel, Color::Hex(kit::kOutline), kJuego, kOrdenNombre);
    auto* texto = nombre.GetComponent<TextMesh>();
    texto->maxWidth = kAnchoNombre;
    texto->outlineColor = Color::White();
    texto->outlineWidth = 0.05f;
    nombre.AddComponent<Localizator>();
    el.Nombre = &nombre;

    GameObject& pieza =
        kit::Sprite(e, Nombre("Pieza", k), "puzzle_shape_circle", l.inicio, kEscalaImagen, nivel, kJuego, kOrdenImagen);
    // Its first child lies under it: the white token that says it can be picked up.
    kit::Sprite(e, "Ficha", "puzzle_token", {0, -0.04f, 0}, 1.f, &pieza.transform(), kJuego, kOrdenImagen - 1);
    pieza.SetLayer(kCapaPiezas);
    kit::CircleArea(pieza, kRadioToque);
    pieza.AddComponent<ArrastreForma>();
    el.Puzzle = &pieza;
    return el;
}

// ---- the level animator: each placed picture's name jumps, its token fades and its sparkle goes off;
// at the end the five pictures hop in a wave before the victory panel comes down.
std::shared_ptr<AnimationClip> ClipResuelta(size_t k) {
    auto c = AnimationClip::Make(Nombre("Resuelta", k), 0.6f);
    const std::string nombre = Nombre("Nombre", k), pieza = Nombre("Pieza", k);
    c->Key(nombre, Property::ScaleXY, {{0, 1, I::Smooth}, {0.18f, 1.4f, I::Smooth}, {0.45f, 1}});
    c->Key(pieza + "/Ficha", Property::ColorA, {{0, 1, I::Smooth}, {0.35f, 0}});
    c->Key(Nombre("Elemento", k) + "/Brillo", Property::Active, {{0, 1, I::Constant}});
    return c;
}

std::shared_ptr<AnimationClip> ClipConseguido() {
    auto c = AnimationClip::Make("Conseguido", 1.6f);
    for (size_t k = 0; k < kLugares.size(); ++k) {
        const float y = kLugares[k].silueta.y, t = 0.12f * static_cast<float>(k);
        c->Key(Nombre("Pieza", k), Property::PositionY,
               {{0, y, I::Constant}, {t, y, I::Smooth}, {t + 0.2f, y + 0.45f, I::Smooth}, {t + 0.42f, y}});
    }
    c->Event(0.05f, "PlayWhoses");
    return c;
}

ControllerPtr ControladorNivel() {
    auto c = std::make_shared<AnimatorController>();
    for (size_t k = 0; k < kLugares.size(); ++k) {
        const int capa = static_cast<int>(k);
        if (k > 0) {
            c->layers.push_back({});
            c->layers.back().name = Nombre("Pieza", k);
        }
        const std::string trigger = Nombre("PiezaResuelta", k);
        c->Param(trigger, ParameterType::Trigger);
        c->State("Espera", nullptr, capa).State("Resuelta", ClipResuelta(k), capa).Default("Espera", capa);
        c->OnTrigger(trigger, "Resuelta", capa);
    }
    // The shell's layer: the wave of the whole board, then the shell's victory panel.
    const int nivel = AgregarEstadosNivel(*c);
    c->Param("PuzzleConseguido", ParameterType::Trigger);
    c->State("Conseguido", ClipConseguido(), nivel);
    c->OnTrigger("PuzzleConseguido", "Conseguido", nivel);
    c->AfterClip("Conseguido", "BienTotal", nivel);
    return c;
}

// ---- the hint: a hand and the see-through copy it carries
void ConstruirPista(Engine& e, Transform* nivel) {
    GameObject& copia = kit::Sprite(e, "Puzzle1Fijo", "puzzle_shape_circle", {}, kEscalaImagen, nivel, kUi, 18);
    GameObject& mano = kit::Sprite(e, "ManoPista", "hint_finger", {}, 1.f, nivel, kUi, 20);
    auto& pista = kit::Empty(e, "PistaPuzzle", {}, nivel).AddComponent<PistaPuzzle>();
    pista.mano = mano.GetComponent<SpriteRenderer>();
    pista.copia = copia.GetComponent<SpriteRenderer>();
}

}  // namespace

void BuildPuzzleScene(Engine& e) {
    kit::Camera(e, Color::Hex("#bde0fe"));
    kit::Sprite(e, "Fondo", "puzzle_background", {0, 0, 5}, 1.f, nullptr, "Fondo", 0);

    // The manager's object carries the level animator; what it animates hangs below it.
    GameObject& nivel = kit::Empty(e, "PuzzleManager");
    nivel.AddComponent<Animator>().controller = ControladorNivel();
    auto& m = nivel.AddComponent<PuzzleManager>();
    m.AyudaPrecisionNivel = kPrecision;
    m._blanco = Color::White();
    m._negro = Color::Black().WithAlpha(kColorSombra);
    m._mascaraTiles = LayerMask(kCapaPiezas);
    Cargar(e, kAnimales, m._animales2, m._nombreAnimales2);
    Cargar(e, kTransportes, m._transporte, m._nombreTransporte);
    Cargar(e, kFrutas, m._frutas, m._nombreFrutas);
    Cargar(e, kFormas, m._formas, m._nombresFormas);
    for (size_t k = 0; k < kLugares.size(); ++k) m.ElementosPuzzle[k] = ConstruirElemento(e, k, &nivel.transform());
    ConstruirPista(e, &nivel.transform());

    ConstruirCapaNivel(e, nivel);
    if (e.autoplay()) kit::Empty(e, "PuzzleAutoplay").AddComponent<PuzzleAutoplay>();
}

}  // namespace tiko
