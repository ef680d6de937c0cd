#include "scenes/MemoryScene.h"

#include <memory>
#include <string>
#include <vector>

#include "core/OpcionesPrograma.h"
#include "core/SelectorPiezas.h"
#include "core/SkipTutorial.h"
#include "games/memory/JugadorAutomaticoMemory.h"
#include "games/memory/MemoryManager.h"
#include "games/memory/MemoryTile.h"
#include "games/memory/ParametrosMemory.h"
#include "games/memory/TutorialMemory.h"
#include "menu/AjusteBorde.h"
#include "menu/TikoAnimations.h"
#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Physics2D.h"
#include "platform/Rigidbody2D.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "scenes/LevelShell.h"
#include "scenes/PieceSelectorPanel.h"
#include "scenes/SceneKit.h"

namespace tiko {

using namespace rt;
using kit::Hold;
using kit::Key;
using kit::Linear;
using kit::P;
using kit::Smooth;

namespace {

// ---- layers
constexpr int kCapaCartas = 13;  // the cards' boxes, for the manager's tap ray
constexpr const char* kJuego = "Juego";
constexpr const char* kFx = "FX";
constexpr const char* kUi = "UI";

// ---- layout of a 16 x 9 view (world units)
// The board hangs a little below the middle, clear of the pause button; on narrower screens it shrinks
// so that its widest grid (10.4 units) keeps that room at both sides, and stays clear of the skip
// button that comes back with the hint at 4:3.
constexpr Vec3 kPosTablero{0, -0.3f, 0};
constexpr float kAnchoTableroConMargen = 14.4f;
constexpr float kDistanciaSaltar = 1.f;  // the skip button, from the right edge, under the pause button
constexpr float kAlturaSaltar = 1.6f;
constexpr float kEscalaSaltar = 1.1f;
// Tiko walks in from beyond the left edge and stops by the selector, where his box first meets the stop's.
// He bobs as he walks but never sways: a box that turned would lose the stop and find it again, and every
// new meeting stops him (walking off again included).
constexpr float kDistanciaParadaTiko = 2.2f;
constexpr Vec2 kCajaTiko{0.4f, 2.f};
constexpr Vec2 kCajaParada{1.f, 3.f};
constexpr float kAlturaTiko = -2.4f;
constexpr float kEscalaTiko = 1.1f;
constexpr float kSaltoTiko = 0.08f;
constexpr float kSalidaTiko = 1.3f;  // he starts this far beyond the left edge of the screen he opens on

// ---- the card, in its own units (the manager scales it to the card's size)
struct PiezaCarta {
    const char* nombre;
    const char* dibujo;
    Vec3 posicion;
    float escala;
    int orden;  // above the card's own base order
};
// The back side faces the camera at rest; the face side is turned half round under "LadoCara".
const std::vector<PiezaCarta> kDorso{
    {"MarcoDorso", "memory_back_album", {0, 0, 0}, 1.f, 0},
    {"Dorso", "memory_back_operations", {0, 0, 0}, 1.f, 1},
};
const std::vector<PiezaCarta> kCara{
    {"FondoCara", "memory_card_face", {0, 0, 0}, 1.f, 0},
    {"Cara", "", {0, 0, 0}, 1.f, 1},
    {"Tick", "tick", {0.3f, -0.3f, 0}, 0.f, 4},  // pops in once the pair is found
};
constexpr float kEscalaTick = 0.36f;
constexpr float kTamanoTextoCara = 0.36f;  // about 0.9 units on a card of 2.5
constexpr float kAnchoTextoCara = 0.84f;
constexpr float kTamanoTextoDorso = 0.44f;

// ---- the tutorial's cards and hand, under "Demostracion" (level animator paths)
constexpr const char* kDemo = "Demostracion";
constexpr float kTamanoDemo = 2.4f;
constexpr Vec3 kPosDemo{0, 0.2f, 0};
constexpr Vec3 kDemoCarta1{-1.5f, 0, 0};
constexpr Vec3 kDemoCarta2{1.5f, 0, 0};
constexpr Vec3 kManoPunta{0.5f, 0.5f, 0};  // the hand's centre from its finger tip
constexpr Vec3 kManoFuera{4.6f, -3.2f, 0};
constexpr float kOpacidadVelo = 0.72f;
constexpr float kLargoDemo = 4.5f;

ControllerPtr ControladorTick() {
    auto oculto = AnimationClip::Make("TickOculto", 0.1f);
    oculto->Key("", Property::ScaleXY, {{0, 0, Hold}});
    auto pop = AnimationClip::Make("TickPop", 0.35f);
    pop->Key("", Property::ScaleXY, {{0, 0, Smooth}, {0.2f, kEscalaTick * 1.35f, Smooth}, {0.35f, kEscalaTick}});
    auto visible = AnimationClip::Make("TickVisible", 0.1f);
    visible->Key("", Property::ScaleXY, {{0, kEscalaTick, Hold}});
    auto c = std::make_shared<AnimatorController>();
    c->Param("Pop", ParameterType::Trigger);
    c->State("Oculto", oculto).State("Pop", pop).State("Visible", visible).Default("Oculto");
    c->OnTrigger("Pop", "Pop");
    c->AfterClip("Pop", "Visible");
    return c;
}

void Piezas(Engine& e, const std::vector<PiezaCarta>& piezas, GameObject& lado, const char* capa, int orden) {
    for (const PiezaCarta& p : piezas) {
        if (*p.dibujo) {
            kit::Sprite(e, {.name = p.nombre,
                            .picture = p.dibujo,
                            .position = p.posicion,
                            .scale = p.escala,
                            .layer = capa,
                            .order = orden + p.orden,
                            .parent = &lado});
            continue;
        }
        // A piece without a picture of its own shows what the game puts on it (the face's picture).
        GameObject& o = kit::Empty(e, {.name = p.nombre, .position = p.posicion, .scale = p.escala, .parent = &lado});
        auto& sr = o.AddComponent<SpriteRenderer>();
        sr.sortingLayer = capa;
        sr.sortingOrder = orden + p.orden;
    }
}

// One card: its box for the tap ray, its two sides and its MemoryTile. `capa` and `orden` place it among
// the scene's pictures (the dealt cards on the game's layer, the tutorial's above the veil).
void ConstruirCarta(GameObject& carta, const char* capa, int orden) {
    Engine& e = carta.engine();
    carta.SetLayer(kCapaCartas);
    carta.AddComponent<BoxCollider>().size = {1, 1, 0.1f};
    Piezas(e, kDorso, carta, capa, orden);
    GameObject& textoDorso = kit::Label(e, {.name = "TextoDorso",
                                            .size = kTamanoTextoDorso,
                                            .layer = capa,
                                            .order = orden + 3,
                                            .parent = &carta,
                                            .width = kAnchoTextoCara,
                                            .active = false});
    kit::Sprite(
        e,
        {.name = "Insignia", .picture = "memory_back_badge", .layer = capa, .order = orden + 2, .parent = &textoDorso});

    GameObject& lado = kit::Empty(e, {.name = "LadoCara", .parent = &carta});
    lado.transform().SetLocalEulerAngles({0, 180, 0});
    Piezas(e, kCara, lado, capa, orden);
    kit::Label(e, {.name = "TextoCara",
                   .size = kTamanoTextoCara,
                   .layer = capa,
                   .order = orden + 2,
                   .parent = &lado,
                   .width = kAnchoTextoCara,
                   .active = false});

    auto& tile = carta.AddComponent<MemoryTile>();
    Transform& t = carta.transform();
    tile._dorso = t.Find("Dorso")->gameObject().GetComponent<SpriteRenderer>();
    tile._cara = t.Find("LadoCara/Cara")->gameObject().GetComponent<SpriteRenderer>();
    tile._textoDorso = textoDorso.GetComponent<TextMesh>();
    tile._textoCara = t.Find("LadoCara/TextoCara")->gameObject().GetComponent<TextMesh>();
    GameObject& tick = t.Find("LadoCara/Tick")->gameObject();
    tile._tickVerde = &kit::Animate(tick, {.controller = ControladorTick()});
}

Template PlantillaCarta() {
    return Template{"Carta", [](GameObject& o) { ConstruirCarta(o, kJuego, 0); }};
}

// ------------------------------------------------------------------ the level animator

std::string Ruta(const char* pieza) {
    return std::string(kDemo) + "/" + pieza;
}

// The tutorial: two cards pop up, the hand turns one and then the other, they match and show their
// ticks, and they go. The opening then deals the cards; the hint goes back to the game, over whose
// board it plays behind a veil.
std::shared_ptr<AnimationClip> ClipDemostracion(Engine& e, const std::string& nombre, bool repartir, bool velo) {
    const Vec3 mano1 = kDemoCarta1 + kManoPunta, mano2 = kDemoCarta2 + kManoPunta;
    std::vector<Key> keys{
        {0, kDemo, P::Active, 1, Hold},
        {kLargoDemo - 0.1f, kDemo, P::Active, 0, Hold},
        {0, "SaltarTutorial", P::Active, 1, Hold},
        // The cards pop up face-down and go again at the end.
        {0, Ruta("Carta1"), P::ScaleXY, 0, Smooth},
        {0.35f, Ruta("Carta1"), P::ScaleXY, kTamanoDemo, Hold},
        {3.9f, Ruta("Carta1"), P::ScaleXY, kTamanoDemo, Smooth},
        {4.3f, Ruta("Carta1"), P::ScaleXY, 0},
        {0.1f, Ruta("Carta2"), P::ScaleXY, 0, Smooth},
        {0.45f, Ruta("Carta2"), P::ScaleXY, kTamanoDemo, Hold},
        {3.95f, Ruta("Carta2"), P::ScaleXY, kTamanoDemo, Smooth},
        {4.35f, Ruta("Carta2"), P::ScaleXY, 0},
        // Each turns by a half turn as the hand presses it.
        {0, Ruta("Carta1"), P::RotationY, 0, Hold},
        {1.25f, Ruta("Carta1"), P::RotationY, 0},
        {1.5f, Ruta("Carta1"), P::RotationY, 180, Hold},
        {0, Ruta("Carta2"), P::RotationY, 0, Hold},
        {2.35f, Ruta("Carta2"), P::RotationY, 0},
        {2.6f, Ruta("Carta2"), P::RotationY, 180, Hold},
        // The hand comes in, presses the first card, then the second, and leaves.
        {0, Ruta("Mano"), P::Active, 0, Hold},
        {0.5f, Ruta("Mano"), P::Active, 1, Hold},
        {3.5f, Ruta("Mano"), P::Active, 0, Hold},
        {0.5f, Ruta("Mano"), P::PositionX, kManoFuera.x, Smooth},
        {1.0f, Ruta("Mano"), P::PositionX, mano1.x, Hold},
        {1.35f, Ruta("Mano"), P::PositionX, mano1.x, Smooth},
        {2.1f, Ruta("Mano"), P::PositionX, mano2.x, Hold},
        {2.45f, Ruta("Mano"), P::PositionX, mano2.x, Smooth},
        {3.4f, Ruta("Mano"), P::PositionX, kManoFuera.x},
        {0.5f, Ruta("Mano"), P::PositionY, kManoFuera.y, Smooth},
        {1.0f, Ruta("Mano"), P::PositionY, mano1.y, Hold},
        {1.35f, Ruta("Mano"), P::PositionY, mano1.y, Smooth},
        {2.1f, Ruta("Mano"), P::PositionY, mano2.y, Hold},
        {2.45f, Ruta("Mano"), P::PositionY, mano2.y, Smooth},
        {3.4f, Ruta("Mano"), P::PositionY, kManoFuera.y},
        {1.0f, Ruta("Mano"), P::ScaleXY, 1, Smooth},
        {1.15f, Ruta("Mano"), P::ScaleXY, 0.82f, Smooth},
        {1.3f, Ruta("Mano"), P::ScaleXY, 1, Hold},
        {2.1f, Ruta("Mano"), P::ScaleXY, 1, Smooth},
        {2.25f, Ruta("Mano"), P::ScaleXY, 0.82f, Smooth},
        {2.4f, Ruta("Mano"), P::ScaleXY, 1},
        {0, Ruta("Velo"), P::Active, velo ? 1.f : 0.f, Hold},
        {0, Ruta("Velo"), P::ColorA, 0, Smooth},
        {0.3f, Ruta("Velo"), P::ColorA, kOpacidadVelo, Hold},
        {3.9f, Ruta("Velo"), P::ColorA, kOpacidadVelo, Smooth},
        {4.3f, Ruta("Velo"), P::ColorA, 0},
    };
    std::vector<kit::Call> calls{
        {0, "InicioDemostracion"},
        {1.25f, "PlayWhoses"},
        {2.35f, "PlayWhoses"},
        {2.7f, "AciertoDemostracion"},
    };
    if (repartir) calls.push_back({4.35f, "PrepararPuzle"});
    return kit::Clip(e, {.name = nombre, .length = kLargoDemo, .keys = keys, .calls = calls});
}

ControllerPtr ControladorNivel(Engine& e) {
    // The album's opening: Tiko walks in, the skip button leads straight to the selector.
    auto inicio = kit::Clip(e, {.name = "MemoryInicio",
                                .length = 1.3f,
                                .keys = {{0, kDemo, P::Active, 0, Hold},
                                         {0, "SaltarTutorial", P::Active, 1, Hold},
                                         {1.15f, "SaltarTutorial", P::Active, 0, Hold}},
                                .calls = {{1.2f, "ComprobarTutorial"}}});
    auto juego = kit::Clip(e, {.name = "MemoryJuego",
                               .length = 0.1f,
                               .keys = {{0, kDemo, P::Active, 0, Hold}, {0, "SaltarTutorial", P::Active, 0, Hold}}});

    auto c = std::make_shared<AnimatorController>();
    c->Param("Ayuda", ParameterType::Trigger).Param("FinAyuda", ParameterType::Trigger);
    c->State("Inicio", inicio)
        .State("InicioEscenaSinSeleccion", ClipDemostracion(e, "MemoryDemostracion", true, false))
        .State("TutorialParejas", ClipDemostracion(e, "MemoryDemostracionParejas", true, false))
        .State("Juego", juego)
        .State("Ayuda", ClipDemostracion(e, "MemoryAyuda", false, true))
        .Default("Inicio");
    AddPieceSelectorStates(*c, {.openFrom = "Inicio", .closeTo = "TutorialParejas", .afterClose = ""});
    c->AfterClip("InicioEscenaSinSeleccion", "Juego");
    c->AfterClip("TutorialParejas", "Juego");
    c->AfterClip("Ayuda", "Juego");
    c->Transition({"Juego", "Ayuda", {{"Ayuda", ConditionMode::If, 0}}});
    c->Transition({"Ayuda", "Juego", {{"FinAyuda", ConditionMode::If, 0}}});
    return c;
}

// The tutorial's pieces below the manager's object, and the component that fills its cards.
void ConstruirDemostracion(Engine& e, GameObject& nivel, TutorialMemory& tutorial) {
    GameObject& demo = kit::Empty(e, {.name = kDemo, .position = kPosDemo, .parent = &nivel});
    kit::Sprite(e, {.name = "Velo",
                    .picture = "memory_veil",
                    .position = {-kPosDemo.x, -kPosDemo.y, 0},
                    .scale = {26, 15},
                    .layer = kFx,
                    .order = 0,
                    .parent = &demo,
                    .color = Color::White().WithAlpha(0),
                    .active = false});
    for (auto [nombre, pos] : {std::pair{"Carta1", kDemoCarta1}, std::pair{"Carta2", kDemoCarta2}}) {
        GameObject& carta = kit::Empty(e, {.name = nombre, .position = pos, .scale = kTamanoDemo, .parent = &demo});
        ConstruirCarta(carta, kFx, 10);
        carta.SetLayer(0);  // shown, never tapped
        tutorial._cartas[nombre == std::string("Carta1") ? 0 : 1] = carta.GetComponent<MemoryTile>();
    }
    kit::Sprite(e, {.name = "Mano",
                    .picture = "hint_finger",
                    .position = kManoFuera,
                    .layer = kFx,
                    .order = 30,
                    .parent = &demo,
                    .active = false});
    demo.SetActive(false);
}

// ------------------------------------------------------------------ Tiko

ControllerPtr ControladorTiko(Engine& e) {
    auto pasear = kit::Clip(e, {.name = "TikoPasear",
                                .length = 0.5f,
                                .loop = true,
                                .keys = {{0, "", P::PositionY, kAlturaTiko, Smooth},
                                         {0.125f, "", P::PositionY, kAlturaTiko + kSaltoTiko, Smooth},
                                         {0.25f, "", P::PositionY, kAlturaTiko, Smooth},
                                         {0.375f, "", P::PositionY, kAlturaTiko + kSaltoTiko, Smooth},
                                         {0.5f, "", P::PositionY, kAlturaTiko}},
                                .frames = {{0, "", "tiko_walk_1"}, {0.25f, "", "tiko_walk_2"}}});
    auto parado = kit::Clip(e, {.name = "TikoParado",
                                .length = 1.6f,
                                .loop = true,
                                .keys = {{0, "", P::PositionY, kAlturaTiko, Hold}},
                                .frames = {{0, "", "tiko_wave"}, {0.8f, "", "tiko_neutral"}}});
    auto c = std::make_shared<AnimatorController>();
    c->Param("Pasear", ParameterType::Trigger).Param("ToParado", ParameterType::Trigger);
    c->State("Pasear", pasear).State("Parado", parado).Default("Pasear");
    c->Transition({"Parado", "Pasear", {{"Pasear", ConditionMode::If, 0}}});
    c->Transition({"Pasear", "Parado", {{"ToParado", ConditionMode::If, 0}}});
    return c;
}

void ConstruirTiko(Engine& e, const rt::Camera& camara) {
    GameObject& tiko = kit::Sprite(e, {.name = "TikoInicio",
                                       .picture = "tiko_walk_1",
                                       .position = {-camara.visibleWidth() * 0.5f - kSalidaTiko, kAlturaTiko, 0},
                                       .scale = kEscalaTiko,
                                       .layer = kJuego,
                                       .order = 5});
    kit::Animate(tiko, {.controller = ControladorTiko(e)});
    kit::BoxArea(tiko, {.size = kCajaTiko, .trigger = true});
    tiko.AddComponent<Rigidbody2D>();
    tiko.AddComponent<TikoAnimations>().TikoMovimiento = true;
    // Where Tiko stops: a little in from the left edge on every screen.
    GameObject& parada = kit::Empty(e, {.name = "ColliderTiko",
                                        .position = {-8.f + kDistanciaParadaTiko, kAlturaTiko, 0},
                                        .edge = kit::Edge::Left,
                                        .edgeDistance = kDistanciaParadaTiko});
    kit::BoxArea(parada, {.size = kCajaParada, .trigger = true});
}

}  // namespace

void BuildMemoryScene(Engine& e) {
    const auto& camara = *kit::Camera(e, {.background = Color::Hex("#efe2fb")}).GetComponent<rt::Camera>();
    kit::Sprite(
        e,
        {.name = "Fondo", .picture = "memory_background", .position = {0, 0, 5}, .layer = "Fondo", .coverWidth = 22});
    kit::Empty(e, {.name = "MemoryPuzzle", .position = kPosTablero, .fitWidth = kAnchoTableroConMargen});
    ConstruirTiko(e, camara);

    // The manager's object carries the level animator; what it animates hangs below it.
    GameObject& nivel = kit::Empty(e, {.name = "MemoryManager"});
    kit::Animate(nivel, {.controller = ControladorNivel(e)});
    auto& m = nivel.AddComponent<MemoryManager>();
    auto& tutorial = nivel.AddComponent<TutorialMemory>();
    m._tutorial = &tutorial;
    m.plantillaTile = PlantillaCarta();
    m._mascaraTiles = LayerMask(kCapaCartas);
    m.parejaEjercicio = {ParametrosMemory::Frutas(e.assets()), ParametrosMemory::Instrumentos(e.assets())};
    m.reversoEjercicio = {e.assets().GetSprite("memory_back_fruit"), e.assets().GetSprite("memory_back_instruments")};
    m.parametrosA = ParametrosMemory::OperacionesA();
    m.parametrosB = ParametrosMemory::OperacionesB();

    ConstruirDemostracion(e, nivel, tutorial);
    kit::Button<SkipTutorial>(e, {.name = "SaltarTutorial",
                                  .picture = "button_skip",
                                  .position = {8.f - kDistanciaSaltar, kAlturaSaltar, 0},
                                  .scale = kEscalaSaltar,
                                  .layer = kUi,
                                  .parent = &nivel,
                                  .edge = kit::Edge::Right,
                                  .edgeDistance = kDistanciaSaltar});
    BuildPieceSelectorPanel(e, nivel.transform(), {.options = SelectorPiezas::OpcionesMemory()});

    const LevelShellParts shell = BuildLevelShell(e, nivel);
    // The pause button keeps its distance to the right edge on every screen.
    if (shell.pauseButton && !shell.pauseButton->GetComponent<AjusteBorde>()) {
        auto& borde = shell.pauseButton->AddComponent<AjusteBorde>();
        borde._lado = AjusteBorde::Lado::derecho;
        borde._distancia = 8.f - shell.pauseButton->transform().localPosition().x;
    }

    if (JugadorAutomatico(e))
        kit::Empty(e, {.name = "JugadorAutomaticoMemory"}).AddComponent<JugadorAutomaticoMemory>();
}

}  // namespace tiko
