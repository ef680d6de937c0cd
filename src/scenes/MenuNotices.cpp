/*
 * Builds the menu's notices ahead of time as object trees: the new sticker, the ribbon for a new
 * game, the rating offer, the stage-change tutorial and the grown-ups' gate. BuildMenuNotices runs
 * one builder after another; the ribbon hangs from the scene root and the rest from the camera.
 * The first three builders leave their notice switched off and store pointers to its objects in
 * the MenuManager, while the tutorial keeps its own references in its component. Buttons carry no
 * logic here, just an entry name in a BotonEntrada. The GameManager must already exist with its
 * sticker list filled, since the sticker pictures are made from that list once, during building.
 */
#include "scenes/MenuNotices.h"

#include <memory>
#include <string>
#include <vector>

#include "core/Capas.h"
#include "core/GameManager.h"
#include "core/VentanaModal.h"
#include "menu/BotonEntrada.h"
#include "menu/BotonMayores.h"
#include "menu/ChangeStageTutorial.h"
#include "menu/MenuManager.h"
#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/ParticleSystem.h"
#include "platform/SpriteRenderer.h"
#include "scenes/ParentalGatePanel.h"
#include "scenes/SceneKit.h"

namespace tiko {

using namespace rt;
using kit::Hold;
using kit::P;
using kit::Smooth;

namespace {

// ---- what every notice shares: it sits before the camera, over the stage controls, below the clouds
constexpr float kDelante = 10.f;  // in front of the camera, where the stage controls are
// Within this layer the order numbers keep each notice's parts together: 55 to 57 for the
// tutorial, 60 to 68 for the sticker, 70 to 74 for the rating offer. Two notices on screen
// together then do not interleave, so a new part should take a number inside its own notice's
// range.
constexpr const char* kUi = "UI";
// Opacity of a veil at rest. The sticker's veil also gets it from both of its clips, so the fade
// ends at exactly the value the loop goes on holding.
constexpr float kVelo = 0.6f;

// ---- the new sticker, a 16 x 9 view
const Vec3 kPosCromo{0, 0.15f, 0};
// Every sticker is brought to this width whatever the size of its picture, and half of it, 1.65,
// is the radius of the touch area over the sticker.
constexpr float kTamanoCromo = 3.3f;  // world units across
// The ribbon's resting place. CromoMostrar drops it from y 6 to this y, so moving the ribbon here
// moves the end of the drop as well.
const Vec3 kPosCinta{0, 3.15f, 0};
const Vec3 kPosAbrirAlbum{0, -3.2f, 0};
const Vec3 kPosTikoCromo{-4.7f, -2.3f, 0};

// ---- the game that has just opened: a ribbon on the grass of its stage, below its games, clear of the
// arrows that point at the game
constexpr float kAlturaNuevoJuego = -2.6f;

// ---- the rating offer's panel (0.8 of the grown-ups' panel)
constexpr float kEscalaPanel = 0.8f;
// Shared by the panel's title and its close button, which keeps the two on one line.
constexpr float kAlturaTitulo = 2.33f;

// Makes a veil in the outline colour, stretched well past the edges of the view. The opacity given
// is its alpha until a clip writes another; VeloCromo is the one veil here whose alpha is
// animated. The returned reference lets the tutorial keep hold of its veil.
GameObject& Velo(Engine& e, const std::string& nombre, GameObject& padre, int orden, float opacidad) {
    return kit::Sprite(e, {.name = nombre,
                           .picture = "notice_veil",
                           .scale = {40, 20},
                           .layer = kUi,
                           .order = orden,
                           .parent = &padre,
                           .color = Color::Hex(kit::kOutline).WithAlpha(opacidad)});
}

// The notice pops in over a veil, then its rays turn slowly and the way to the album breathes.
ControllerPtr ControladorCromos(Engine& e) {
    // Clip paths start from the animated object, Cromos, whose child this is. The names in the
    // paths must match those given in NotificacionesCromo, or the keys have no object to move.
    // Because the animator sits on the parent, it can switch the content on and off without
    // switching itself off.
    const std::string c = "ContenidoCromo";
    // The resting state: its single key keeps the content switched off until the trigger arrives.
    auto oculto = kit::Clip(e, {.name = "CromoOculto", .length = 0.1f, .keys = {{0, c, P::Active, 0, Hold}}});
    // The sticker grows from 0 to 1.15 at 0.45 s and settles at 1 at 0.7 s, a small overshoot that
    // makes the pop. Veil, rays and ribbon all arrive before that, so everything is at rest when
    // the next clip takes over.
    auto mostrar = kit::Clip(e, {.name = "CromoMostrar",
                                 .length = 0.7f,
                                 .keys = {{0, c, P::Active, 1, Hold},
                                          {0, c + "/VeloCromo", P::ColorA, 0, Smooth},
                                          {0.3f, c + "/VeloCromo", P::ColorA, kVelo},
                                          {0, c + "/PivoteCromo", P::ScaleXY, 0, Smooth},
                                          {0.45f, c + "/PivoteCromo", P::ScaleXY, 1.15f, Smooth},
                                          {0.7f, c + "/PivoteCromo", P::ScaleXY, 1},
                                          {0, c + "/RayosCromo", P::ScaleXY, 0, Smooth},
                                          {0.5f, c + "/RayosCromo", P::ScaleXY, 1.25f},
                                          {0, c + "/CintaCromo", P::PositionY, 6, Smooth},
                                          {0.55f, c + "/CintaCromo", P::PositionY, kPosCinta.y}}});
    // Starts from the values CromoMostrar ends on, so the change of clip does not show. The rays
    // turn 360 degrees in 12 s, 30 per second, and end at the angle they began with. The sticker
    // rises by 0.15 and sinks back every 3 s, four times per loop, so it too meets its start
    // without a jump. A new length must keep whole turns and whole rises.
    auto mostrando = kit::Clip(e, {.name = "CromoMostrando",
                                   .length = 12.f,
                                   .loop = true,
                                   .keys = {{0, c, P::Active, 1, Hold},
                                            {0, c + "/VeloCromo", P::ColorA, kVelo, Hold},
                                            {0, c + "/RayosCromo", P::ScaleXY, 1.25f, Hold},
                                            {0, c + "/RayosCromo", P::RotationZ, 0},
                                            {12, c + "/RayosCromo", P::RotationZ, -360},
                                            {0, c + "/PivoteCromo", P::PositionY, kPosCromo.y, Smooth},
                                            {1.5f, c + "/PivoteCromo", P::PositionY, kPosCromo.y + 0.15f, Smooth},
                                            {3, c + "/PivoteCromo", P::PositionY, kPosCromo.y, Smooth},
                                            {4.5f, c + "/PivoteCromo", P::PositionY, kPosCromo.y + 0.15f, Smooth},
                                            {6, c + "/PivoteCromo", P::PositionY, kPosCromo.y, Smooth},
                                            {7.5f, c + "/PivoteCromo", P::PositionY, kPosCromo.y + 0.15f, Smooth},
                                            {9, c + "/PivoteCromo", P::PositionY, kPosCromo.y, Smooth},
                                            {10.5f, c + "/PivoteCromo", P::PositionY, kPosCromo.y + 0.15f, Smooth},
                                            {12, c + "/PivoteCromo", P::PositionY, kPosCromo.y}}});
    // Oculto waits for the trigger, Mostrar plays once, and the end of its clip leads on to
    // Mostrando, which loops. The trigger and the state it starts share the name Mostrar.
    auto ctl = std::make_shared<AnimatorController>();
    ctl->Param("Mostrar", ParameterType::Trigger);
    ctl->State("Oculto", oculto).State("Mostrar", mostrar).State("Mostrando", mostrando).Default("Oculto");
    ctl->OnTrigger("Mostrar", "Mostrar").AfterClip("Mostrar", "Mostrando");
    return ctl;
}

// A looping pulse for the object that carries it, which is what the empty path means. The keys
// write the scale itself, not a factor, so the caller must pass the object's own scale or it
// changes size as soon as the clip plays. With 1.2 it goes from 1.2 to 1.344 and back in 1.2 s.
ControllerPtr Latido(Engine& e, float escala) {
    auto clip = kit::Clip(e, {.name = "Latido",
                              .length = 1.2f,
                              .loop = true,
                              .keys = {{0, "", P::ScaleXY, escala, Smooth},
                                       {0.6f, "", P::ScaleXY, escala * 1.12f, Smooth},
                                       {1.2f, "", P::ScaleXY, escala}}});
    // One state and no transitions: the clip simply repeats.
    auto c = std::make_shared<AnimatorController>();
    c->State("Latido", clip);
    return c;
}

// Builds the sticker notice in two parts under the camera: Cromos, with the animator and the
// content it switches, and the particle burst beside it. It also fills menu.notificacionCromos
// with one name and object pair per sticker. Those pairs hold plain pointers, so they are good
// only as long as the scene's objects live.
void NotificacionesCromo(Engine& e, GameObject& camara, MenuManager& menu) {
    GameObject& cromos = kit::Empty(e, {.name = "Cromos", .position = {0, 0, kDelante}, .parent = &camara});
    kit::Animate(cromos, {.controller = ControladorCromos(e)});
    GameObject& contenido = kit::Empty(e, {.name = "ContenidoCromo", .parent = &cromos});
    // The same layer is given as touchLayer to the notice's buttons. A button added to this window
    // should use it too.
    contenido.AddComponent<VentanaModal>().capa = Capas::Ventanas;
    Velo(e, "VeloCromo", contenido, 60, kVelo);
    kit::Sprite(e, {.name = "RayosCromo",
                    .picture = "notice_rays",
                    .position = kPosCromo,
                    .scale = 1.25f,
                    .layer = kUi,
                    .order = 61,
                    .parent = &contenido});
    // Holds the sticker pictures and the touch area over them, so the pop and the bobbing move
    // both together. The rays hang from the content instead and turn without bobbing.
    GameObject& pivote = kit::Empty(e, {.name = "PivoteCromo", .position = kPosCromo, .parent = &contenido});
    // One sticker picture for each sticker the menu can announce; the one announced is switched on.
    if (const GameManager* gm = GameManager::Instance()) {
        // Without a GameManager this loop is skipped: the notice is still built, but with no
        // sticker picture and nothing added to the menu's list.
        for (const CromoColeccion& c : gm->cromos) {
            // The picture's name is built from the sticker's name, so a sticker added to the
            // collection needs a picture called sticker_ plus exactly that name.
            const std::string dibujo = "sticker_" + c.Nombre;
            const SpriteRef sprite = e.assets().GetSprite(dibujo);
            // The picture's own width, used to work out its scale: one 4.4 units wide gets 3.3 /
            // 4.4 = 0.75. If the picture is not found, 2 stands in, which avoids reading a null
            // sprite and gives a scale of 1.65.
            const float lado = sprite ? sprite->worldSize().x : 2.f;
            GameObject& objeto = kit::Sprite(e, {.name = "NotificacionCromo_" + c.Nombre,
                                                 .picture = dibujo,
                                                 .scale = kTamanoCromo / lado,
                                                 .layer = kUi,
                                                 .order = 64,
                                                 .parent = &pivote,
                                                 .active = false});
            // The name is stored beside the object so that an entry can be found by sticker rather
            // than by position.
            menu.notificacionCromos.push_back({c.Nombre, &objeto});
        }
    }
    // The sticker itself, and the album's button under it, open the album on the sticker's page.
    kit::Button<BotonEntrada>(
        e, {.name = "VerCromo", .parent = &pivote, .radius = kTamanoCromo * 0.5f, .touchLayer = Capas::Ventanas})
        .Entrada = "Coleccion";
    // Placed under the content and not under the pivot, so the button neither pops nor bobs with
    // the sticker; its movement is the pulse added below.
    GameObject& abrir = kit::ButtonObject(e, {.name = "AbrirAlbumCromo",
                                              .picture = "button_album",
                                              .position = kPosAbrirAlbum,
                                              .scale = 1.2f,
                                              .order = 65,
                                              .parent = &contenido,
                                              .touchLayer = Capas::Ventanas});
    abrir.AddComponent<BotonEntrada>().Entrada = "Coleccion";
    // The 1.2 repeats the button's scale above; change both together.
    kit::Animate(abrir, {.controller = Latido(e, 1.2f)});
    // The text below is its child, so it comes down with the ribbon during the drop and needs no
    // keys of its own.
    GameObject& cinta = kit::Sprite(e, {.name = "CintaCromo",
                                        .picture = "notice_ribbon",
                                        .position = kPosCinta,
                                        .layer = kUi,
                                        .order = 66,
                                        .parent = &contenido});
    // Chinese, drawn larger by its translator, keeps to the ribbon's arch.
    kit::Label(e, {.name = "TextoCromoNuevo",
                   .key = "¡Cromo nuevo!",
                   .position = {0, 0.18f, 0},
                   .size = 0.62f,
                   .layer = kUi,
                   .order = 67,
                   .parent = &cinta,
                   .color = Color::White(),
                   .outlineWidth = 0.06f,
                   .width = 5.2f,
                   .sizesByLanguage = {{"cs", 0.66f}, {"ct", 0.66f}}});
    // Order 63 puts Tiko over the rays (61) and behind the sticker (64), which he must not cover.
    kit::Sprite(e, {.name = "TikoCromo",
                    .picture = "tiko_laugh",
                    .position = kPosTikoCromo,
                    .scale = 0.9f,
                    .layer = kUi,
                    .order = 63,
                    .parent = &contenido});
    // Matches the animator's first state, so the notice is already hidden before any clip has run.
    contenido.SetActive(false);

    // The burst of stars and confetti when the sticker appears.
    GameObject& fx = kit::Empty(e, {.name = "FXCromoConseguido", .position = {0, 0.15f, kDelante}, .parent = &camara});
    // The burst hangs from the camera and not from ContenidoCromo, so hiding the notice does not
    // switch it off. Its height, 0.15, is the sticker's own, and the stars leave in every
    // direction around it.
    auto& estrellas = fx.AddComponent<ParticleSystem>();
    estrellas.sortingLayer = kUi;
    estrellas.sortingOrder = 68;
    estrellas.settings.duration = 0.8f;
    // All 30 stars come out at once. With lives of 0.8 to 1.4 s, the last is gone 1.4 s after the
    // start.
    estrellas.settings.bursts = {{0, 30}};
    estrellas.settings.lifetimeMin = 0.8f;
    estrellas.settings.lifetimeMax = 1.4f;
    estrellas.settings.speedMin = 3.f;
    estrellas.settings.speedMax = 6.f;
    estrellas.settings.sizeMin = 0.25f;
    estrellas.settings.sizeMax = 0.5f;
    estrellas.settings.spreadDegrees = 360;
    estrellas.settings.gravity = 2.5f;
    estrellas.settings.sprites = {e.assets().GetSprite("star")};
    estrellas.settings.colors = {Color::White(), Color::Hex("#ffe08a"), Color::Hex("#ffd60a")};
    // A child of the stars' object, so its position adds to the parent's: 0.15 + 3.5 puts it 3.65
    // above the middle of the view.
    auto& confeti = kit::Empty(e, {.name = "FXCromoConfeti", .position = {0, 3.5f, 0}, .parent = &fx})
                        .AddComponent<ParticleSystem>();
    confeti.sortingLayer = kUi;
    confeti.sortingOrder = 68;
    confeti.settings.duration = 1.f;
    // Two waves, 40 pieces at once and 30 more at 0.3 s, both inside the 1 s duration. The last
    // piece can live until 0.3 + 2.4 = 2.7 s, longer than the stars.
    confeti.settings.bursts = {{0, 40}, {0.3f, 30}};
    confeti.settings.lifetimeMin = 1.6f;
    confeti.settings.lifetimeMax = 2.4f;
    confeti.settings.speedMin = 1.f;
    confeti.settings.speedMax = 3.f;
    confeti.settings.sizeMin = 0.14f;
    confeti.settings.sizeMax = 0.24f;
    // Spreads the starting points over a radius of 6, so the confetti covers much of the view's
    // width instead of coming from one point like the stars.
    confeti.settings.shapeRadius = 6.f;
    confeti.settings.directionDegrees = 90;
    confeti.settings.spreadDegrees = 120;
    confeti.settings.gravity = 2.f;
    confeti.settings.colors = {Color::Hex("#e63946"), Color::Hex("#1d7bd8"), Color::Hex("#2a9d4b"),
                               Color::Hex("#ffd60a"), Color::Hex("#8e44ad"), Color::Hex("#ff70a6")};
}

// Unlike the other notices, this one belongs to the scene root and draws in the Juego layer, so it
// keeps its place on the stage and does not follow the camera.
void IndicadorNuevoJuego(Engine& e, GameObject& raiz, MenuManager& menu) {
    GameObject& indicador =
        kit::Empty(e, {.name = "IndicadorNuevoJuego", .position = {0, kAlturaNuevoJuego, 0}, .parent = &raiz});
    kit::Sprite(e, {.name = "CintaNuevoJuego",
                    .picture = "notice_ribbon",
                    .scale = 0.5f,
                    .layer = "Juego",
                    .order = 20,
                    .parent = &indicador});
    // Chinese and Korean, drawn larger by their translators, keep to the small ribbon's arch.
    kit::Label(e, {.name = "TextoNuevoJuego",
                   .key = "¡Juego nuevo!",
                   .position = {0, 0.055f, 0},
                   .size = 0.34f,
                   .layer = "Juego",
                   .order = 21,
                   .parent = &indicador,
                   .color = Color::White(),
                   .outlineWidth = 0.05f,
                   .width = 2.7f,
                   .sizesByLanguage = {{"cs", 0.34f}, {"ct", 0.34f}, {"ko", 0.34f}}});
    // Rocks from -3 to 3 degrees and back in 1.6 s, ending on the angle it starts with so the loop
    // has no jump. The empty path is the indicator itself, so ribbon and text tilt as one.
    auto bote = kit::Clip(
        e, {.name = "NuevoJuegoBote",
            .length = 1.6f,
            .loop = true,
            .keys = {
                {0, "", P::RotationZ, -3, Smooth}, {0.8f, "", P::RotationZ, 3, Smooth}, {1.6f, "", P::RotationZ, -3}}});
    kit::Animate(indicador, {.clip = bote});
    indicador.SetActive(false);
    // The menu receives the indicator's address; it stays switched off until someone activates it
    // through that pointer.
    menu.indicadorNuevoJuego = &indicador;
}

// One answer to the rating question: a button and the text under it, both made by the loop in
// PantallaValorar.
struct BotonRespuesta {
    // Names the button's object; its label takes the same name with Texto in front.
    const char* nombre;
    // Goes into the button's Entrada, the string that tells the answers apart.
    const char* entrada;
    const char* dibujo;
    // The label's text key, which the label turns into the current language.
    const char* texto;
    // Shared by the button and its label, so the text stays centred under the picture.
    float x;
};
// The answers stand 2.6 apart and each label is 2.3 wide, which leaves 0.3 between neighbouring
// texts. A fourth answer would need new positions and widths. ValorarLuego carries the same entry
// as the close button on the first page, so both count as putting the offer off.
constexpr BotonRespuesta kRespuestas[] = {
    {"ValorarSi", "valorar-ok", "button_check", "Valorar", -2.6f},
    {"ValorarLuego", "valorar-no", "button_back", "Más tarde", 0},
    {"ValorarNunca", "valorar-nunca", "button_album_never", "Nunca", 2.6f},
};

// The rating offer as a child meets it: Tiko has a question for a grown-up. The question itself, and its
// three answers, come only past the grown-ups' gate; the child can always put it off.
void PantallaValorar(Engine& e, GameObject& camara, MenuManager& menu) {
    // One window with two pages that take turns over the same panel: AvisoValorar, which the child
    // sees, and PreguntaValorar, with the answers. Veil, panel and title belong to the window
    // itself and stay while the pages change.
    GameObject& pantalla = kit::Empty(e, {.name = "PantallaValorar", .position = {0, 0, kDelante}, .parent = &camara});
    pantalla.AddComponent<VentanaModal>().capa = Capas::Ventanas;
    Velo(e, "VeloValorar", pantalla, 70, kVelo);
    kit::Sprite(e, {.name = "FondoValorar",
                    .picture = "grownups_panel",
                    .scale = kEscalaPanel,
                    .layer = kUi,
                    .order = 71,
                    .parent = &pantalla});
    // Chinese, drawn larger by its translator, keeps above the title band's lower edge.
    kit::Label(e, {.name = "TituloValorar",
                   .key = "Para mayores",
                   .position = {0, kAlturaTitulo, 0},
                   .size = 0.55f,
                   .layer = kUi,
                   .order = 73,
                   .parent = &pantalla,
                   .color = Color::White(),
                   .outlineWidth = 0.05f,
                   .width = 6,
                   .sizesByLanguage = {{"cs", 0.72f}, {"ct", 0.72f}}});

    // What hangs from this object goes away when the grown-up's page replaces it, including the
    // close button and the button to the gate.
    GameObject& aviso = kit::Empty(e, {.name = "AvisoValorar", .parent = &pantalla});
    kit::Sprite(e, {.name = "TikoValorar",
                    .picture = "tiko_think",
                    .position = {-2.65f, -0.45f, 0},
                    .scale = 0.85f,
                    .layer = kUi,
                    .order = 72,
                    .parent = &aviso});
    kit::Label(e, {.name = "TextoAvisoValorar",
                   .key = "Tiko tiene una pregunta\npara un mayor",
                   .position = {1.15f, 0.75f, 0},
                   .size = 0.42f,
                   .layer = kUi,
                   .order = 73,
                   .parent = &aviso,
                   .width = 4.6f,
                   .lineSpacing = 1.15f});
    kit::Button<BotonEntrada>(e, {.name = "CerrarValorar",
                                  .picture = "button_back",
                                  .position = {3.85f, kAlturaTitulo, 0},
                                  .scale = 0.85f,
                                  .order = 74,
                                  .parent = &aviso,
                                  .touchLayer = Capas::Ventanas})
        .Entrada = "valorar-no";

    // Anything meant only for grown-ups must hang from here and not from the window, or the child
    // would see it before the gate.
    GameObject& pregunta = kit::Empty(e, {.name = "PreguntaValorar", .parent = &pantalla});
    // Its two lines keep above the answers; Chinese, drawn larger by its translator, is drawn smaller here.
    kit::Label(e, {.name = "TextoPreguntaValorar",
                   .key = "¿Te gusta Tiko?\n¡Valóralo en la tienda!",
                   .position = {0, 0.8f, 0},
                   .size = 0.48f,
                   .layer = kUi,
                   .order = 73,
                   .parent = &pregunta,
                   .width = 7.4f,
                   .lineSpacing = 1.15f,
                   .sizesByLanguage = {{"cs", 0.56f}, {"ct", 0.56f}}});
    // Each row gives a button at y -0.75 and its text at -1.85, under it.
    for (const BotonRespuesta& r : kRespuestas) {
        kit::Button<BotonEntrada>(e, {.name = r.nombre,
                                      .picture = r.dibujo,
                                      .position = {r.x, -0.75f, 0},
                                      .order = 73,
                                      .parent = &pregunta,
                                      .touchLayer = Capas::Ventanas})
            .Entrada = r.entrada;
        // The std::string is needed because two C strings cannot be joined with +.
        kit::Label(e, {.name = std::string("Texto") + r.nombre,
                       .key = r.texto,
                       .position = {r.x, -1.85f, 0},
                       .size = 0.36f,
                       .layer = kUi,
                       .order = 73,
                       .parent = &pregunta,
                       .width = 2.3f});
    }
    // Off from the start, so that opening the window shows the child's page alone.
    pregunta.SetActive(false);

    BotonMayores& mayores = kit::Button<BotonMayores>(e, {.name = "BotonMayoresValorar",
                                                          .picture = "button_album_grownups",
                                                          .position = {1.15f, -1.05f, 0},
                                                          .scale = 1.05f,
                                                          .order = 73,
                                                          .parent = &aviso,
                                                          .touchLayer = Capas::Ventanas});
    // The two pages to swap: the question to show and the notice to hide. Both objects must exist
    // before this point, which is why the button is built last.
    mayores.Mostrar = &pregunta;
    mayores.Ocultar = &aviso;
    // Switches off the whole window. To offer the rating, the root is the one object to activate,
    // and the menu gets its address next.
    pantalla.SetActive(false);
    menu.PantallaValorar = &pantalla;
}

// Builds the veil and the finger and gives them to the ChangeStageTutorial component. Both start
// hidden, but the object with the component stays active. Nothing is stored in the menu, so the
// component is what reaches them from here on.
void TutorialCambioEscenario(Engine& e, GameObject& camara) {
    GameObject& tuto =
        kit::Empty(e, {.name = "TutorialCambioEscenario", .position = {0, 0, kDelante}, .parent = &camara});
    auto& t = tuto.AddComponent<ChangeStageTutorial>();
    // The component keeps the veil as an object, to be switched on and off whole. At 0.4 it is
    // lighter than the other notices' veils, so the stage behind stays easier to see.
    t._spriteForeground = &Velo(e, "VeloTutorial", tuto, 55, 0.4f);
    t._spriteForeground->SetActive(false);
    // The starting x comes from the component's own constant, so the finger is built where the
    // component has its movement begin.
    GameObject& dedo = kit::Sprite(e, {.name = "DedoTutorial",
                                       .picture = "hint_finger",
                                       .position = {ChangeStageTutorial::kInicioDedo, -0.9f, 0},
                                       .scale = 1.3f,
                                       .layer = kUi,
                                       .order = 57,
                                       .parent = &tuto,
                                       .active = false});
    // Here the component takes the renderer and not the object; the finger's object itself was
    // created inactive.
    t._spriteFinger = dedo.GetComponent<SpriteRenderer>();
}

}  // namespace

// Expects the camera, the scene root and the menu to be built already. None of these calls takes
// anything another one makes, so what lies on top is decided by layers and order numbers, not by
// the sequence here.
void BuildMenuNotices(Engine& e, GameObject& raiz, GameObject& camara, MenuManager& menu) {
    NotificacionesCromo(e, camara, menu);
    IndicadorNuevoJuego(e, raiz, menu);
    PantallaValorar(e, camara, menu);
    TutorialCambioEscenario(e, camara);
    // The gate sits at the same distance before the camera as the other notices.
    BuildParentalGate(e, {.position = {0, 0, kDelante}, .parent = &camara});
}

}  // namespace tiko
