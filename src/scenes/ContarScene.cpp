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
#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/BoxCollider2D.h"
#include "platform/CircleCollider2D.h"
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

using I = Interpolation;

// ---- layers and drawing order
constexpr int kCapaPajaros = 10;      // the birds, for the manager's touch test
constexpr int kCapaBotonesNido = 11;  // the check and send-away buttons
constexpr const char* kJuego = "Juego";
constexpr const char* kUi = "UI";
constexpr const char* kFx = "FX";
constexpr int kOrdenFondoNido = -100;  // behind the nested birds (their order is place - 80)
constexpr int kOrdenFrenteNido = 0;    // in front of them, behind the flying birds (4 and 5)

// ---- layout of a 16 x 9 view (world units)
// The nest sets sit on a mover at height 0 while shown; hidden, the mover is low enough to take every
// piece of the nest below the screen.
constexpr float kPosNidosVisible = 0.f;
constexpr float kPosNidosInvisible = -4.2f;
// The nest's area object is put 3.2 above its holder when the game starts; the holder is placed so the
// area ends up at this height, which sets the rows of nested birds.
constexpr float kAlturaNido = -1.4f;
constexpr float kAlturaPortaNido = kAlturaNido - 3.2f;
const Vec3 kPosBotonComprobar{6.55f, -3.25f, 0};
const Vec3 kPosDedo{7.25f, -2.35f, 0};
const Vec3 kPosCantidad{4.55f, -3.25f, 0};
const Vec3 kPosBotonSoltar{-6.85f, -3.25f, 0};
const Vec3 kPosMadre{-4.95f, -3.15f, 0};
const Vec3 kPosMuestra{-4.7f, -1.55f, 0};
const Vec3 kPosResultado{0, 0.9f, 0};
const Vec3 kPosSaltar{7.0f, 1.95f, 0};

// The template's own size is theme 0's; themes 1 and 2 set 0.23 and 0.35. Every bird picture is drawn at
// its size on screen, so each theme's sprites are made that much larger than their pictures.
constexpr float kEscalaPajaro = 0.3f;
constexpr std::array<float, 3> kEscalaTema{kEscalaPajaro, 0.23f, 0.35f};
constexpr float kRadioPajaro = 2.7f;  // in the bird's own units: 1.2 to 1.9 world units across on screen

const std::array<const char*, 4> kColores{"black", "blue", "red", "green"};
const std::array<Color, 4> kTintes{Color::Hex("#4a4e69"), Color::Hex("#1d7bd8"), Color::Hex("#e63946"),
                                   Color::Hex("#2a9d4b")};
constexpr int kColorTutorial = 1;  // the tutorial's birds are blue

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
    {"NidoAnimales",
     "songbird",
     "contar_nest_twigs_back",
     "contar_nest_twigs_front",
     "contar_mother_songbird_face",
     {0, -2.3f, 0},
     {0, -3.6f, 0},
     -3.87f,
     -1.0f},
    {"NidoTransportes",
     "pilot",
     "contar_nest_wagon_back",
     "contar_nest_wagon_front",
     "contar_mother_pilot_face",
     {0, -2.1f, 0},
     {0, -3.65f, 0},
     -3.52f,
     -1.75f},
    {"NidoFrutas",
     "berry",
     "contar_nest_basket_back",
     "contar_nest_basket_front",
     "contar_mother_berry_face",
     {0, -2.3f, 0},
     {0, -3.6f, 0},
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

GameObject& Etiqueta(Engine& e, const std::string& name, const std::string& text, Vec3 pos, float size,
                     Transform* parent, Color color, const std::string& capa, int orden) {
    return kit::positional::Label(e, name, text, pos, size, parent, color, capa, orden);
}

// ------------------------------------------------------------------ the bird

ControllerPtr ControladorPajaro(Engine& e) {
    auto c = std::make_shared<AnimatorController>();
    c->Param("escenario", ParameterType::Int).Param("indiceColor", ParameterType::Int);
    for (int tema = 0; tema < 3; ++tema)
        for (int color = 0; color < 4; ++color) {
            const std::string nombre = "Tema" + std::to_string(tema) + "Color" + std::to_string(color);
            auto aleteo = AnimationClip::Make(nombre, 0.36f, true);
            aleteo->KeySprites("", {{0, SpritePajaro(e, tema, color, 1)}, {0.18f, SpritePajaro(e, tema, color, 2)}});
            c->State(nombre, aleteo);
            AnimatorTransition t;
            t.to = nombre;
            t.conditions = {{"escenario", ConditionMode::Equals, static_cast<float>(tema)},
                            {"indiceColor", ConditionMode::Equals, static_cast<float>(color)}};
            c->Transition(t);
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
                        auto& anim = o.AddComponent<Animator>();
                        anim.controller = controlador;
                        anim.speed = e.random().Range(0.85f, 1.15f);  // the flock does not flap in step
                        kit::positional::CircleArea(o, kRadioPajaro, {}, true);
                        o.AddComponent<Rigidbody2D>();
                        o.AddComponent<PajaroContar>();
                    }};
}

