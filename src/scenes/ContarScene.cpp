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
#include "menu/SeguirBorde.h"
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
// count and its feedback rise above the nest's back: kept low, the count would cover the exercise's
// question mark, and on the rim it would hide the nested birds at the right end of the rows. The mother
// and her colour sample belong with the nest: they come in with the left edge
// on narrower screens but follow it only part of the way on wider ones (proporcion_izquierda).
struct Borde {
    Edge lado;
    Vec3 posicion;  // at 16:9
    float subidaEstrecha = 0;
    float distancia() const { return 8.f - (lado == Edge::Right ? posicion.x : -posicion.x); }
};
constexpr float kAnchoHolgado = 14.f;
constexpr float kSubidaCantidad = 2.4f;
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
constexpr int kColorInicial = 1;  // the pieces' colour until the game draws the round's

// One nest set per theme: animals, transport, fruit.
struct TemaNido {
    const char* nombre;  // of the set's root object
    const char* pajaro;  // the birds' look
    const char* fondo;   // the nest's back, behind the nested birds
    const char* frente;  // its front, over them
    const char* cara;    // the mother's face and hat
    Vec3 posFondo, posFrente;
    float plaqueta;  // height of the exercise plate on the front
};
const std::array<TemaNido, 3> kTemas{{
    {"NidoAnimales",
     "songbird",
     "contar_nest_twigs_back",
     "contar_nest_twigs_front",
     "contar_mother_songbird_face",
     {0, -2.3f},
     {0, -3.6f},
     -3.87f},
    {"NidoTransportes",
     "pilot",
     "contar_nest_wagon_back",
     "contar_nest_wagon_front",
     "contar_mother_pilot_face",
     {0, -2.1f},
     {0, -3.65f},
     -3.52f},
    {"NidoFrutas",
     "berry",
     "contar_nest_basket_back",
     "contar_nest_basket_front",
     "contar_mother_berry_face",
     {0, -2.3f},
     {0, -3.6f},
     -3.87f},
}};

// Where place `orden` (1 to 12) of a theme's nest is in the world, as the birds hop there: the nest's
// area stands in the middle of the nest.
Vec3 LugarNido(int tema, int orden) {
    return Vec3{0, kAlturaNido, 0} + PajaroContar::LugarEnNido(tema, orden);
}

std::string PajaroImagen(int tema, int color, int cuadro) {
    return std::string("contar_bird_") + kTemas[static_cast<size_t>(tema)].pajaro + "_" +
           kColores[static_cast<size_t>(color)] + "_" + std::to_string(cuadro);
}

// A bird picture as a sprite of its theme's size before scaling (the flying birds, which the theme
// scales), or of its picture's size (the tutorial's, at scale 1).
SpriteRef SpritePajaro(Engine& e, int tema, int color, int cuadro, bool escaladoPorTema) {
    if (!escaladoPorTema) return e.assets().GetSprite(PajaroImagen(tema, color, cuadro));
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
ControllerPtr ControladorPajaro(Engine& e, bool escaladoPorTema) {
    auto c = std::make_shared<AnimatorController>();
    c->Param("escenario", ParameterType::Int).Param("indiceColor", ParameterType::Int);
    for (int tema = 0; tema < 3; ++tema)
        for (int color = 0; color < 4; ++color) {
            const std::string nombre = "Tema" + std::to_string(tema) + "Color" + std::to_string(color);
            c->State(nombre, kit::Clip({.name = nombre,
                                        .length = 0.36f,
                                        .loop = true,
                                        .frames = {
                                            {0, "", "", SpritePajaro(e, tema, color, 1, escaladoPorTema)},
                                            {0.18f, "", "", SpritePajaro(e, tema, color, 2, escaladoPorTema)},
                                        }}));
            c->Transition({.to = nombre,
                           .conditions = {{"escenario", ConditionMode::Equals, static_cast<float>(tema)},
                                          {"indiceColor", ConditionMode::Equals, static_cast<float>(color)}}});
        }
    c->Default("Tema0Color0");
    return c;
}

Template PlantillaPajaro(Engine& e) {
    ControllerPtr controlador = ControladorPajaro(e, true);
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
    GameObject& area = kit::Empty(e, {.name = "ColliderNido", .parent = &porta, .tag = "Nido1"});
    n._colliderNido = &kit::BoxArea(area, {.size = {6.2f, 3.0f}, .offset = {0, -0.8f}, .trigger = true});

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
                                                                         .color = kTintes[kColorInicial]},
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
                               .color = kTintes[kColorInicial]})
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

