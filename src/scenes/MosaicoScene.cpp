#include "scenes/MosaicoScene.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Capas.h"
#include "core/OpcionesPrograma.h"
#include "core/SelectorPiezas.h"
#include "core/SkipTutorial.h"
#include "games/mosaic/JugadorAutomaticoMosaico.h"
#include "games/mosaic/MosaicoManager.h"
#include "games/mosaic/MosaicoTile.h"
#include "games/mosaic/MuestraMosaico.h"
#include "games/mosaic/PistaMosaico.h"
#include "menu/TikoAnimations.h"
#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/BoxCollider.h"
#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/CircleCollider2D.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Physics2D.h"
#include "platform/Rigidbody2D.h"
#include "platform/SpriteRenderer.h"
#include "scenes/LevelShell.h"
#include "scenes/PieceSelectorPanel.h"
#include "scenes/SceneKit.h"

namespace tiko {

using namespace rt;

namespace {

// ---- the view: a camera in perspective, so pieces lifting towards it are drawn larger and tilted.
// The board lies at the depth where the view shows 9 units from bottom to top, the height every scene
// is laid out for; a dragged piece lifts to exactly the depth at which the finger is read.
constexpr float kProfundidadTablero = MosaicoManager::_distanciaCamaraArrastre - MosaicoTile::_alturaArrastre;
const float kCampoVision = 2.f * std::atan(4.5f / kProfundidadTablero) * kRad2Deg;

// ---- layers and drawing order
constexpr int kCapaPiezas = 10;  // the pieces' boxes, for the manager's ray
constexpr const char* kJuego = "Juego";
constexpr const char* kFx = "FX";
constexpr const char* kUi = "UI";
constexpr const char* kColorDorso = "#d9b38c";  // the pieces' cardboard back

// ---- the sheet, on the 16 x 9 view, laid out to fit a 4:3 screen (12 units wide)
const Vec3 kLugarEleccion{-3.2f, 0.35f, 0};  // the picture while the child chooses
constexpr float kTamanoEleccion = 4.4f;
const Vec3 kLugarJuego{-6.95f, 2.35f, 0};  // the picture in its corner during play ...
constexpr float kBordeJuego = 1.0f;        // ... this far from the left edge, clear of the tray at 4:3
constexpr float kTamanoJuego = 1.35f;
const Vec3 kPosSelector{3.2f, -0.15f, 0};  // the selector's panel
constexpr float kEscalaSelector = 0.8f;
const Vec3 kPosSaltar{7.0f, 1.95f, 0};  // the opening's skip button
constexpr float kBordeSaltar = 1.f;
constexpr float kBordeTiko = 1.35f;  // where Tiko stops while the child chooses, from the left edge
constexpr float kAlturaTiko = -3.05f;
constexpr float kEscalaTiko = 0.62f;
constexpr float kSalidaTiko = 1.3f;   // he starts this far beyond the left edge
constexpr Vec2 kCajaTiko{0.4f, 2.f};  // his feet's box, in his own units
constexpr Vec2 kCajaParada{1.f, 3.f};
constexpr float kAnchoFondo = 22.f;

// A plain white square to tint: the card and back of a piece, its flash, the picture's mat and cuts.
SpriteRef SpriteBlanco(Engine& e) {
    Image img(4, 4);
    for (size_t i = 0; i < img.rgba.size(); ++i) img.rgba[i] = 255;
    return Sprite::FromTexture(e.assets().CreateTexture("blanco", img, {1, 1}), "blanco");
}

struct CuadroParams {
    std::string name;
    Color color = Color::White();
    Vec3 position{};
    Vec3 rotation{};
    std::string layer = kJuego;
    int order = 0;
    GameObject* parent = nullptr;
};
SpriteRenderer& Cuadro(Engine& e, const SpriteRef& blanco, const CuadroParams& p) {
    GameObject& o = kit::Empty(e, {.name = p.name, .position = p.position, .parent = p.parent});
    o.transform().SetLocalEulerAngles(p.rotation);
    auto& sr = o.AddComponent<SpriteRenderer>();
    sr.sprite = blanco;
    sr.color = p.color;
    sr.sortingLayer = p.layer;
    sr.sortingOrder = p.order;
    return sr;
}

// The taps of this scene are found by rays from the perspective camera, which meet 3D boxes: every
// flat touch area of the level's shell becomes a box of its extent, switched on and off as it was. The
// ray meets the nearest box first, so each box stands a hair in front of what is drawn beneath it (a
// window's buttons before the veil that keeps taps from the game).
void CajasParaRayos(GameObject& raiz) {
    raiz.VisitTree(true, [](GameObject& o) {
        if (o.layer() != Capas::Botones || o.GetComponent<BoxCollider>()) return true;
        Collider2D* plana = nullptr;
        Vec3 tamano{};
        if (auto* c = o.GetComponent<CircleCollider2D>()) {
            plana = c;
            tamano = {1.8f * c->radius, 1.8f * c->radius, 0.2f};
        } else if (auto* b = o.GetComponent<BoxCollider2D>()) {
            plana = b;
            tamano = {b->size.x, b->size.y, 0.2f};
        } else {
            return true;
        }
        Vec3 centro{plana->offset.x, plana->offset.y, 0};
        if (const auto* r = o.GetComponent<Renderer>())
            centro.z =
                -1e-4f * static_cast<float>(o.engine().SortingLayerIndex(r->sortingLayer) * 1000 + r->sortingOrder);
        auto& caja = o.AddComponent<BoxCollider>();
        caja.size = tamano;
        caja.center = centro;
        caja.SetEnabled(plana->enabled());
        o.engine().Destroy(*plana);
        return true;
    });
}

// ------------------------------------------------------------------ one piece

ControllerPtr ControladorDestello(Engine& e) {
    auto c = std::make_shared<AnimatorController>();
    c->Param("Pop", ParameterType::Trigger);
    c->State("Quieto",
             kit::Clip(e, {.name = "DestelloQuieto", .length = 0.1f, .keys = {{0, "", kit::P::ColorA, 0, kit::Hold}}}));
    c->State("Pop", kit::Clip(e, {.name = "DestelloPop",
                                  .length = 0.4f,
                                  .keys = {
                                      {0.00f, "", kit::P::ColorA, 0.00f, kit::Smooth},
                                      {0.08f, "", kit::P::ColorA, 0.65f, kit::Smooth},
                                      {0.40f, "", kit::P::ColorA, 0.00f},
                                  }}));
    c->Default("Quieto");
    c->OnTrigger("Pop", "Pop");
    c->AfterClip("Pop", "Quieto");
    return c;
}

// A piece: its box (one cell once the manager has scaled it), the face with a white card under the
// picture and a cardboard back that shows as it turns over, and the flash when it comes home. The
// parts keep their order within the piece: card, back, face, flash.
Template PlantillaPieza(Engine& e, const SpriteRef& blanco) {
    ControllerPtr destello = ControladorDestello(e);
    return Template{
        "Pieza", [blanco, destello](GameObject& o) {
            Engine& e = o.engine();
            o.SetLayer(kCapaPiezas);
            o.AddComponent<BoxCollider>().size = {1, 1, 0.1f};
            GameObject& cara = kit::Empty(e, {.name = "Cara", .parent = &o});
            auto& sr = cara.AddComponent<SpriteRenderer>();
            sr.sortingLayer = kJuego;
            auto& carton =
                Cuadro(e, blanco, {.name = "Carton", .position = {0, 0, 0.001f}, .order = -2, .parent = &cara});
            auto& dorso = Cuadro(e, blanco,
                                 {.name = "Dorso",
                                  .color = Color::Hex(kColorDorso),
                                  .position = {0, 0, 0.002f},
                                  .rotation = {0, 180, 0},
                                  .order = -1,
                                  .parent = &cara});
            auto& brillo =
                Cuadro(e, blanco, {.name = "Destello", .color = Color::White().WithAlpha(0), .order = 1, .parent = &o});
            auto& tile = o.AddComponent<MosaicoTile>();
            tile._cara = &sr;
            tile._carton = &carton;
            tile._dorso = &dorso;
            tile._feedbackPositivo = &kit::Animate(brillo.gameObject(), {.controller = destello});
        }};
}

// ------------------------------------------------------------------ Tiko

// Tiko walks in (TikoAnimations moves him), stops at "ColliderTiko" beside the picture and greets the
// child while the size is chosen; when play starts he turns round and walks away.
ControllerPtr ControladorTiko(Engine& e) {
    auto c = std::make_shared<AnimatorController>();
    c->Param("Pasear", ParameterType::Trigger).Param("ToParado", ParameterType::Trigger);
    c->State("Pasear", kit::Clip(e, {.name = "TikoPasear",
                                     .length = 0.4f,
                                     .loop = true,
                                     .frames = {{0, "", "tiko_walk_1"}, {0.2f, "", "tiko_walk_2"}}}));
    c->State("Parado", kit::Clip(e, {.name = "TikoParado",
                                     .length = 2.4f,
                                     .loop = true,
                                     .keys = {{0.0f, "", kit::P::ScaleY, kEscalaTiko, kit::Smooth},
                                              {1.2f, "", kit::P::ScaleY, kEscalaTiko * 1.04f, kit::Smooth},
                                              {2.4f, "", kit::P::ScaleY, kEscalaTiko}},
                                     .frames = {{0.0f, "", "tiko_wave"},
                                                {0.6f, "", "tiko_neutral"},
                                                {1.2f, "", "tiko_wave"},
                                                {1.8f, "", "tiko_think"}}}));
    c->Default("Pasear");
    c->Transition({"Parado", "Pasear", {{"Pasear", ConditionMode::If, 0}}});
    c->Transition({"Pasear", "Parado", {{"ToParado", ConditionMode::If, 0}}});
    return c;
}

void Tiko(Engine& e, const Camera& camara) {
    const float desde = -camara.visibleWidth(kProfundidadTablero) * 0.5f - kSalidaTiko;
    GameObject& tiko = kit::Sprite(e, {.name = "TikoInicio",
                                       .picture = "tiko_walk_1",
                                       .position = {desde, kAlturaTiko, 0},
                                       .scale = kEscalaTiko,
                                       .layer = kJuego,
                                       .order = 5});
    kit::Animate(tiko, {.controller = ControladorTiko(e)});
    kit::BoxArea(tiko, {.size = kCajaTiko, .trigger = true});
    tiko.AddComponent<Rigidbody2D>();
    tiko.AddComponent<TikoAnimations>().TikoMovimiento = true;
    GameObject& parada = kit::Empty(e, {.name = "ColliderTiko",
                                        .position = {-8.f + kBordeTiko, kAlturaTiko, 0},
                                        .edge = kit::Edge::Left,
                                        .edgeDistance = kBordeTiko});
    kit::BoxArea(parada, {.size = kCajaParada, .trigger = true});
}

// ------------------------------------------------------------------ the level animator

constexpr const char* kMuestra = "Muestra";
constexpr const char* kBandeja = "Bandeja";
constexpr const char* kSaltar = "SaltarTutorial";

// The picture's three keyed values at one moment.
void Muestra(std::vector<kit::Key>& keys, float t, float aparicion, float esquina, float cortes,
             rt::Interpolation ease = kit::Smooth) {
    keys.push_back({t, kMuestra, kit::P::Float, aparicion, ease, "Aparicion"});
    keys.push_back({t, kMuestra, kit::P::Float, esquina, ease, "Esquina"});
    keys.push_back({t, kMuestra, kit::P::Float, cortes, ease, "Cortes"});
}

ControllerPtr ControladorNivel(Engine& e) {
    // The opening: the picture comes in beside Tiko, then the selector.
    std::vector<kit::Key> apertura{
        {0, kBandeja, kit::P::ScaleXY, 0, kit::Hold},
        {0, kSaltar, kit::P::Active, 1, kit::Hold},
        {0, kPieceSelectorName, kit::P::Active, 0, kit::Hold},
    };
    Muestra(apertura, 0.0f, 0.0f, 0, 0, kit::Hold);
    Muestra(apertura, 0.5f, 0.0f, 0, 0);
    Muestra(apertura, 0.85f, 1.1f, 0, 0);
    Muestra(apertura, 1.0f, 1.0f, 0, 0);

    // Play: the picture goes to its corner as the tray comes in under the rising pieces.
    std::vector<kit::Key> juego{
        {0.00f, kBandeja, kit::P::ScaleXY, 0.00f, kit::Smooth},
        {0.25f, kBandeja, kit::P::ScaleXY, 1.04f, kit::Smooth},
        {0.40f, kBandeja, kit::P::ScaleXY, 1.00f},
        {0, kSaltar, kit::P::Active, 0, kit::Hold},
        {0, kPieceSelectorName, kit::P::Active, 0, kit::Hold},
    };
    Muestra(juego, 0.0f, 1, 0, 0);
    Muestra(juego, 0.8f, 1, 1, 0);

    auto c = std::make_shared<AnimatorController>();
    c->State("Apertura", kit::Clip(e, {.name = "Apertura",
                                       .length = 2.6f,
                                       .keys = apertura,
                                       .calls = {{0.5f, "PlayWhoses"}, {2.4f, "ComprobarTutorial"}}}));
    c->State("Juego", kit::Clip(e, {.name = "Juego", .length = 1.f, .keys = juego}));
    c->Default("Apertura");
    AddPieceSelectorStates(*c, {.panelPath = kPieceSelectorName,
                                .layer = 0,
                                .openFrom = "Apertura",
                                .closeTo = "Juego",
                                .afterClose = "PrepararPuzle",
                                .moreKeys = [](AnimationClip& entrada, AnimationClip& salida) {
                                    // While the child chooses, the picture shows the cuts of the count on the panel.
                                    entrada.KeyFloat(kMuestra, "Aparicion", {{0, 1, kit::Hold}});
                                    entrada.KeyFloat(kMuestra, "Esquina", {{0, 0, kit::Hold}});
                                    entrada.KeyFloat(kMuestra, "Cortes", {{0, 0, kit::Smooth}, {0.45f, 1}});
                                    entrada.Key(kSaltar, kit::P::Active, {{0, 0, kit::Hold}});
                                    entrada.Key(kBandeja, kit::P::ScaleXY, {{0, 0, kit::Hold}});
                                    salida.KeyFloat(kMuestra, "Cortes", {{0, 1, kit::Smooth}, {0.3f, 0}});
                                    salida.Key(kBandeja, kit::P::ScaleXY, {{0, 0, kit::Hold}});
                                }});
    return c;
}

// ------------------------------------------------------------------ what hangs below the manager

MuestraMosaico& ConstruirMuestra(Engine& e, const SpriteRef& blanco, GameObject& nivel) {
    GameObject& grupo = kit::Empty(e, {.name = kMuestra, .position = kLugarEleccion, .parent = &nivel});
    auto& muestra = grupo.AddComponent<MuestraMosaico>();
    muestra.tamanoEleccion = kTamanoEleccion;
    muestra.tamanoJuego = kTamanoJuego;
    const Color oscuro = Color::Hex(kit::kOutline);
    muestra._borde =
        &Cuadro(e, blanco, {.name = "Borde", .color = oscuro, .layer = "Default", .order = 1, .parent = &grupo})
             .transform();
    muestra._marco =
        &Cuadro(e, blanco,
                {.name = "Marco", .color = Color::Hex("#fff6e3"), .layer = "Default", .order = 2, .parent = &grupo})
             .transform();
    GameObject& imagen = kit::Empty(e, {.name = "Imagen", .parent = &grupo});
    muestra._imagen = &imagen.AddComponent<SpriteRenderer>();
    muestra._imagen->sortingLayer = "Default";
    muestra._imagen->sortingOrder = 3;
    for (int i = 0; i < 2 * MuestraMosaico::kMaximoCortes; ++i)
        muestra._cortes.push_back(&Cuadro(
            e, blanco,
            {.name = "Corte" + std::to_string(i), .color = oscuro, .layer = "Default", .order = 4, .parent = &grupo}));
    muestra._lugarEleccion =
        &kit::Empty(e, {.name = "LugarEleccion", .position = kLugarEleccion, .parent = &nivel}).transform();
    muestra._lugarJuego = &kit::Empty(e, {.name = "LugarJuego",
                                          .position = kLugarJuego,
                                          .parent = &nivel,
                                          .edge = kit::Edge::Left,
                                          .edgeDistance = kBordeJuego})
                               .transform();
    return muestra;
}

void ConstruirPista(Engine& e, const SpriteRef& blanco, GameObject& nivel) {
    GameObject& o = kit::Empty(e, {.name = "PistaMosaico", .parent = &nivel});
    auto& pista = o.AddComponent<PistaMosaico>();
    pista._fantasma = &Cuadro(
        e, blanco, {.name = "Fantasma", .color = Color::White().WithAlpha(0), .layer = kFx, .order = 10, .parent = &o});
    GameObject& mano = kit::Sprite(e, {.name = "Mano",
                                       .picture = "hint_finger",
                                       .layer = kUi,
                                       .order = 40,
                                       .parent = &o,
                                       .color = Color::White().WithAlpha(0)});
    pista._mano = mano.GetComponent<SpriteRenderer>();
}

}  // namespace

void BuildMosaicoScene(Engine& e) {
    GameObject& camara = kit::Camera(e);
    camara.transform().SetLocalPosition({0, 0, -kProfundidadTablero});
    auto* cam = camara.GetComponent<Camera>();
    cam->orthographic = false;
    cam->fieldOfView = kCampoVision;
    kit::Sprite(e, {.name = "Fondo", .picture = "mosaico_background", .layer = "Fondo", .coverWidth = kAnchoFondo});
    kit::Empty(e, {.name = "MosaicoPuzzle"});
    const SpriteRef blanco = SpriteBlanco(e);

    // The manager's object carries the level animator; what it animates hangs below it.
    GameObject& nivel = kit::Empty(e, {.name = "MosaicoManager"});
    kit::Animate(nivel, {.controller = ControladorNivel(e)});
    auto& m = nivel.AddComponent<MosaicoManager>();
    GameObject& bandeja = kit::Empty(e, {.name = kBandeja, .scale = 0, .parent = &nivel});
    m._bandeja =
        &kit::Sprite(e, {.name = "Marco", .picture = "mosaico_board", .layer = kJuego, .parent = &bandeja}).transform();
    m._muestra = ConstruirMuestra(e, blanco, nivel)._imagen;
    m.plantillaPieza = PlantillaPieza(e, blanco);
    m._mascaraTiles = LayerMask(kCapaPiezas);

    BuildPieceSelectorPanel(
        e, nivel.transform(),
        {.options = SelectorPiezas::OpcionesMosaico(), .position = kPosSelector, .scale = kEscalaSelector});
    kit::Button<SkipTutorial>(e, {.name = kSaltar,
                                  .picture = "button_skip",
                                  .position = kPosSaltar,
                                  .scale = 1.1f,
                                  .parent = &nivel,
                                  .edge = kit::Edge::Right,
                                  .edgeDistance = kBordeSaltar});
    ConstruirPista(e, blanco, nivel);
    Tiko(e, *cam);

    BuildLevelShell(e, nivel, {.victoryScene = "Coleccion", .lostScene = "Coleccion", .quitScene = "Coleccion"});
    for (const auto& o : e.objects())
        if (!o->transform().parent()) CajasParaRayos(*o);

    if (JugadorAutomatico(e))
        kit::Empty(e, {.name = "JugadorAutomaticoMosaico"}).AddComponent<JugadorAutomaticoMosaico>();
}

}  // namespace tiko