// ------------------------------------------------------------------ nest pieces

ControllerPtr ControladorBoton() {
    auto quieto = AnimationClip::Make("BotonQuieto", 0.1f);
    quieto->Key("", Property::ScaleXY, {{0, 1.15f, I::Constant}});
    auto pulso = AnimationClip::Make("BotonPulso", 0.9f, true);
    pulso->Key("", Property::ScaleXY, {{0, 1.15f, I::Smooth}, {0.45f, 1.38f, I::Smooth}, {0.9f, 1.15f}});
    auto c = std::make_shared<AnimatorController>();
    c->Param("Loop", ParameterType::Bool);
    c->State("Quieto", quieto).State("Pulso", pulso).Default("Quieto");
    c->OnBool("Quieto", "Loop", true, "Pulso");
    c->OnBool("Pulso", "Loop", false, "Quieto");
    return c;
}

ControllerPtr ControladorDedo(Vec3 pos) {
    auto vaiven = AnimationClip::Make("DedoVaiven", 0.9f, true);
    vaiven->Key("", Property::PositionX, {{0, pos.x, I::Smooth}, {0.45f, pos.x - 0.22f, I::Smooth}, {0.9f, pos.x}});
    vaiven->Key("", Property::PositionY, {{0, pos.y, I::Smooth}, {0.45f, pos.y - 0.22f, I::Smooth}, {0.9f, pos.y}});
    auto c = std::make_shared<AnimatorController>();
    c->State("Vaiven", vaiven);
    return c;
}

// The tick over the count: it pops in and stays while "Permanente" holds.
ControllerPtr ControladorAcierto() {
    auto oculto = AnimationClip::Make("AciertoOculto", 0.1f);
    oculto->Key("", Property::ScaleXY, {{0, 0, I::Constant}});
    auto pop = AnimationClip::Make("AciertoPop", 0.35f);
    pop->Key("", Property::ScaleXY, {{0, 0, I::Smooth}, {0.2f, 1.3f, I::Smooth}, {0.35f, 1}});
    auto permanente = AnimationClip::Make("AciertoPermanente", 0.1f);
    permanente->Key("", Property::ScaleXY, {{0, 1, I::Constant}});
    auto salir = AnimationClip::Make("AciertoSalir", 0.25f);
    salir->Key("", Property::ScaleXY, {{0, 1, I::Smooth}, {0.25f, 0}});
    auto c = std::make_shared<AnimatorController>();
    c->Param("Permanente", ParameterType::Bool);
    c->State("Oculto", oculto)
        .State("Pop", pop)
        .State("Permanente", permanente)
        .State("Salir", salir)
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
    auto oculto = AnimationClip::Make("ErrorOculto", 0.1f);
    oculto->Key("", Property::ScaleXY, {{0, 0, I::Constant}});
    auto pop = AnimationClip::Make("ErrorPop", 0.9f);
    pop->Key("", Property::ScaleXY,
             {{0, 0, I::Smooth}, {0.15f, 1.2f, I::Smooth}, {0.3f, 1, I::Constant}, {0.7f, 1, I::Smooth}, {0.9f, 0}});
    pop->Key("", Property::RotationZ, {{0, 0, I::Smooth}, {0.35f, 12, I::Smooth}, {0.5f, -12, I::Smooth}, {0.65f, 0}});
    auto c = std::make_shared<AnimatorController>();
    c->Param("Desaparecer", ParameterType::Bool);
    c->State("Oculto", oculto).State("Pop", pop).Default("Oculto");
    c->OnTrigger("Pop", "Pop");
    c->AfterClip("Pop", "Oculto");
    return c;
}