// The tutorial shows the round's own rule before the first exercise, and again whenever the child has
// done nothing useful for a while (ContarManager::kEsperaRecordatorio): from an empty nest, the hand
// takes a bird of the mother's colour into the nest (one), one of another colour that the nest refuses,
// two more of the right colour (two, three), and presses the check button. Its pieces are children of
// the manager's object (so at world coordinates); the birds take their colours when the game starts.
constexpr const char* kPajaroTutorial = "TutorialPajaro";  // carried birds of the round's colour
constexpr const char* kPajaroTutorial2 = "TutorialPajaro2";
constexpr const char* kPajaroOtroColor = "TutorialPajaroOtro";  // the one the nest refuses
const std::array<const char*, 3> kNidoTutorial{"TutorialNido1", "TutorialNido2", "TutorialNido3"};
constexpr const char* kMarcoMano = "TutorialManoMarco";  // follows the check button to its edge
constexpr const char* kManoTutorial = "TutorialManoMarco/TutorialMano";
constexpr const char* kBienTutorial = "TutorialBien";
constexpr const char* kSaltar = "SaltarTutorial";

const Vec3 kManoPunta{0.5f, 0.5f, 0};  // the hand's centre from its finger tip
const Vec3 kEntrada{9.5f, 2.6f};       // where the carried birds fly in from, right of any screen
const Vec3 kRecogida{2.8f, 1.3f};      // where the hand takes them
const Vec3 kFueraMano{8.5f, -1.5f};    // the hand waits and leaves right of the screen
const Vec3 kHuida{-9.f, 5.5f};         // birds sent away leave up left

// The four carries, each from its start: the bird flies in (0.9 s), the hand takes it (0.2 s) and
// drags it over the nest (0.9 s), where it hops into its place or is refused and flies away.
struct Viaje {
    const char* pajaro;
    int lugar;  // its nest place, 1 to 3; 0: refused
    float inicio;
};
constexpr float kLlegaRecogida = 0.9f, kAgarra = 1.1f, kSobreNido = 2.0f, kDentro = 2.3f;
const Viaje kViajes[] = {
    {kPajaroTutorial, 1, 0.6f},
    {kPajaroOtroColor, 0, 2.6f},
    {kPajaroTutorial2, 2, 4.6f},
    {kPajaroTutorial, 3, 6.6f},
};
// Then the check: the hand reaches the button, presses it, the tick pops and the mother celebrates;
// the nested birds fly off after a moment.
constexpr float kHaciaBoton = 8.9f, kEnBoton = 9.7f, kPulsa = 9.85f, kBien = 9.95f, kManoSale = 10.9f;
constexpr float kVuelanNidos = 11.2f, kFinDemostracion = 12.2f;
// The first tutorial then hands over to the game; the reminder gives the round back.
constexpr float kLargoTutorial = 14.5f, kLargoRecordatorio = 12.5f;

// A path through points at times, eased smoothly: rows for x and y.
std::vector<kit::Key> Camino(const std::string& path, std::initializer_list<std::pair<float, Vec3>> puntos) {
    std::vector<kit::Key> filas;
    for (const auto& [t, p] : puntos) {
        filas.push_back({t, path, P::PositionX, p.x, Smooth});
        filas.push_back({t, path, P::PositionY, p.y, Smooth});
    }
    return filas;
}

struct Demostracion {
    std::vector<kit::Key> filas;
    std::vector<kit::Call> llamadas;
};

