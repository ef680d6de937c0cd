#include "scenes/ContarScene.h"

#include <array>
#include <memory>
#include <string>

#include "core/Capas.h"
#include "core/MuestraResultado.h"
#include "core/OpcionesPrograma.h"
#include "games/counting/AparicionNidos.h"
#include "games/counting/ContarManager.h"
#include "games/counting/FilaTextos.h"
#include "games/counting/JugadorAutomaticoContar.h"
#include "games/counting/PajaroContar.h"
#include "games/counting/ParametrosContar.h"
#include "games/counting/SkipTutorialContar.h"
#include "menu/SubirEnPantallaEstrecha.h"
#include "menu/proporcion_izquierda.h"
#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/BoxCollider2D.h"
#include "platform/Engine.h"
#include "platform/Physics2D.h"
#include "platform/Random.h"
#include "platform/Rigidbody2D.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "scenes/LevelShell.h"
#include "scenes/SceneKit.h"

namespace tiko {

using namespace rt;

namespace {

using kit::Edge;
using kit::Hold;
using kit::P;
using kit::Smooth;

// ---- layers and drawing order
constexpr int kCapaPajaros = 10;      // the birds, for the manager's touch test
constexpr int kCapaBotonesNido = 11;  // the check and send-away buttons
constexpr const char* kJuego = "Juego";
constexpr const char* kUi = "UI";
constexpr const char* kFx = "FX";
constexpr int kOrdenFondoNido = -100;  // behind the nested birds (their order is place - 80)
constexpr int kOrdenFrenteNido = 0;    // in front of them, behind the flying birds (4 and 5)
const Color kOscuro = Color::Hex(kit::kOutline);

// ---- layout of a 16 x 9 view (world units)
// The nest sets sit on a mover at height 0 while shown; hidden, the mover is low enough to take every
// piece of the nest below the screen.
constexpr float kPosNidosVisible = 0.f;
constexpr float kPosNidosInvisible = -4.2f;
// The nest's area object is put 3.2 above its holder when the game starts; the holder is placed so the
// area ends up at this height, which sets the rows of nested birds.
constexpr float kAlturaNido = -1.4f;
constexpr float kAlturaPortaNido = kAlturaNido - 3.2f;

// The controls around the nest keep to the screen's edges: the check button, its hint, the count and
// its feedback on the right, the send-away button on the left. Their x is where they stand at 16:9; on
// other shapes they keep their distance from their edge. On screens narrower than kAnchoHolgado the
// count and its feedback rise onto the nest's rim: kept low, the count would cover the exercise's
// question mark. The mother and her colour sample belong with the nest: they come in with the left edge
// on narrower screens but follow it only part of the way on wider ones (proporcion_izquierda).
struct Borde {
    Edge lado;
    Vec3 posicion;  // at 16:9
    float subidaEstrecha = 0;
    float distancia() const { return 8.f - (lado == Edge::Right ? posicion.x : -posicion.x); }
};
constexpr float kAnchoHolgado = 14.f;
constexpr float kSubidaCantidad = 1.35f;
const Borde kBotonComprobar{Edge::Right, {6.55f, -3.25f}};
const Borde kDedo{Edge::Right, {7.25f, -2.35f}};
const Borde kCantidad{Edge::Right, {4.55f, -3.25f}, kSubidaCantidad};
const Borde kAcierto{Edge::Right, {5.1f, -2.65f}, kSubidaCantidad};  // the tick, over the count
const Borde kError{Edge::Right, {4.55f, -3.2f}, kSubidaCantidad};    // the cross, on the count
const Borde kBotonSoltar{Edge::Left, {-6.85f, -3.25f}};
const Vec3 kPosMadre{-4.95f, -3.15f};
const Vec3 kPosMuestra{-4.7f, -1.55f};
const Borde kBotonSaltar{Edge::Right, {7.0f, 1.95f}};
const Vec3 kPosResultado{0, 0.9f};

// The template's own size is theme 0's; themes 1 and 2 set 0.23 and 0.35. Every bird picture is drawn at
// its size on screen, so each theme's sprites are made that much larger than their pictures.
constexpr float kEscalaPajaro = 0.3f;
constexpr std::array<float, 3> kEscalaTema{kEscalaPajaro, 0.23f, 0.35f};
constexpr float kRadioPajaro = 2.7f;  // in the bird's own units: 1.2 to 1.9 world units across on screen

const std::array<const char*, 4> kColores{"black", "blue", "red", "green"};
const std::array<Color, 4> kTintes{Color::Hex("#4a4e69"), Color::Hex("#1d7bd8"), Color::Hex("#e63946"),
                                   Color::Hex("#2a9d4b")};
constexpr int kColorTutorial = 1;  // the tutorial's birds are blue

// One nest set per theme: animals, transport, fruit.
struct TemaNido {
    const char* nombre;  // of the set's root object
    const char* pajaro;  // the birds' look
    const char* fondo;   // the nest's back, behind the nested birds
    const char* frente;  // its front, over them
    const char* cara;    // the mother's face and hat
    Vec3 posFondo, posFrente;
    float plaqueta;  // height of the exercise plate on the front
    float xArea;     // x of the nest's area: the 4 x 3 grid of each theme starts to its right
};
const std::array<TemaNido, 3> kTemas{{
    // nombre           pajaro      fondo / frente / cara                                          fondo        frente
    // plate   area
    {"NidoAnimales",
     "songbird",
     "contar_nest_twigs_back",
     "contar_nest_twigs_front",
     "contar_mother_songbird_face",
     {0, -2.3f},
     {0, -3.6f},
     -3.87f,
     -1.0f},
    {"NidoTransportes",
     "pilot",
     "contar_nest_wagon_back",
     "contar_nest_wagon_front",
     "contar_mother_pilot_face",
     {0, -2.1f},
     {0, -3.65f},
     -3.52f,
     -1.75f},
    {"NidoFrutas",
     "berry",
     "contar_nest_basket_back",
     "contar_nest_basket_front",
     "contar_mother_berry_face",
     {0, -2.3f},
     {0, -3.6f},
     -3.87f,
     -0.55f},
}};

// Where place `orden` (1 to 12) of a theme's nest is, as the birds hop there.
Vec3 LugarNido(int tema, int orden) {
    const float c = static_cast<float>((orden - 1) % 4 + 1), r = static_cast<float>((orden - 1) / 4);
    const Vec3 nido{kTemas[static_cast<size_t>(tema)].xArea, kAlturaNido, 0};
    if (tema == 0) return nido + Vec3{0.8f * c - 1.f, 0.7f * r - 1.4f, 0};
    if (tema == 1) return nido + Vec3{1.1f * c - 1.f, 0.3f - 0.7f * r, 0};
    return nido + Vec3{0.7f * c - 1.2f, 0.7f * r - 1.4f, 0};
}

std::string PajaroImagen(int tema, int color, int cuadro) {
    return std::string("contar_bird_") + kTemas[static_cast<size_t>(tema)].pajaro + "_" +
           kColores[static_cast<size_t>(color)] + "_" + std::to_string(cuadro);
}

// A bird picture as a sprite of its theme's size before scaling.
SpriteRef SpritePajaro(Engine& e, int tema, int color, int cuadro) {
    auto textura = e.assets().GetTexture(PajaroImagen(tema, color, cuadro));
    const float w = static_cast<float>(textura->width()), h = static_cast<float>(textura->height());
    return Sprite::Create(textura, {0, 0, w, h}, {0.5f, 0.5f},
                          textura->pixelsPerUnit() * kEscalaTema[static_cast<size_t>(tema)],
                          PajaroImagen(tema, color, cuadro));
}

// A piece at its edge: the kit's placement for one of the layout rows above.
template <class Params>
Params EnBorde(Params p, const Borde& b) {
    p.position = b.posicion;
    p.edge = b.lado;
    p.edgeDistance = b.distancia();
    return p;
}
// ... and, for the count's pieces, its lift on narrow screens.
GameObject& Subir(GameObject& o, const Borde& b) {
    if (b.subidaEstrecha > 0) {
        auto& s = o.AddComponent<SubirEnPantallaEstrecha>();
        s.AnchoMinimo = kAnchoHolgado;
        s.Subida = b.subidaEstrecha;
    }
    return o;
}

// ------------------------------------------------------------------ the bird

// One flapping state per theme and colour, chosen by the animator's ints.
ControllerPtr ControladorPajaro(Engine& e) {
    auto c = std::make_shared<AnimatorController>();
    c->Param("escenario", ParameterType::Int).Param("indiceColor", ParameterType::Int);
    for (int tema = 0; tema < 3; ++tema)
        for (int color = 0; color < 4; ++color) {
            const std::string nombre = "Tema" + std::to_string(tema) + "Color" + std::to_string(color);
            c->State(nombre, kit::Clip({.name = nombre,
                                        .length = 0.36f,
                                        .loop = true,
                                        .frames = {
                                            {0, "", "", SpritePajaro(e, tema, color, 1)},
                                            {0.18f, "", "", SpritePajaro(e, tema, color, 2)},
                                        }}));
            c->Transition({.to = nombre,
                           .conditions = {{"escenario", ConditionMode::Equals, static_cast<float>(tema)},
                                          {"indiceColor", ConditionMode::Equals, static_cast<float>(color)}}});
        }
    c->Default("Tema0Color0");
    return c;
}

Template PlantillaPajaro(Engine& e) {
    ControllerPtr controlador = ControladorPajaro(e);
    return Template{"Pajaro", [controlador](GameObject& o) {
                        Engine& e = o.engine();
                        o.SetLayer(kCapaPajaros);
                        o.transform().SetLocalScale({kEscalaPajaro, kEscalaPajaro, kEscalaPajaro});
                        o.transform().SetLocalPosition({PajaroContar::kXInicio, 3.5f, 0});
                        auto& sr = o.AddComponent<SpriteRenderer>();
                        sr.sortingLayer = kJuego;
                        sr.sortingOrder = PajaroContar::kOrdenVuelo;
                        // The flock does not flap in step.
                        kit::Animate(o, {.controller = controlador, .speed = e.random().Range(0.85f, 1.15f)});
                        kit::CircleArea(o, {.radius = kRadioPajaro, .trigger = true});
                        o.AddComponent<Rigidbody2D>();
                        o.AddComponent<PajaroContar>();
                    }};
}

// ------------------------------------------------------------------ nest pieces

// The check button pulses while "Loop" holds (the count is ready to check).
ControllerPtr ControladorBoton() {
    auto c = std::make_shared<AnimatorController>();
    c->Param("Loop", ParameterType::Bool);
    c->State("Quieto", kit::Clip({.name = "BotonQuieto", .length = 0.1f, .keys = {{0, "", P::ScaleXY, 1.15f, Hold}}}))
        .State("Pulso", kit::Clip({.name = "BotonPulso",
                                   .length = 0.9f,
                                   .loop = true,
                                   .keys =
                                       {
                                           {0, "", P::ScaleXY, 1.15f, Smooth},
                                           {0.45f, "", P::ScaleXY, 1.38f, Smooth},
                                           {0.9f, "", P::ScaleXY, 1.15f},
                                       }}))
        .Default("Quieto");
    c->OnBool("Quieto", "Loop", true, "Pulso");
    c->OnBool("Pulso", "Loop", false, "Quieto");
    return c;
}

// The hint finger taps toward the check button, from its place at the edge.
rt::ClipPtr ClipDedo() {
    return kit::Clip({.name = "DedoVaiven",
                      .length = 0.9f,
                      .loop = true,
                      .keys = {
                          {0, "", P::PositionX, 0, Smooth},
                          {0.45f, "", P::PositionX, -0.22f, Smooth},
                          {0.9f, "", P::PositionX, 0},
                          {0, "", P::PositionY, 0, Smooth},
                          {0.45f, "", P::PositionY, -0.22f, Smooth},
                          {0.9f, "", P::PositionY, 0},
                      }});
}

// The tick over the count: it pops in and stays while "Permanente" holds.
ControllerPtr ControladorAcierto() {
    auto c = std::make_shared<AnimatorController>();
    c->Param("Permanente", ParameterType::Bool);
    c->State("Oculto", kit::Clip({.name = "AciertoOculto", .length = 0.1f, .keys = {{0, "", P::ScaleXY, 0, Hold}}}))
        .State("Pop", kit::Clip({.name = "AciertoPop",
                                 .length = 0.35f,
                                 .keys =
                                     {
                                         {0, "", P::ScaleXY, 0, Smooth},
                                         {0.2f, "", P::ScaleXY, 1.3f, Smooth},
                                         {0.35f, "", P::ScaleXY, 1},
                                     }}))
        .State("Permanente",
               kit::Clip({.name = "AciertoPermanente", .length = 0.1f, .keys = {{0, "", P::ScaleXY, 1, Hold}}}))
        .State("Salir", kit::Clip({.name = "AciertoSalir",
                                   .length = 0.25f,
                                   .keys =
                                       {
                                           {0, "", P::ScaleXY, 1, Smooth},
                                           {0.25f, "", P::ScaleXY, 0},
                                       }}))
        .Default("Oculto");
    c->OnTrigger("Pop", "Pop");
    c->Transition({"Pop", "Permanente", {{"Permanente", ConditionMode::If, 0}}, true, 1.f});
    c->Transition({"Pop", "Salir", {{"Permanente", ConditionMode::IfNot, 0}}, true, 1.f});
    c->OnBool("Permanente", "Permanente", false, "Salir");
    c->AfterClip("Salir", "Oculto");
    return c;
}

// The soft cross over the count: it pops, shakes its head and goes.
ControllerPtr ControladorError() {
    auto c = std::make_shared<AnimatorController>();
    c->Param("Desaparecer", ParameterType::Bool);
    c->State("Oculto", kit::Clip({.name = "ErrorOculto", .length = 0.1f, .keys = {{0, "", P::ScaleXY, 0, Hold}}}))
        .State("Pop", kit::Clip({.name = "ErrorPop",
                                 .length = 0.9f,
                                 .keys =
                                     {
                                         {0, "", P::ScaleXY, 0, Smooth},
                                         {0.15f, "", P::ScaleXY, 1.2f, Smooth},
                                         {0.3f, "", P::ScaleXY, 1, Hold},
                                         {0.7f, "", P::ScaleXY, 1, Smooth},
                                         {0.9f, "", P::ScaleXY, 0},
                                         {0, "", P::RotationZ, 0, Smooth},
                                         {0.35f, "", P::RotationZ, 12, Smooth},
                                         {0.5f, "", P::RotationZ, -12, Smooth},
                                         {0.65f, "", P::RotationZ, 0},
                                     }}))
        .Default("Oculto");
    c->OnTrigger("Pop", "Pop");
    c->AfterClip("Pop", "Oculto");
    return c;
}

// The mother bird: she breathes softly, and hops and sways when a count is right.
ControllerPtr ControladorMadre() {
    std::vector<kit::Key> respirar, celebrar;
    for (const char* parte : {"Cuerpo", "Cara"}) {
        respirar.insert(respirar.end(), {
                                            {0, parte, P::ScaleY, 1, Smooth},
                                            {0.9f, parte, P::ScaleY, 1.04f, Smooth},
                                            {1.8f, parte, P::ScaleY, 1},
                                        });
        celebrar.insert(celebrar.end(), {
                                            {0, parte, P::PositionY, 0, Smooth},
                                            {0.25f, parte, P::PositionY, 0.55f, Smooth},
                                            {0.5f, parte, P::PositionY, 0, Smooth},
                                            {0.75f, parte, P::PositionY, 0.3f, Smooth},
                                            {1.0f, parte, P::PositionY, 0},
                                            {0, parte, P::RotationZ, 0, Smooth},
                                            {0.3f, parte, P::RotationZ, 10, Smooth},
                                            {0.7f, parte, P::RotationZ, -8, Smooth},
                                            {1.1f, parte, P::RotationZ, 0},
                                        });
    }
    auto c = std::make_shared<AnimatorController>();
    c->Param("MamaCelebrar", ParameterType::Trigger);
    c->State("Neutro", kit::Clip({.name = "MadreNeutro", .length = 1.8f, .loop = true, .keys = respirar}))
        .State("Celebrar", kit::Clip({.name = "MadreCelebrar", .length = 1.2f, .keys = celebrar}))
        .Default("Neutro");
    c->OnTrigger("MamaCelebrar", "Celebrar");
    c->AfterClip("Celebrar", "Neutro");
    return c;
}

// The check and send-away buttons: the picture is 1.4-1.5 across, the touch area at least 1.6 on screen.
kit::ButtonParams BotonNido(const std::string& nombre, const std::string& dibujo, const std::string& etiqueta,
                            float escala, GameObject& padre) {
    return {.name = nombre,
            .picture = dibujo,
            .scale = escala,
            .layer = kUi,
            .order = 2,
            .parent = &padre,
            .radius = 0.72f,
            .tag = etiqueta,
            .touchLayer = kCapaBotonesNido};
}

// One theme's nest set; returns it as the manager keeps it, and its mother.
Nidos ConstruirNidos(Engine& e, int tema, GameObject& padre, GameObject*& madreOut) {
    const TemaNido& t = kTemas[static_cast<size_t>(tema)];
    Nidos set;
    Nido& n = set._nido;
    GameObject& raiz = kit::Empty(e, {.name = t.nombre, .parent = &padre});
    set._objetoPadre = &raiz;

    kit::Sprite(e, {.name = "FondoNido",
                    .picture = t.fondo,
                    .position = t.posFondo,
                    .layer = kJuego,
                    .order = kOrdenFondoNido,
                    .parent = &raiz});
    kit::Sprite(e, {.name = "FrenteNido",
                    .picture = t.frente,
                    .position = t.posFrente,
                    .layer = kJuego,
                    .order = kOrdenFrenteNido,
                    .parent = &raiz});

    // The nest's area: the holder sits so that the area lands at kAlturaNido once the game lifts it to 3.2.
    GameObject& porta = kit::Empty(e, {.name = "PortaNido", .position = {0, kAlturaPortaNido}, .parent = &raiz});
    GameObject& area =
        kit::Empty(e, {.name = "ColliderNido", .position = {t.xArea, 0}, .parent = &porta, .tag = "Nido1"});
    n._colliderNido = &kit::BoxArea(area, {.size = {4.8f, 3.0f}, .offset = {-t.xArea, -0.8f}, .trigger = true});

    // The exercise and its question mark, side by side on the front's plate.
    GameObject& fila = kit::Empty(e, {.name = "Enunciado", .position = {0, t.plaqueta}, .parent = &raiz});
    n._textoOperacion =
        kit::Label(e, {.name = "TextoOperacion", .size = 1.1f, .layer = kJuego, .order = 3, .parent = &fila})
            .GetComponent<TextMesh>();
    n._interrogacion = kit::Label(e, {.name = "Interrogacion",
                                      .text = "?",
                                      .size = 1.1f,
                                      .layer = kJuego,
                                      .order = 3,
                                      .parent = &fila,
                                      .color = Color::Hex("#e76f51"),
                                      .outlineWidth = 0.04f})
                           .GetComponent<TextMesh>();
    fila.AddComponent<FilaTextos>().textos = {n._textoOperacion, n._interrogacion};

    // The count, on a badge in the nest colour, with the tick and the cross that judge it.
    GameObject& fondoCantidad = kit::Sprite(e, EnBorde(kit::SpriteParams{.name = "FondoCantidad",
                                                                         .picture = "contar_count_badge",
                                                                         .layer = kJuego,
                                                                         .order = 1,
                                                                         .parent = &raiz,
                                                                         .color = kTintes[kColorTutorial]},
                                                       kCantidad));
    Subir(fondoCantidad, kCantidad);
    n._fondoCantidad = fondoCantidad.GetComponent<SpriteRenderer>();
    n._textoCantidad = kit::Label(e, {.name = "TextoCantidad",
                                      .text = "0",
                                      .position = {0, -0.02f},
                                      .size = 1.1f,
                                      .layer = kJuego,
                                      .order = 3,
                                      .parent = &fondoCantidad,
                                      .color = Color::White(),
                                      .outlineWidth = 0.07f})
                           .GetComponent<TextMesh>();
    GameObject& acierto = kit::Sprite(
        e,
        EnBorde(
            kit::SpriteParams{
                .name = "FeedbackPositivo", .picture = "tick", .scale = 0, .layer = kFx, .order = 5, .parent = &raiz},
            kAcierto));
    Subir(acierto, kAcierto);
    n._feedbackPositivo = &kit::Animate(acierto, {.controller = ControladorAcierto()});
    GameObject& error = kit::Sprite(
        e,
        EnBorde(
            kit::SpriteParams{
                .name = "FeedbackNegativo", .picture = "cross", .scale = 0, .layer = kFx, .order = 6, .parent = &raiz},
            kError));
    Subir(error, kError);
    n._feedbackNegativo = &kit::Animate(error, {.controller = ControladorError()});

    GameObject& muestra = kit::Sprite(e, {.name = "MuestraColor",
                                          .picture = "contar_sample_blue",
                                          .position = kPosMuestra,
                                          .scale = 1.1f,
                                          .layer = kJuego,
                                          .order = 2,
                                          .parent = &raiz});
    muestra.AddComponent<proporcion_izquierda>();
    n._muestraColor = muestra.GetComponent<SpriteRenderer>();
    for (size_t c = 0; c < 4; ++c) {
        set.VariantesColor[c] = e.assets().GetSprite(std::string("contar_sample_") + kColores[c]);
        set.Colores[c] = kTintes[c];
    }

    // The mother: a body the nest colour tints and a face that keeps its own colours.
    GameObject& madre = kit::Empty(e, {.name = "Madre", .position = kPosMadre, .parent = &raiz});
    madre.AddComponent<proporcion_izquierda>();
    n._madre = kit::Sprite(e, {.name = "Cuerpo",
                               .picture = "contar_mother_body",
                               .scale = 0.9f,
                               .layer = kJuego,
                               .order = 1,
                               .parent = &madre,
                               .color = kTintes[kColorTutorial]})
                   .GetComponent<SpriteRenderer>();
    kit::Sprite(e, {.name = "Cara", .picture = t.cara, .scale = 0.9f, .layer = kJuego, .order = 2, .parent = &madre});
    kit::Animate(madre, {.controller = ControladorMadre()});
    madreOut = &madre;

    GameObject& comprobar = kit::ButtonObject(
        e, EnBorde(BotonNido("BotonComprobar", "button_check", "BotonNido1", 1.15f, raiz), kBotonComprobar));
    n._botonComprobar = &kit::Animate(comprobar, {.controller = ControladorBoton()});
    kit::ButtonObject(
        e, EnBorde(BotonNido("BotonSoltar", "contar_button_fly_away", "SoltarNido1", 1.05f, raiz), kBotonSoltar));

    // The finger stands at the edge; its picture taps toward the button.
    GameObject& dedo = kit::Empty(e, EnBorde(kit::EmptyParams{.name = "Dedo", .parent = &raiz}, kDedo));
    GameObject& dibujoDedo = kit::Sprite(
        e,
        {.name = "DibujoDedo", .picture = "hint_finger", .layer = kUi, .order = 4, .parent = &dedo, .visible = false});
    n._spriteDedo = dibujoDedo.GetComponent<SpriteRenderer>();
    kit::Animate(dibujoDedo, {.clip = ClipDedo()});
    return set;
}

// ------------------------------------------------------------------ the tutorial

// Pieces the tutorial moves, children of the manager's object (so at world coordinates).
constexpr const char* kPajaroTutorial = "TutorialPajaro";
constexpr const char* kNidoTutorial1 = "TutorialNido1";
constexpr const char* kNidoTutorial2 = "TutorialNido2";
constexpr const char* kNidoTutorial3 = "TutorialNido3";  // the carried bird once it has hopped in
constexpr const char* kManoTutorial = "TutorialMano";
constexpr const char* kBienTutorial = "TutorialBien";
constexpr const char* kSaltar = "SaltarTutorial";

constexpr float kLargoTutorial = 8.f;
const Vec3 kManoPunta{0.5f, 0.5f, 0};  // the hand's centre from its finger tip

// A path through points at times, eased smoothly: rows for x and y.
std::vector<kit::Key> Camino(const std::string& path, std::initializer_list<std::pair<float, Vec3>> puntos) {
    std::vector<kit::Key> filas;
    for (const auto& [t, p] : puntos) {
        filas.push_back({t, path, P::PositionX, p.x, Smooth});
        filas.push_back({t, path, P::PositionY, p.y, Smooth});
    }
    return filas;
}

// Flapping from `desde` to `hasta`, then the first frame.
std::vector<kit::Frame> Aleteo(const std::string& path, int tema, float desde, float hasta) {
    std::vector<kit::Frame> k;
    int cuadro = 1;
    for (float t = desde; t < hasta; t += 0.18f, cuadro = 3 - cuadro)
        k.push_back({t, path, PajaroImagen(tema, kColorTutorial, cuadro)});
    k.push_back({hasta, path, PajaroImagen(tema, kColorTutorial, 1)});
    return k;
}

std::shared_ptr<AnimationClip> ClipTutorial(Engine& e, int tema) {
    const Vec3 lugar1 = LugarNido(tema, 1), lugar2 = LugarNido(tema, 2), lugar3 = LugarNido(tema, 3);
    const float girado = tema == 0 ? -1.f : 1.f;  // nested birds of the first theme face right
    const Vec3 vuelo{2.8f, 1.3f, 0};
    const Vec3 sobreNido = lugar3 + Vec3{0, 1.5f, 0};
    const Vec3 pico = sobreNido + Vec3{0.2f, 0.4f, 0};
    const Vec3 dentro = pico + (lugar3 - pico) * 0.5f;
    const Vec3 boton = kBotonComprobar.posicion;

    std::vector<kit::Key> filas = kit::Rows({
        // A bird flies in, the hand takes it to the nest, it hops in (and then sits behind the nest's rim).
        {
            {0, kPajaroTutorial, P::Active, 1, Hold},
            {3.7f, kPajaroTutorial, P::Active, 0, Hold},
            {0, kPajaroTutorial, P::RotationZ, 0, Smooth},
            {0.7f, kPajaroTutorial, P::RotationZ, 6, Smooth},
            {1.4f, kPajaroTutorial, P::RotationZ, -4, Smooth},
            {2.0f, kPajaroTutorial, P::RotationZ, 0},
        },
        Camino(kPajaroTutorial,
               {{0, {9.5f, 2.6f}}, {1.4f, vuelo}, {2.0f, vuelo}, {3.3f, sobreNido}, {3.55f, pico}, {3.7f, dentro}}),
        // The hand: takes the bird, drops it in the nest, presses the check button.
        {
            {0, kManoTutorial, P::Active, 0, Hold},
            {1.3f, kManoTutorial, P::Active, 1, Hold},
            {6.0f, kManoTutorial, P::Active, 0, Hold},
        },
        Camino(kManoTutorial, {{0, {7.5f, -1.2f}},
                               {1.3f, {7.5f, -1.2f}},
                               {2.0f, vuelo + kManoPunta},
                               {3.3f, sobreNido + kManoPunta},
                               {3.5f, sobreNido + kManoPunta},
                               {4.6f, boton + kManoPunta},
                               {5.0f, boton + kManoPunta},
                               {5.9f, {8.5f, -1.5f}}}),
        {
            {0, kManoTutorial, P::ScaleXY, 1, Smooth},
            {2.0f, kManoTutorial, P::ScaleXY, 1, Smooth},
            {2.2f, kManoTutorial, P::ScaleXY, 0.85f, Hold},
            {3.35f, kManoTutorial, P::ScaleXY, 0.85f, Smooth},
            {3.5f, kManoTutorial, P::ScaleXY, 1, Hold},
            {4.6f, kManoTutorial, P::ScaleXY, 1, Smooth},
            {4.75f, kManoTutorial, P::ScaleXY, 0.85f, Smooth},
            {4.95f, kManoTutorial, P::ScaleXY, 1},
        },
        // The count is right: a tick, and the mother celebrates.
        {
            {0, kBienTutorial, P::Active, 0, Hold},
            {4.8f, kBienTutorial, P::Active, 1, Hold},
            {6.0f, kBienTutorial, P::Active, 0, Hold},
            {0, kBienTutorial, P::ScaleXY, 0, Hold},
            {4.8f, kBienTutorial, P::ScaleXY, 0, Smooth},
            {5.0f, kBienTutorial, P::ScaleXY, 1.3f, Smooth},
            {5.15f, kBienTutorial, P::ScaleXY, 1},
            {0, kSaltar, P::Active, 1, Hold},
            {7.0f, kSaltar, P::Active, 0, Hold},
        },
    });
    std::vector<kit::Frame> cuadros = Aleteo(kPajaroTutorial, tema, 0, 3.7f);

    // Two birds are already in the nest; all three fly off at the end.
    struct Anidado {
        const char* nombre;
        Vec3 lugar;
        float llegada, salidaY;
    };
    for (const Anidado& a : {Anidado{kNidoTutorial1, lugar1, 0.f, 5.5f}, Anidado{kNidoTutorial2, lugar2, 0.f, 6.5f},
                             Anidado{kNidoTutorial3, lugar3, 3.7f, 6.f}}) {
        const Vec3 antes = a.llegada > 0 ? dentro : a.lugar;
        filas = kit::Rows({filas,
                           {
                               {0, a.nombre, P::Active, a.llegada > 0 ? 0.f : 1.f, Hold},
                               {a.llegada, a.nombre, P::Active, 1, Hold},
                               {6.9f, a.nombre, P::Active, 0, Hold},
                           },
                           Camino(a.nombre, {{0, antes},
                                             {a.llegada, antes},
                                             {a.llegada + 0.15f, a.lugar},
                                             {6.0f, a.lugar},
                                             {6.8f, {-8.5f, a.salidaY}}}),
                           {
                               {0, a.nombre, P::ScaleX, girado, Hold},
                               {6.0f, a.nombre, P::ScaleX, 1, Hold},
                           }});
        const auto aleteo = Aleteo(a.nombre, tema, 6.0f, 6.9f);
        cuadros.insert(cuadros.end(), aleteo.begin(), aleteo.end());
    }

    return kit::Clip(e, {.name = "TutorialEscenario" + std::to_string(tema),
                         .length = kLargoTutorial,
                         .keys = filas,
                         .frames = cuadros,
                         .calls = {
                             {0.1f, "PlayWhoses"},
                             {3.85f, "ActualizarContadorTutorial"},
                             {4.8f, "AnimarMamasPajaro"},
                             {6.0f, "PlayWhoses"},
                             {6.2f, "OcultarNidos"},
                             {7.2f, "PlaySilbato"},
                             {7.4f, "PreparacionEscena"},
                             {7.6f, "MostrarNidos"},
                         }});
}

// Before and after the tutorial its pieces are away.
std::vector<kit::Key> Escondido() {
    std::vector<kit::Key> filas;
    for (const char* p :
         {kPajaroTutorial, kNidoTutorial1, kNidoTutorial2, kNidoTutorial3, kManoTutorial, kBienTutorial})
        filas.push_back({0, p, P::Active, 0, Hold});
    return filas;
}

ControllerPtr ControladorNivel(Engine& e) {
    auto inicio = kit::Clip({.name = "Inicio",
                             .length = 0.3f,
                             .keys = kit::Rows({Escondido(), {{0, kSaltar, P::Active, 1, Hold}}}),
                             .calls = {{0.05f, "ComprobarTutorial"}}});
    auto jugando = kit::Clip(
        {.name = "Jugando", .length = 0.1f, .keys = kit::Rows({Escondido(), {{0, kSaltar, P::Active, 0, Hold}}})});

    auto c = std::make_shared<AnimatorController>();
    c->Param("MostrarTutorial", ParameterType::Trigger).Param("Escenario", ParameterType::Int);
    c->State("Inicio", inicio).State("Jugando", jugando).Default("Inicio");
    for (int tema = 0; tema < 3; ++tema) {
        const std::string estado = "TutorialEscenario" + std::to_string(tema);
        c->State(estado, ClipTutorial(e, tema));
        c->Transition({"Inicio",
                       estado,
                       {{"MostrarTutorial", ConditionMode::If, 0},
                        {"Escenario", ConditionMode::Equals, static_cast<float>(tema)}}});
        c->AfterClip(estado, "Jugando");
    }
    return c;
}

void PiezasTutorial(Engine& e, GameObject& nivel) {
    // Sorting orders as the real birds have them: carried in front, nested by place behind the rim.
    struct Pieza {
        const char* nombre;
        int orden;
    };
    for (const Pieza& p : {Pieza{kPajaroTutorial, PajaroContar::kOrdenAgarrado}, Pieza{kNidoTutorial1, 1 - 80},
                           Pieza{kNidoTutorial2, 2 - 80}, Pieza{kNidoTutorial3, 3 - 80}})
        kit::Sprite(e, {.name = p.nombre,
                        .picture = PajaroImagen(0, kColorTutorial, 1),
                        .position = {12, 0},
                        .layer = kJuego,
                        .order = p.orden,
                        .parent = &nivel,
                        .active = false});
    kit::Sprite(e, {.name = kManoTutorial,
                    .picture = "hint_finger",
                    .position = {9, -2},
                    .layer = kUi,
                    .order = 20,
                    .parent = &nivel,
                    .active = false});
    Subir(kit::Sprite(e, EnBorde(kit::SpriteParams{.name = kBienTutorial,
                                                   .picture = "tick",
                                                   .layer = kFx,
                                                   .order = 5,
                                                   .parent = &nivel,
                                                   .active = false},
                                 kAcierto)),
          kAcierto);
    kit::Button<SkipTutorialContar>(
        e,
        EnBorde(
            kit::ButtonParams{.name = kSaltar, .picture = "button_skip", .scale = 1.1f, .layer = kUi, .parent = &nivel},
            kBotonSaltar));
}

}  // namespace

void BuildContarScene(Engine& e) {
    kit::Camera(e);
    kit::Sprite(
        e,
        {.name = "Cielo", .picture = "contar_sky_meadow", .position = {0, 0, 5}, .layer = "Fondo", .coverWidth = 20});
    kit::Empty(e, {.name = "PadrePajaros"});

    // The manager's object carries the level animator; what it animates hangs below it.
    GameObject& nivel = kit::Empty(e, {.name = "ContarManager"});
    kit::Animate(nivel, {.controller = ControladorNivel(e)});
    auto& m = nivel.AddComponent<ContarManager>();
    PiezasTutorial(e, nivel);

    m.parametrosTematicaA = ParametrosContar::TematicaA();
    m.parametrosTematicaB = ParametrosContar::TematicaB();
    m.parametrosTematicaC = ParametrosContar::TematicaC();
    m._numeroEjercicios = 3;
    m.pajaro = PlantillaPajaro(e);
    m.Fondos = {e.assets().GetSprite("contar_sky_meadow"), e.assets().GetSprite("contar_sky_town"),
                e.assets().GetSprite("contar_sky_orchard")};
    m._mascaraPajaros = LayerMask(kCapaPajaros);
    m._mascaraBotonesNidos = LayerMask(kCapaBotonesNido);

    GameObject& nidos = kit::Empty(e, {.name = "Nidos", .position = {0, kPosNidosVisible}});
    auto& aparicion = nidos.AddComponent<AparicionNidos>();
    aparicion.posVisible = kPosNidosVisible;
    aparicion.posInvisible = kPosNidosInvisible;
    m._aparicionNidos = &aparicion;
    for (int tema = 0; tema < 3; ++tema) {
        GameObject* madre = nullptr;
        m._nidos.push_back(ConstruirNidos(e, tema, nidos, madre));
        m.personajes.push_back(madre);
    }
    m._numeroNidos = static_cast<int>(m._nidos.size());

    BuildLevelShell(e, nivel, {.lives = true});
    m._muestraResultado = BuildResultDisplay(e, kPosResultado).GetComponent<MuestraResultado>();

    if (JugadorAutomatico(e))
        kit::Empty(e, {.name = "JugadorAutomaticoContar"}).AddComponent<JugadorAutomaticoContar>();
}

}  // namespace tiko