// The mother bird: she breathes softly, and hops and sways when a count is right.
ControllerPtr ControladorMadre() {
    auto neutro = AnimationClip::Make("MadreNeutro", 1.8f, true);
    for (const char* parte : {"Cuerpo", "Cara"})
        neutro->Key(parte, Property::ScaleY, {{0, 1, I::Smooth}, {0.9f, 1.04f, I::Smooth}, {1.8f, 1}});
    auto celebrar = AnimationClip::Make("MadreCelebrar", 1.2f);
    for (const char* parte : {"Cuerpo", "Cara"}) {
        celebrar->Key(
            parte, Property::PositionY,
            {{0, 0, I::Smooth}, {0.25f, 0.55f, I::Smooth}, {0.5f, 0, I::Smooth}, {0.75f, 0.3f, I::Smooth}, {1.0f, 0}});
        celebrar->Key(parte, Property::RotationZ,
                      {{0, 0, I::Smooth}, {0.3f, 10, I::Smooth}, {0.7f, -8, I::Smooth}, {1.1f, 0}});
    }
    auto c = std::make_shared<AnimatorController>();
    c->Param("MamaCelebrar", ParameterType::Trigger);
    c->State("Neutro", neutro).State("Celebrar", celebrar).Default("Neutro");
    c->OnTrigger("MamaCelebrar", "Celebrar");
    c->AfterClip("Celebrar", "Neutro");
    return c;
}

GameObject& BotonNido(Engine& e, const std::string& name, const std::string& picture, const std::string& tag, Vec3 pos,
                      float scale, Transform* parent) {
    GameObject& o = kit::positional::Sprite(e, name, picture, pos, scale, parent, kUi, 2);
    o.SetTag(tag);
    o.SetLayer(kCapaBotonesNido);
    kit::positional::CircleArea(o, 0.72f);  // the picture is 1.4-1.5 across: a touch area of at least 1.6 on screen
    return o;
}