// The demonstration both the tutorial and the reminder play, for one theme.
Demostracion Demostrar(int tema) {
    const float girado = tema == 0 ? -1.f : 1.f;  // nested birds of the first theme face right
    const float anidado = PajaroContar::kEscalaAnidado;
    const Vec3 sobreNido = LugarNido(tema, 2) + Vec3{0, 1.6f, 0};
    Demostracion d;
    std::vector<kit::Key>& f = d.filas;

    // The birds carried in.
    for (const char* pajaro : {kPajaroTutorial, kPajaroTutorial2, kPajaroOtroColor}) {
        f.push_back({0, pajaro, P::Active, 0, Hold});
        f.push_back({0, pajaro, P::ScaleXY, 1, Hold});
    }
    for (const Viaje& v : kViajes) {
        const float s = v.inicio;
        const Vec3 lugar = v.lugar > 0 ? LugarNido(tema, v.lugar) : Vec3{};
        const Vec3 pico = sobreNido + Vec3{0.2f, 0.5f, 0};
        f = kit::Rows({f,
                       {
                           {s, v.pajaro, P::Active, 1, Hold},
                           {s, v.pajaro, P::RotationZ, 0, Smooth},
                           {s + 0.5f, v.pajaro, P::RotationZ, 6, Smooth},
                           {s + kLlegaRecogida, v.pajaro, P::RotationZ, -4, Smooth},
                           {s + kAgarra, v.pajaro, P::RotationZ, 0, Smooth},
                       },
                       Camino(v.pajaro, {{s, kEntrada},
                                         {s + kLlegaRecogida, kRecogida},
                                         {s + kAgarra, kRecogida},
                                         {s + kSobreNido, sobreNido}})});
        if (v.lugar > 0) {
            // It hops in over the rim and sits in its place, drawn as the nested birds are.
            const char* nido = kNidoTutorial[static_cast<size_t>(v.lugar - 1)];
            f = kit::Rows({f,
                           Camino(v.pajaro, {{s + kSobreNido + 0.15f, pico}}),
                           {
                               {s + kDentro, v.pajaro, P::Active, 0, Hold},
                               {0, nido, P::Active, 0, Hold},
                               {s + kDentro, nido, P::Active, 1, Hold},
                               {0, nido, P::PositionX, lugar.x, Hold},
                               {0, nido, P::PositionY, lugar.y, Hold},
                               {0, nido, P::ScaleX, girado * anidado, Hold},
                               {0, nido, P::ScaleY, anidado, Hold},
                               {0, nido, P::RotationZ, 0, Hold},
                           }});
            d.llamadas.push_back({s + kDentro, "ContarTutorial", EventArg{"", 0, v.lugar}});
        } else {
            // Refused: the cross on the count, and off it flies.
            f = kit::Rows({f,
                           Camino(v.pajaro, {{s + kSobreNido + 0.5f, sobreNido + Vec3{-1.5f, 1.5f, 0}},
                                             {s + kSobreNido + 1.4f, kHuida}}),
                           {
                               {s + kSobreNido + 0.3f, v.pajaro, P::RotationZ, -30, Smooth},
                               {s + kSobreNido + 1.4f, v.pajaro, P::Active, 0, Hold},
                           }});
            d.llamadas.push_back({s + kSobreNido + 0.05f, "RechazarTutorial"});
        }
    }

    // The hand: in from the right, a carry at a time, then to the check button wherever the screen's
    // edge has put it (its frame follows the button), a press, and out again.
    std::vector<std::pair<float, Vec3>> mano{{0, kFueraMano}, {0.3f, kFueraMano}};
    std::vector<kit::Key> escala{{0, kManoTutorial, P::ScaleXY, 1, Smooth}};
    for (const Viaje& v : kViajes) {
        const float s = v.inicio;
        mano.insert(mano.end(), {{s + kLlegaRecogida + 0.1f, kRecogida + kManoPunta},
                                 {s + kAgarra, kRecogida + kManoPunta},
                                 {s + kSobreNido, sobreNido + kManoPunta},
                                 {s + kSobreNido + 0.2f, sobreNido + kManoPunta}});
        escala.insert(escala.end(), {{s + kLlegaRecogida + 0.1f, kManoTutorial, P::ScaleXY, 1, Smooth},
                                     {s + kAgarra, kManoTutorial, P::ScaleXY, 0.85f, Hold},
                                     {s + kSobreNido, kManoTutorial, P::ScaleXY, 0.85f, Smooth},
                                     {s + kSobreNido + 0.15f, kManoTutorial, P::ScaleXY, 1, Hold}});
    }
    const Vec3 boton = kBotonComprobar.posicion + kManoPunta;
    mano.insert(mano.end(),
                {{kHaciaBoton, sobreNido + kManoPunta}, {kEnBoton, boton}, {kBien, boton}, {kManoSale, kFueraMano}});
    escala.insert(escala.end(), {{kEnBoton, kManoTutorial, P::ScaleXY, 1, Smooth},
                                 {kPulsa, kManoTutorial, P::ScaleXY, 0.85f, Smooth},
                                 {kBien, kManoTutorial, P::ScaleXY, 1}});
    for (const auto& [t, p] : mano) {
        f.push_back({t, kManoTutorial, P::PositionX, p.x, Smooth});
        f.push_back({t, kManoTutorial, P::PositionY, p.y, Smooth});
    }
    f = kit::Rows({f,
                   escala,
                   {
                       {0, kMarcoMano, P::Active, 1, Hold},
                       {0, kManoTutorial, P::Active, 0, Hold},
                       {0.3f, kManoTutorial, P::Active, 1, Hold},
                       {kManoSale, kManoTutorial, P::Active, 0, Hold},
                       {0, kMarcoMano, P::Float, 0, Hold, "Peso"},
                       {kHaciaBoton, kMarcoMano, P::Float, 0, Smooth, "Peso"},
                       {kEnBoton, kMarcoMano, P::Float, 1, Hold, "Peso"},
                       // The count is right: a tick.
                       {0, kBienTutorial, P::Active, 0, Hold},
                       {kBien, kBienTutorial, P::Active, 1, Hold},
                       {kVuelanNidos, kBienTutorial, P::Active, 0, Hold},
                       {0, kBienTutorial, P::ScaleXY, 0, Hold},
                       {kBien, kBienTutorial, P::ScaleXY, 0, Smooth},
                       {kBien + 0.2f, kBienTutorial, P::ScaleXY, 1.3f, Smooth},
                       {kBien + 0.35f, kBienTutorial, P::ScaleXY, 1},
                       {0, kSaltar, P::Active, 1, Hold},
                       {kVuelanNidos, kSaltar, P::Active, 0, Hold},
                   }});
    d.llamadas.insert(d.llamadas.end(), {{kBien, "SonarEfecto", EventArg{"Acierto", 1.f, 0}},
                                         {kBien, "AnimarMamasPajaro"},
                                         {kVuelanNidos, "PlayWhoses"}});

    // The nested birds fly off one after the other.
    for (size_t i = 0; i < kNidoTutorial.size(); ++i) {
        const float sale = kVuelanNidos + 0.12f * static_cast<float>(i);
        const Vec3 lugar = LugarNido(tema, static_cast<int>(i) + 1);
        f = kit::Rows({f,
                       Camino(kNidoTutorial[i], {{sale, lugar}, {sale + 0.8f, kHuida}}),
                       {
                           {sale, kNidoTutorial[i], P::ScaleX, 1, Hold},
                           {sale, kNidoTutorial[i], P::ScaleY, 1, Hold},
                           {sale + 0.8f, kNidoTutorial[i], P::Active, 0, Hold},
                       }});
    }
    return d;
}

std::shared_ptr<AnimationClip> ClipTutorial(Engine& e, int tema) {
    Demostracion d = Demostrar(tema);
    d.llamadas.insert(d.llamadas.end(), {
                                            {kFinDemostracion, "OcultarNidos"},
                                            {kFinDemostracion + 1.f, "PlaySilbato"},
                                            {kFinDemostracion + 1.2f, "PreparacionEscena"},
                                            {kFinDemostracion + 1.4f, "MostrarNidos"},
                                        });
    return kit::Clip(e, {.name = "TutorialEscenario" + std::to_string(tema),
                         .length = kLargoTutorial,
                         .keys = d.filas,
                         .calls = d.llamadas});
}

std::shared_ptr<AnimationClip> ClipRecordatorio(Engine& e, int tema) {
    Demostracion d = Demostrar(tema);
    d.llamadas.push_back({kFinDemostracion, "ReanudarRonda"});
    return kit::Clip(e, {.name = "RecordarEscenario" + std::to_string(tema),
                         .length = kLargoRecordatorio,
                         .keys = d.filas,
                         .calls = d.llamadas});
}

// Before and after the tutorial its pieces are away.
std::vector<kit::Key> Escondido() {
    std::vector<kit::Key> filas{{0, kManoTutorial, P::Active, 0, Hold}, {0, kMarcoMano, P::Float, 0, Hold, "Peso"}};
    for (const char* p : {kPajaroTutorial, kPajaroTutorial2, kPajaroOtroColor, kBienTutorial})
        filas.push_back({0, p, P::Active, 0, Hold});
    for (const char* p : kNidoTutorial) filas.push_back({0, p, P::Active, 0, Hold});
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
    c->Param("MostrarTutorial", ParameterType::Trigger)
        .Param("RecordarTutorial", ParameterType::Trigger)
        .Param("Escenario", ParameterType::Int);
    c->State("Inicio", inicio).State("Jugando", jugando).Default("Inicio");
    for (int tema = 0; tema < 3; ++tema) {
        const std::string estado = "TutorialEscenario" + std::to_string(tema);
        const std::string recordar = "RecordarEscenario" + std::to_string(tema);
        const AnimatorCondition delTema{"Escenario", ConditionMode::Equals, static_cast<float>(tema)};
        c->State(estado, ClipTutorial(e, tema)).State(recordar, ClipRecordatorio(e, tema));
        c->Transition({"Inicio", estado, {{"MostrarTutorial", ConditionMode::If, 0}, delTema}});
        c->Transition({"Jugando", recordar, {{"RecordarTutorial", ConditionMode::If, 0}, delTema}});
        c->AfterClip(estado, "Jugando");
        c->AfterClip(recordar, "Jugando");
    }
    return c;
}