// One theme's nest set; returns it as the manager keeps it, and its mother.
Nidos ConstruirNidos(Engine& e, int tema, Transform* padre, GameObject*& madreOut) {
    const TemaNido& t = kTemas[static_cast<size_t>(tema)];
    Nidos set;
    GameObject& raiz = kit::positional::Empty(e, t.nombre, {}, padre);
    set._objetoPadre = &raiz;
    Transform* r = &raiz.transform();
    Nido& n = set._nido;

    kit::positional::Sprite(e, "FondoNido", t.fondo, t.posFondo, 1.f, r, kJuego, kOrdenFondoNido);
    kit::positional::Sprite(e, "FrenteNido", t.frente, t.posFrente, 1.f, r, kJuego, kOrdenFrenteNido);

    // The nest's area: the holder sits so that the area lands at kAlturaNido once the game lifts it to 3.2.
    GameObject& porta = kit::positional::Empty(e, "PortaNido", {0, kAlturaPortaNido, 0}, r);
    GameObject& area = kit::positional::Empty(e, "ColliderNido", {t.xArea, 0, 0}, &porta.transform());
    area.SetTag("Nido1");
    n._colliderNido = &kit::positional::BoxArea(area, {4.8f, 3.0f}, {-t.xArea, -0.8f}, true);

    // The exercise and its question mark, side by side on the front's plate.
    GameObject& fila = kit::positional::Empty(e, "Enunciado", {0, t.plaqueta, 0}, r);
    auto& filaTextos = fila.AddComponent<FilaTextos>();
    const Color oscuro = Color::Hex(kit::kOutline);
    GameObject& operacion = Etiqueta(e, "TextoOperacion", "", {0, 0, 0}, 1.1f, &fila.transform(), oscuro, kJuego, 3);
    GameObject& interrogacion =
        Etiqueta(e, "Interrogacion", "?", {0, 0, 0}, 1.1f, &fila.transform(), Color::Hex("#e76f51"), kJuego, 3);
    n._textoOperacion = operacion.GetComponent<TextMesh>();
    n._interrogacion = interrogacion.GetComponent<TextMesh>();
    n._interrogacion->outlineColor = oscuro;
    n._interrogacion->outlineWidth = 0.04f;
    filaTextos.textos = {n._textoOperacion, n._interrogacion};

    // The count, on a badge in the nest colour.
    GameObject& fondoCantidad =
        kit::positional::Sprite(e, "FondoCantidad", "contar_count_badge", kPosCantidad, 1.f, r, kJuego, 1);
    n._fondoCantidad = fondoCantidad.GetComponent<SpriteRenderer>();
    n._fondoCantidad->color = kTintes[kColorTutorial];
    GameObject& cantidad =
        Etiqueta(e, "TextoCantidad", "0", {0, -0.02f, 0}, 1.1f, &fondoCantidad.transform(), Color::White(), kJuego, 3);
    n._textoCantidad = cantidad.GetComponent<TextMesh>();
    n._textoCantidad->outlineColor = oscuro;
    n._textoCantidad->outlineWidth = 0.07f;

    GameObject& acierto =
        kit::positional::Sprite(e, "FeedbackPositivo", "tick", kPosCantidad + Vec3{0.55f, 0.6f, 0}, 1.f, r, kFx, 5);
    acierto.transform().SetLocalScale({0, 0, 1});
    n._feedbackPositivo = &acierto.AddComponent<Animator>();
    n._feedbackPositivo->controller = ControladorAcierto();
    GameObject& error =
        kit::positional::Sprite(e, "FeedbackNegativo", "cross", kPosCantidad + Vec3{0, 0.05f, 0}, 1.f, r, kFx, 6);
    error.transform().SetLocalScale({0, 0, 1});
    n._feedbackNegativo = &error.AddComponent<Animator>();
    n._feedbackNegativo->controller = ControladorError();

    GameObject& muestra =
        kit::positional::Sprite(e, "MuestraColor", "contar_sample_blue", kPosMuestra, 1.1f, r, kJuego, 2);
    n._muestraColor = muestra.GetComponent<SpriteRenderer>();
    for (size_t c = 0; c < 4; ++c) {
        set.VariantesColor[c] = e.assets().GetSprite(std::string("contar_sample_") + kColores[c]);
        set.Colores[c] = kTintes[c];
    }

    // The mother: a body the nest colour tints and a face that keeps its own colours.
    GameObject& madre = kit::positional::Empty(e, "Madre", kPosMadre, r);
    GameObject& cuerpo =
        kit::positional::Sprite(e, "Cuerpo", "contar_mother_body", {}, 0.9f, &madre.transform(), kJuego, 1);
    n._madre = cuerpo.GetComponent<SpriteRenderer>();
    n._madre->color = kTintes[kColorTutorial];
    kit::positional::Sprite(e, "Cara", t.cara, {}, 0.9f, &madre.transform(), kJuego, 2);
    madre.AddComponent<Animator>().controller = ControladorMadre();
    madreOut = &madre;

    GameObject& comprobar = BotonNido(e, "BotonComprobar", "button_check", "BotonNido1", kPosBotonComprobar, 1.15f, r);
    n._botonComprobar = &comprobar.AddComponent<Animator>();
    n._botonComprobar->controller = ControladorBoton();
    BotonNido(e, "BotonSoltar", "contar_button_fly_away", "SoltarNido1", kPosBotonSoltar, 1.05f, r);

    GameObject& dedo = kit::positional::Sprite(e, "Dedo", "hint_finger", kPosDedo, 1.f, r, kUi, 4);
    n._spriteDedo = dedo.GetComponent<SpriteRenderer>();
    n._spriteDedo->SetEnabled(false);
    dedo.AddComponent<Animator>().controller = ControladorDedo(kPosDedo);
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

void Camino(AnimationClip& c, const std::string& path, std::initializer_list<std::pair<float, Vec3>> puntos) {
    std::vector<Keyframe> xs, ys;
    for (const auto& [t, p] : puntos) {
        xs.push_back({t, p.x, I::Smooth});
        ys.push_back({t, p.y, I::Smooth});
    }
    c.Key(path, Property::PositionX, xs);
    c.Key(path, Property::PositionY, ys);
}

// Flapping from `desde` to `hasta`, then the first frame.
std::vector<SpriteKey> Aleteo(Engine& e, int tema, float desde, float hasta) {
    std::vector<SpriteKey> k;
    int cuadro = 1;
    for (float t = desde; t < hasta; t += 0.18f, cuadro = 3 - cuadro)
        k.push_back({t, e.assets().GetSprite(PajaroImagen(tema, kColorTutorial, cuadro))});
    k.push_back({hasta, e.assets().GetSprite(PajaroImagen(tema, kColorTutorial, 1))});
    return k;
}

std::shared_ptr<AnimationClip> ClipTutorial(Engine& e, int tema) {
    auto c = AnimationClip::Make("TutorialEscenario" + std::to_string(tema), kLargoTutorial);
    const Vec3 lugar1 = LugarNido(tema, 1), lugar2 = LugarNido(tema, 2), lugar3 = LugarNido(tema, 3);
    const float girado = tema == 0 ? -1.f : 1.f;  // nested birds of the first theme face right
    const Vec3 vuelo{2.8f, 1.3f, 0};
    const Vec3 sobreNido = lugar3 + Vec3{0, 1.5f, 0};

    // A bird flies in, the hand takes it to the nest, it hops in (and then sits behind the nest's rim).
    const Vec3 pico = sobreNido + Vec3{0.2f, 0.4f, 0};
    c->Key(kPajaroTutorial, Property::Active, {{0, 1, I::Constant}, {3.7f, 0, I::Constant}});
    Camino(*c, kPajaroTutorial,
           {{0, {9.5f, 2.6f, 0}},
            {1.4f, vuelo},
            {2.0f, vuelo},
            {3.3f, sobreNido},
            {3.55f, pico},
            {3.7f, pico + (lugar3 - pico) * 0.5f}});
    c->Key(kPajaroTutorial, Property::RotationZ,
           {{0, 0, I::Smooth}, {0.7f, 6, I::Smooth}, {1.4f, -4, I::Smooth}, {2.0f, 0}});
    c->KeySprites(kPajaroTutorial, Aleteo(e, tema, 0, 3.7f));

    // Two birds are already in the nest; all three fly off at the end.
    for (auto [nombre, lugar, llegada, salidaY] :
         {std::tuple{kNidoTutorial1, lugar1, 0.f, 5.5f}, std::tuple{kNidoTutorial2, lugar2, 0.f, 6.5f},
          std::tuple{kNidoTutorial3, lugar3, 3.7f, 6.f}}) {
        c->Key(nombre, Property::Active,
               {{0, llegada > 0 ? 0.f : 1.f, I::Constant}, {llegada, 1, I::Constant}, {6.9f, 0, I::Constant}});
        const Vec3 antes = llegada > 0 ? pico + (lugar3 - pico) * 0.5f : lugar;
        Camino(*c, nombre,
               {{0, antes}, {llegada, antes}, {llegada + 0.15f, lugar}, {6.0f, lugar}, {6.8f, {-8.5f, salidaY, 0}}});
        c->Key(nombre, Property::ScaleX, {{0, girado, I::Constant}, {6.0f, 1, I::Constant}});
        c->KeySprites(nombre, Aleteo(e, tema, 6.0f, 6.9f));
    }

    // The hand: takes the bird, drops it in the nest, presses the check button.
    const Vec3 boton = kPosBotonComprobar;
    c->Key(kManoTutorial, Property::Active, {{0, 0, I::Constant}, {1.3f, 1, I::Constant}, {6.0f, 0, I::Constant}});
    Camino(*c, kManoTutorial,
           {{0, {7.5f, -1.2f, 0}},
            {1.3f, {7.5f, -1.2f, 0}},
            {2.0f, vuelo + kManoPunta},
            {3.3f, sobreNido + kManoPunta},
            {3.5f, sobreNido + kManoPunta},
            {4.6f, boton + kManoPunta},
            {5.0f, boton + kManoPunta},
            {5.9f, {8.5f, -1.5f, 0}}});
    c->Key(kManoTutorial, Property::ScaleXY,
           {{0, 1, I::Smooth},
            {2.0f, 1, I::Smooth},
            {2.2f, 0.85f, I::Constant},
            {3.35f, 0.85f, I::Smooth},
            {3.5f, 1, I::Constant},
            {4.6f, 1, I::Smooth},
            {4.75f, 0.85f, I::Smooth},
            {4.95f, 1}});

    // The count is right: a tick, and the mother celebrates.
    c->Key(kBienTutorial, Property::Active, {{0, 0, I::Constant}, {4.8f, 1, I::Constant}, {6.0f, 0, I::Constant}});
    c->Key(kBienTutorial, Property::ScaleXY,
           {{0, 0, I::Constant}, {4.8f, 0, I::Smooth}, {5.0f, 1.3f, I::Smooth}, {5.15f, 1}});
    c->Key(kSaltar, Property::Active, {{0, 1, I::Constant}, {7.0f, 0, I::Constant}});

    c->Event(0.1f, "PlayWhoses");
    c->Event(3.85f, "ActualizarContadorTutorial");
    c->Event(4.8f, "AnimarMamasPajaro");
    c->Event(6.0f, "PlayWhoses");
    c->Event(6.2f, "OcultarNidos");
    c->Event(7.2f, "PlaySilbato");
    c->Event(7.4f, "PreparacionEscena");
    c->Event(7.6f, "MostrarNidos");
    return c;
}

void Escondido(AnimationClip& c) {
    for (const char* p :
         {kPajaroTutorial, kNidoTutorial1, kNidoTutorial2, kNidoTutorial3, kManoTutorial, kBienTutorial})
        c.Key(p, Property::Active, {{0, 0, I::Constant}});
}

ControllerPtr ControladorNivel(Engine& e) {
    auto inicio = AnimationClip::Make("Inicio", 0.3f);
    Escondido(*inicio);
    inicio->Key(kSaltar, Property::Active, {{0, 1, I::Constant}});
    inicio->Event(0.05f, "ComprobarTutorial");
    auto jugando = AnimationClip::Make("Jugando", 0.1f);
    Escondido(*jugando);
    jugando->Key(kSaltar, Property::Active, {{0, 0, I::Constant}});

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

void PiezasTutorial(Engine& e, Transform* nivel) {
    // Sorting orders as the real birds have them: carried in front, nested by place behind the rim.
    for (auto [nombre, orden] :
         {std::pair{kPajaroTutorial, PajaroContar::kOrdenAgarrado}, std::pair{kNidoTutorial1, 1 - 80},
          std::pair{kNidoTutorial2, 2 - 80}, std::pair{kNidoTutorial3, 3 - 80}})
        kit::positional::Sprite(e, nombre, PajaroImagen(0, kColorTutorial, 1), {12, 0, 0}, 1.f, nivel, kJuego, orden)
            .SetActive(false);
    kit::positional::Sprite(e, kManoTutorial, "hint_finger", {9, -2, 0}, 1.f, nivel, kUi, 20).SetActive(false);
    kit::positional::Sprite(e, kBienTutorial, "tick", kPosCantidad + Vec3{0.55f, 0.6f, 0}, 1.f, nivel, kFx, 5)
        .SetActive(false);
    GameObject& saltar = kit::positional::Sprite(e, kSaltar, "button_skip", kPosSaltar, 1.1f, nivel, kUi, 5);
    saltar.SetLayer(Capas::Botones);
    kit::positional::CircleArea(saltar, 0.7f);
    saltar.AddComponent<SkipTutorialContar>();
}

}  // namespace

void BuildContarScene(Engine& e) {
    kit::Camera(e);
    kit::positional::Sprite(e, "Cielo", "contar_sky_meadow", {0, 0, 5}, 1.f, nullptr, "Fondo", 0);
    kit::positional::Empty(e, "PadrePajaros");

    // The manager's object carries the level animator; what it animates hangs below it.
    GameObject& nivel = kit::positional::Empty(e, "ContarManager");
    nivel.AddComponent<Animator>().controller = ControladorNivel(e);
    auto& m = nivel.AddComponent<ContarManager>();
    PiezasTutorial(e, &nivel.transform());

    m.parametrosTematicaA = ParametrosContar::TematicaA();
    m.parametrosTematicaB = ParametrosContar::TematicaB();
    m.parametrosTematicaC = ParametrosContar::TematicaC();
    m._numeroEjercicios = 3;
    m.pajaro = PlantillaPajaro(e);
    m.Fondos = {e.assets().GetSprite("contar_sky_meadow"), e.assets().GetSprite("contar_sky_town"),
                e.assets().GetSprite("contar_sky_orchard")};
    m._mascaraPajaros = LayerMask(kCapaPajaros);
    m._mascaraBotonesNidos = LayerMask(kCapaBotonesNido);

    GameObject& nidos = kit::positional::Empty(e, "Nidos", {0, kPosNidosVisible, 0});
    auto& aparicion = nidos.AddComponent<AparicionNidos>();
    aparicion.posVisible = kPosNidosVisible;
    aparicion.posInvisible = kPosNidosInvisible;
    m._aparicionNidos = &aparicion;
    for (int tema = 0; tema < 3; ++tema) {
        GameObject* madre = nullptr;
        m._nidos.push_back(ConstruirNidos(e, tema, &nidos.transform(), madre));
        m.personajes.push_back(madre);
    }
    m._numeroNidos = static_cast<int>(m._nidos.size());

    LevelShellOptions options{.lives = true};
    BuildLevelShell(e, nivel, options);
    GameObject& resultado = BuildResultDisplay(e, kPosResultado);
    m._muestraResultado = resultado.GetComponent<MuestraResultado>();

    if (JugadorAutomatico(e))
        kit::positional::Empty(e, "JugadorAutomaticoContar").AddComponent<JugadorAutomaticoContar>();
}

}  // namespace tiko