void PiezasTutorial(Engine& e, GameObject& nivel, ContarManager& m) {
    // The birds flap as the real ones do, in the colours the manager gives them; carried in front,
    // nested behind the rim in the order of their places.
    const ControllerPtr aleteo = ControladorPajaro(e, false);
    struct Pieza {
        const char* nombre;
        int orden;
        bool otroColor;
    };
    const Pieza piezas[] = {
        {kPajaroTutorial, PajaroContar::kOrdenAgarrado, false},
        {kPajaroTutorial2, PajaroContar::kOrdenAgarrado, false},
        {kPajaroOtroColor, PajaroContar::kOrdenAgarrado, true},
        {kNidoTutorial[0], PajaroContar::OrdenEnNido(1), false},
        {kNidoTutorial[1], PajaroContar::OrdenEnNido(2), false},
        {kNidoTutorial[2], PajaroContar::OrdenEnNido(3), false},
    };
    for (const Pieza& p : piezas) {
        GameObject& o = kit::Sprite(e, {.name = p.nombre,
                                        .picture = PajaroImagen(0, kColorInicial, 1),
                                        .position = kEntrada,
                                        .layer = kJuego,
                                        .order = p.orden,
                                        .parent = &nivel,
                                        .active = false});
        Animator& a = kit::Animate(o, {.controller = aleteo});
        (p.otroColor ? m.pajaroTutorialOtroColor : m.pajarosTutorial.emplace_back()) = &a;
    }

    // The hand's frame follows the check button (one per theme) from its place at 16:9.
    GameObject& marco = kit::Empty(e, {.name = kMarcoMano, .parent = &nivel});
    auto& seguir = marco.AddComponent<SeguirBorde>();
    seguir.lugarDibujado = kBotonComprobar.posicion;
    for (const Nidos& n : m._nidos)
        if (n._nido._botonComprobar) seguir.controles.push_back(&n._nido._botonComprobar->transform());
    kit::Sprite(e, {.name = "TutorialMano",
                    .picture = "hint_finger",
                    .position = kFueraMano,
                    .layer = kUi,
                    .order = 20,
                    .parent = &marco,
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
    PiezasTutorial(e, nivel, m);

    BuildLevelShell(e, nivel, {.lives = true});
    m._muestraResultado = BuildResultDisplay(e, kPosResultado).GetComponent<MuestraResultado>();

    if (JugadorAutomatico(e))
        kit::Empty(e, {.name = "JugadorAutomaticoContar"}).AddComponent<JugadorAutomaticoContar>();
}

}  // namespace tiko
