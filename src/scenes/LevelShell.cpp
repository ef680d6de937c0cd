/*
 * Puts the parts common to every level around a game: HUD, pause window, two end panels and the
 * colour fade. BuildLevelShell first makes sure the manager's object has an Animator, whose
 * controller AddLevelShellStates extends, then builds the pieces that this controller moves. Clips
 * reach their pieces by object name and path, so a name given in a Panel function and the same
 * name in a clip must change together. The end panels, the pause button and the fade hang below
 * the manager and are moved by its animator; the pause window stands apart with an animator of its
 * own. Pieces are built in their hidden state, folded, inactive or clear, and the first keys of a
 * clip bring them out.
 */
#include "scenes/LevelShell.h"

#include <memory>

#include "core/BotonAbandonar.h"
#include "core/BotonPausa.h"
#include "core/BotonSumar.h"
#include "core/BotonVictoria.h"
#include "core/BotonVolver.h"
#include "core/Capas.h"
#include "core/Fundido.h"
#include "core/InputManager.h"
#include "core/MuestraEstrellas.h"
#include "core/MuestraResultado.h"
#include "core/MuestraVidas.h"
#include "core/Vida.h"
#include "core/Vidas.h"
#include "menu/AlinearHUD.h"
#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "scenes/SceneKit.h"

namespace tiko {

using namespace rt;

namespace {

using kit::Hold;
using kit::P;
using kit::Smooth;

// Layout, in world units of a 16 x 9 view.
constexpr Vec3 kPosBotonPausa{7.0f, 3.6f, 0};  // 1 unit from the right edge
// Measured from the middle of the view, whose half width is 8; AlHUD gets the distance to the edge
// instead, here 8 - 6.9 = 1.1.
constexpr Vec3 kPosVidas{-6.9f, 3.75f, 0};     // 1.1 units from the left edge
// The view reaches 4.5 units up from its middle, so a panel centred at 11 stays out of it as long
// as it extends less than 6.5 units below its own centre.
constexpr float kFueraDePantalla = 11.f;       // a panel waits above the view
// Shared by the end panels and by both pause window clips, so closing starts from the very opacity
// at which opening stopped.
constexpr float kOpacidadVelo = 0.55f;
constexpr float kEscalaBotonesDerrota = 1.2f;       // the lost panel's two buttons, 1.7 units across
// The centres are 2.1 units apart, which leaves 0.4 units between two buttons 1.7 wide. A larger
// button scale eats into that gap.
constexpr float kSeparacionBotonesDerrota = 1.05f;  // each from the panel's middle
// Pieces of a window share this layer and are stacked by order: veil 0, panel picture 1, stars and
// hearts 3, Tiko 4, the two outlined titles 12.
constexpr const char* kCapaVentanas = "Encima";
constexpr const char* kCapaHud = "UI";
const Color kColorTransicion = Color::Hex("#bde0fe");
const Color kOscuro = Color::Hex(kit::kOutline);

// A plain white square to tint: the dimming veil behind windows.
SpriteRef SpriteBlanco(Engine& e) {
    // With every byte at 255 the square is white and opaque, so the colour and alpha of the
    // renderer alone decide what is seen. BuildLevelShell makes it once and all three veils share
    // it.
    Image img(4, 4);
    for (size_t i = 0; i < img.rgba.size(); ++i) img.rgba[i] = 255;
    return Sprite::FromTexture(e.assets().CreateTexture("blanco", img, {1, 1}), "blanco");
}

// The dim veil behind a window, wide and tall enough for any screen: it also keeps taps from the game
// beneath while the window is up.
GameObject& Velo(Engine& e, const SpriteRef& blanco, GameObject& parent) {
    // Starts fully clear; the clips raise only its alpha, so the dark tint set here stays. Both
    // the name and the direct parent matter, because the clips look for "Velo" right below the
    // window's or the panel's group.
    GameObject& o = kit::Sprite(e, {.name = "Velo",
                                    .sprite = blanco,
                                    .scale = {40, 40},
                                    .layer = kCapaVentanas,
                                    .order = 0,
                                    .parent = &parent,
                                    .color = kOscuro.WithAlpha(0)});
    o.SetLayer(Capas::Botones);
    // The box starts disabled, otherwise an invisible veil would take the taps of the running
    // game. Opening a window enables it at time 0, before the veil can be seen, so no tap slips
    // through during the fade.
    kit::BoxArea(o, {.enabled = false});
    o.AddComponent<BotonSumar>()._entrada = "";  // handles every tap, does nothing
    return o;
}

// A piece of an end panel pops in at `at` to its scale.
std::vector<kit::Key> Aparecer(const std::string& path, float at, float scale) {
    // For the middle star, with `at` 0.95 and scale 1.2, the piece stays at 0 until 0.95 s, swells
    // to 1.5 at 1.10 s and settles at 1.2 at 1.25 s. The movement ends 0.3 s after `at`, so the
    // clip using it must be at least that long: the last button of the victory ends at 1.65 s of
    // 1.7.
    return {
        {0, path, P::ScaleXY, 0, Hold},
        {at, path, P::ScaleXY, 0, Smooth},
        {at + 0.15f, path, P::ScaleXY, scale * 1.25f, Smooth},
        {at + 0.3f, path, P::ScaleXY, scale},
    };
}

// A panel slides down from above the view over its dimming veil; the pause button goes meanwhile, and a
// game that ends while it is still fading in shows its panel at once. Until then the panel's group is
// folded to nothing, so a tall screen, which sees far above the 16 x 9 view, does not show it waiting.
std::vector<kit::Key> EntrarPanel(const std::string& grupo, float destinoY) {
    // The group's keys take `grupo` as prefix, while "BotonPausa" and "Transicion" are its
    // siblings below the manager. The panel overshoots by 0.25 before it settles: with a
    // destination of 0.45 it reaches 0.2 at 0.45 s and rests at 0.45 at 0.6 s. The first key
    // unfolds the group, which was built at scale 0; without it nothing in the group would show.
    return {
        {0, grupo, P::ScaleXY, 1, Hold},
        {0, grupo + "/Velo", P::ColorA, 0},
        {0.3f, grupo + "/Velo", P::ColorA, kOpacidadVelo},
        {0, grupo + "/Velo", P::ColliderEnabled, 1, Hold},
        {0, "BotonPausa", P::Active, 0, Hold},
        {0, "Transicion", P::Float, 0, Hold, "Alpha"},
        {0, grupo + "/Panel", P::PositionY, kFueraDePantalla, Smooth},
        {0.45f, grupo + "/Panel", P::PositionY, destinoY - 0.25f, Smooth},
        {0.6f, grupo + "/Panel", P::PositionY, destinoY},
    };
}

// ------------------------------------------------------------------ pause window

ControllerPtr ControladorVentana() {
    // The Active key comes at time 0 because the panel is inactive while the window is closed. The
    // panel grows from 0.4 past its size to 1.06 and falls back to 1, and the veil takes taps from
    // the first moment.
    auto abriendo = kit::Clip({.name = "VentanaAbrir",
                               .length = 0.35f,
                               .keys = {
                                   {0, "Panel", P::Active, 1, Hold},
                                   {0, "Panel", P::ScaleXY, 0.4f, Smooth},
                                   {0.22f, "Panel", P::ScaleXY, 1.06f, Smooth},
                                   {0.35f, "Panel", P::ScaleXY, 1},
                                   {0, "Velo", P::ColorA, 0},
                                   {0.25f, "Velo", P::ColorA, kOpacidadVelo},
                                   {0, "Velo", P::ColliderEnabled, 1, Hold},
                               }});
    // The panel goes at 0.2 s, once it has shrunk to 0.3, and the veil finishes fading at 0.25 s.
    // Its collider stays on until that same moment, so a tap made during the closing does not
    // reach the game.
    auto cerrando = kit::Clip({.name = "VentanaCerrar",
                               .length = 0.25f,
                               .keys = {
                                   {0, "Panel", P::ScaleXY, 1, Smooth},
                                   {0.2f, "Panel", P::ScaleXY, 0.3f},
                                   {0, "Panel", P::Active, 1, Hold},
                                   {0.2f, "Panel", P::Active, 0, Hold},
                                   {0, "Velo", P::ColorA, kOpacidadVelo},
                                   {0.25f, "Velo", P::ColorA, 0},
                                   {0, "Velo", P::ColliderEnabled, 1, Hold},
                                   {0.25f, "Velo", P::ColliderEnabled, 0, Hold},
                               }});
    // The resting pose: panel inactive, veil clear and its collider off. The panel's scale needs
    // no key here, since opening sets it to 0.4 at its first instant.
    auto cerrada = kit::Clip({.name = "VentanaCerrada",
                              .length = 0.1f,
                              .keys = {
                                  {0, "Panel", P::Active, 0, Hold},
                                  {0, "Velo", P::ColorA, 0, Hold},
                                  {0, "Velo", P::ColliderEnabled, 0, Hold},
                              }});

    auto c = std::make_shared<AnimatorController>();
    c->Param("Pausa", ParameterType::Bool);
    c->State("Cerrada", cerrada).State("Abriendo", abriendo).State("Cerrando", cerrando);
    // There is no separate open state: the window remains in "Abriendo" after its clip has run and
    // rests on the last keys until "Pausa" turns false.
    c->OnBool("Cerrada", "Pausa", true, "Abriendo");
    // A pause asked for during the closing opens the window again at once, without passing through
    // "Cerrada". The opening clip then starts from its own first keys, not from the size the panel
    // had reached.
    c->OnBool("Cerrando", "Pausa", true, "Abriendo");
    c->OnBool("Abriendo", "Pausa", false, "Cerrando");
    c->AfterClip("Cerrando", "Cerrada");
    return c;
}

// Builds the window closed and without a parent. Its animator sits on the window itself, so
// "Panel" and "Velo" are paths from here and not from the manager's object.
GameObject& VentanaPausa(Engine& e, const SpriteRef& blanco, const std::string& quitScene) {
    GameObject& ventana = kit::Empty(e, {.name = "VentanaPausa"});
    // It opens while the game's clock is being stopped, and closes before it runs again.
    kit::Animate(ventana, {.controller = ControladorVentana(), .unscaledTime = true});

    Velo(e, blanco, ventana);
    GameObject& panel = kit::Sprite(e, {.name = "Panel",
                                        .picture = "panel_pause",
                                        .position = {0, 0.2f},
                                        .layer = kCapaVentanas,
                                        .order = 1,
                                        .parent = &ventana});
    // The header band; Chinese, drawn larger by its translator, keeps above the band's lower edge.
    kit::Label(e, {.name = "TituloPausa",
                   .key = "Pausa",
                   .position = {0, 1.9f},
                   .layer = kCapaVentanas,
                   .order = 12,
                   .parent = &panel,
                   .color = Color::White(),
                   .outlineWidth = 0.06f,
                   .width = 6.f,
                   .sizesByLanguage = {{"cs", 0.8f}, {"ct", 0.8f}}});
    // The same component serves the HUD's pause button; `Pausar` tells them apart, false here to
    // resume and true in BotonPausaNivel.
    kit::Button<BotonPausa>(e, {.name = "BotonContinuar",
                                .picture = "button_resume",
                                .position = {-1.5f, -0.35f},
                                .scale = 1.5f,
                                .layer = kCapaVentanas,
                                .parent = &panel})
        .Pausar = false;
    kit::Button<BotonAbandonar>(e, {.name = "BotonSalir",
                                    .picture = "button_home",
                                    .position = {1.5f, -0.35f},
                                    .scale = 1.5f,
                                    .layer = kCapaVentanas,
                                    .parent = &panel})
        ._escena = quitScene;
    struct Texto {
        const char* nombre;
        const char* clave;
        float x;
    };
    // Each caption shares the x of its button, -1.5 or 1.5. The centres are 3 units apart, so a
    // width of 2.7 leaves 0.3 between the two texts in any language.
    for (const Texto& t : {Texto{"TextoContinuar", "Continuar", -1.5f}, Texto{"TextoSalir", "Salir", 1.5f}})
        kit::Label(e, {.name = t.nombre,
                       .key = t.clave,
                       .position = {t.x, -1.72f},
                       .size = 0.42f,
                       .layer = kCapaVentanas,
                       .parent = &panel,
                       .width = 2.7f});  // under its button, apart from the other
    // Matches the closed pose, so the panel is not seen before the animator acts. The opening clip
    // activates it again.
    panel.SetActive(false);
    return ventana;
}

// ------------------------------------------------------------------ end panels

GameObject& PanelVictoria(Engine& e, const SpriteRef& blanco, GameObject& nivel, const std::string& escena) {
    // "BienTotal" is the prefix of every victory path in AddLevelShellStates. The group starts at
    // scale 0, which also hides the panel waiting above, and the victory clip sets it to 1.
    GameObject& grupo = kit::Empty(e, {.name = "BienTotal", .scale = 0, .parent = &nivel});
    Velo(e, blanco, grupo);
    GameObject& panel = kit::Sprite(e, {.name = "Panel",
                                        .picture = "panel_win",
                                        .position = {0, kFueraDePantalla},
                                        .layer = kCapaVentanas,
                                        .order = 1,
                                        .parent = &grupo});
    // The ribbon: the words stand in the middle of its arch, where letters that sit low on their line
    // (Chinese, Korean) keep within it too; Chinese, drawn larger by its translator, is drawn smaller here.
    kit::Label(e, {.name = "TituloVictoria",
                   .key = "¡Muy bien!",
                   .position = {0, 2.24f},
                   .layer = kCapaVentanas,
                   .order = 12,
                   .parent = &panel,
                   .color = Color::White(),
                   .outlineWidth = 0.06f,
                   .width = 5.4f,
                   .sizesByLanguage = {{"cs", 0.66f}, {"ct", 0.66f}}});
    // Three stars pop into their places as the panel lands (the middle one higher and bigger); they wait
    // empty until the game lights as many as its award is worth.
    const Vec3 huecos[3] = {{-1.5f, 0.85f}, {0, 1.03f}, {1.5f, 0.85f}};
    // The component gets both pictures and the three renderers in order from left to right, so its
    // first entry is the leftmost star.
    auto& estrellas = panel.AddComponent<MuestraEstrellas>();
    estrellas.llena = e.assets().GetSprite("star");
    estrellas.vacia = e.assets().GetSprite("star_empty");
    // The names run from 1 to 3 while the index runs from 0 to 2, and the victory clip addresses
    // them by those names. Each starts at scale 0 with the empty picture; they begin to grow at
    // 0.7, 0.95 and 1.2 s, with each chime call 0.05 s later.
    for (int i = 0; i < 3; ++i)
        estrellas.estrellas.push_back(kit::Sprite(e, {.name = "Estrella" + std::to_string(i + 1),
                                                      .picture = "star_empty",
                                                      .position = huecos[i],
                                                      .scale = 0,
                                                      .layer = kCapaVentanas,
                                                      .order = 3,
                                                      .parent = &panel})
                                          .GetComponent<SpriteRenderer>());
    // The time played, "m:ss", and the stars won.
    struct Texto {
        const char* nombre;
        const char* texto;
        const char* clave;
        Vec3 posicion;
        float tamano;
        TextAnchor ancla;
        float ancho;  // the word's place, left of the minutes
    };
    // The time is built around its colon at x = 0.95: minutes end 0.13 to its left and seconds
    // begin 0.13 to its right, so a longer number grows outwards and moves nothing else. The word,
    // 1.8 wide around -1.05, ends at -0.15, which leaves the minutes 0.97 units. The colon sits
    // 0.06 higher than the digits.
    const Texto textos[] = {
        {"TextoTiempo", "", "Tiempo", {-1.05f, -0.56f}, 0.5f, TextAnchor::MiddleCenter, 1.8f},
        {"Minutos", "0", "", {0.82f, -0.56f}, 0.8f, TextAnchor::MiddleRight, 0},
        {"DosPuntos", ":", "", {0.95f, -0.5f}, 0.8f, TextAnchor::MiddleCenter, 0},
        {"Segundos", "00", "", {1.08f, -0.56f}, 0.8f, TextAnchor::MiddleLeft, 0},
        {"NumeroEstrellas", "0", "", {0.35f, -1.72f}, 0.8f, TextAnchor::MiddleCenter, 0},
    };
    for (const Texto& t : textos)
        kit::Label(e, {.name = t.nombre,
                       .text = t.texto,
                       .key = t.clave,
                       .position = t.posicion,
                       .size = t.tamano,
                       .layer = kCapaVentanas,
                       .parent = &panel,
                       .width = t.ancho,
                       .anchor = t.ancla});
    // A fixed picture beside the number of stars. It has its full scale from the start and arrives
    // with the panel, unlike the three award stars above it.
    kit::Sprite(e, {.name = "IconoEstrella",
                    .picture = "star",
                    .position = {-0.6f, -1.72f},
                    .scale = 0.75f,
                    .layer = kCapaVentanas,
                    .order = 3,
                    .parent = &panel});
    // Scale 0 until the victory clip pops it to 1.3, starting at 1.35 s. The final size is
    // therefore set in the clip and not here.
    kit::Button<BotonVictoria>(e, {.name = "BotonVictoria",
                                   .picture = "button_play",
                                   .position = {0, -3.f},
                                   .scale = 0,
                                   .layer = kCapaVentanas,
                                   .parent = &panel})
        ._escena = escena;
    return grupo;
}

// Same construction as the victory panel: a folded group, its own veil and a panel waiting above
// the view. `escena` is where home leads and `escenaOtraVez` is the scene to play again.
GameObject& PanelDerrota(Engine& e, const SpriteRef& blanco, GameObject& nivel, const std::string& escena,
                         const std::string& escenaOtraVez) {
    GameObject& grupo = kit::Empty(e, {.name = "PartidaPerdida", .scale = 0, .parent = &nivel});
    Velo(e, blanco, grupo);
    GameObject& panel = kit::Sprite(e, {.name = "Panel",
                                        .picture = "panel_lose",
                                        .position = {0, kFueraDePantalla},
                                        .layer = kCapaVentanas,
                                        .order = 1,
                                        .parent = &grupo});
    // On the panel's plate (4.6 x 1 units, less its rounded ends): a longer language is drawn smaller,
    // and Chinese, drawn larger by its translator, keeps the plate's height.
    kit::Label(e, {.name = "TituloDerrota",
                   .key = "¡Casi!",
                   .position = {0, 0.14f},
                   .size = 0.8f,
                   .layer = kCapaVentanas,
                   .parent = &panel,
                   .width = 3.9f,
                   .sizesByLanguage = {{"cs", 0.9f}, {"ct", 0.9f}}});
    // The lives as they are: at the loss, every heart empty.
    auto& corazones = panel.AddComponent<MuestraVidas>();
    corazones.llena = e.assets().GetSprite("life");
    corazones.vacia = e.assets().GetSprite("life_empty");
    // The hearts stand at x = -0.9, 0 and 0.9. They are built at their final scale and come down
    // with the panel, since no key of the lost clip touches them. MuestraVidas receives them from
    // left to right.
    for (int i = 0; i < 3; ++i)
        corazones.corazones.push_back(
            kit::Sprite(e, {.name = "Corazon" + std::to_string(i + 1),
                            .picture = "life",
                            .position = kit::Cell({.columns = 3, .origin = {-0.9f, -1.12f}, .step = {0.9f, 0}}, i),
                            .scale = 0.9f,
                            .layer = kCapaVentanas,
                            .order = 3,
                            .parent = &panel})
                .GetComponent<SpriteRenderer>());
    // Folded until 0.55 s into the lost clip, just before the panel settles at 0.6 s; it then
    // grows to 0.9.
    kit::Sprite(e, {.name = "Tiko",
                    .picture = "tiko_wave",
                    .position = {-3.2f, -1.75f},
                    .scale = 0,
                    .layer = kCapaVentanas,
                    .order = 4,
                    .parent = &panel});
    // Home, and beside it the same game again.
    kit::Button<BotonVolver>(e, {.name = "BotonVolver",
                                 .picture = "button_home",
                                 .position = {-kSeparacionBotonesDerrota, -3.f},
                                 .scale = 0,
                                 .layer = kCapaVentanas,
                                 .parent = &panel})
        ._escena = escena;
    // With no scene to repeat the button is left out, and home keeps its place left of the middle.
    // BuildLevelShell fills an empty option with the active scene's name, so a default level gets
    // both buttons.
    if (!escenaOtraVez.empty())
        kit::Button<BotonVolver>(e, {.name = "BotonOtraVez",
                                     .picture = "button_retry",
                                     .position = {kSeparacionBotonesDerrota, -3.f},
                                     .scale = 0,
                                     .layer = kCapaVentanas,
                                     .parent = &panel})
            ._escena = escenaOtraVez;
    return grupo;
}

// Built after the panels but moved by the same layer: the entry clip takes `Alpha` from 1 to 0,
// the exit clip takes it back to 1, and both end panels force it to 0. The name "Transicion" is
// the path in all of them.
GameObject& Transicion(Engine& e, GameObject& nivel) {
    GameObject& o = kit::Empty(e, {.name = "Transicion", .parent = &nivel});
    auto& f = o.AddComponent<Fundido>();
    f.FadeColor = kColorTransicion;
    f.Alpha = 1.f;  // the level opens out of the colour the previous scene left on screen
    return o;
}

// The HUD of a game scene, whose camera stays at x = 0, keeps to the screen's edges.
void AlHUD(GameObject& o, bool izquierda, float distancia) {
    // `distancia` is counted inwards from the chosen edge and is positive on both sides, unlike
    // the x positions in the layout constants.
    auto& a = o.AddComponent<AlinearHUD>();
    a.Izquierda = izquierda;
    a.Distancia = distancia;
}

GameObject& BotonPausaNivel(Engine& e, GameObject& nivel) {
    auto& b = kit::Button<BotonPausa>(e, {.name = "BotonPausa",
                                          .picture = "button_pause",
                                          .position = kPosBotonPausa,
                                          .scale = 1.2f,
                                          .layer = kCapaHud,
                                          .parent = &nivel});
    b.Pausar = true;
    // The x of 7 in a view with a half width of 8 becomes 1 unit from the right edge. Deriving it
    // from the constant keeps the two in step.
    AlHUD(b.gameObject(), false, 8.f - kPosBotonPausa.x);
    return b.gameObject();
}

}  // namespace

// ------------------------------------------------------------------ level animator

int AddLevelShellStates(AnimatorController& c) {
    // The layer's name marks a controller that already has the shell. Returning its index here
    // keeps a second call from adding the same parameters, states and transitions twice.
    for (size_t i = 0; i < c.layers.size(); ++i)
        if (c.layers[i].name == kLevelShellLayer) return static_cast<int>(i);
    // A controller's first layer always exists; it is the game's even when it is still empty.
    const int capa = static_cast<int>(c.layers.size());
    // `capa` was read before this push, so it is the index of the new layer: 1 for a controller
    // with a single layer of its own. Every state and transition below must be given it, or it
    // would land among the game's states.
    c.layers.push_back({});
    c.layers.back().name = kLevelShellLayer;

    auto entrada = kit::Clip({.name = "NivelEntrada",
                              .length = 0.45f,
                              .keys = {
                                  {0, "Transicion", P::Float, 1, Smooth, "Alpha"},
                                  {0.45f, "Transicion", P::Float, 0, kit::Linear, "Alpha"},
                              }});
    // The stars pop in one after the other, each earned one with its chime, then the play button.
    auto victoria = kit::Clip({.name = "NivelBienTotal",
                               .length = 1.7f,
                               .keys = kit::Rows({
                                   EntrarPanel("BienTotal", 0.45f),
                                   Aparecer("BienTotal/Panel/Estrella1", 0.7f, 0.95f),
                                   Aparecer("BienTotal/Panel/Estrella2", 0.95f, 1.2f),
                                   Aparecer("BienTotal/Panel/Estrella3", 1.2f, 0.95f),
                                   Aparecer("BienTotal/Panel/BotonVictoria", 1.35f, 1.3f),
                               }),
                               .calls = {
                                   {0.75f, "SonarEstrella", EventArg{"Estrella", 1.f, 1}},
                                   {1.0f, "SonarEstrella", EventArg{"Estrella", 1.f, 2}},
                                   {1.25f, "SonarEstrella", EventArg{"Estrella", 1.f, 3}},
                               }});
    // Tiko comes first, then home and the retry button 0.1 s apart. The last one settles at 1.25
    // s, within the clip's 1.3; moving a piece later means lengthening the clip too.
    auto derrota = kit::Clip({.name = "NivelPartidaPerdida",
                              .length = 1.3f,
                              .keys = kit::Rows({
                                  EntrarPanel("PartidaPerdida", 0.35f),
                                  Aparecer("PartidaPerdida/Panel/Tiko", 0.55f, 0.9f),
                                  Aparecer("PartidaPerdida/Panel/BotonVolver", 0.85f, kEscalaBotonesDerrota),
                                  Aparecer("PartidaPerdida/Panel/BotonOtraVez", 0.95f, kEscalaBotonesDerrota),
                              })});
    // The reverse of the entry, and slower: 0.8 s against 0.45. It ends with the colour covering
    // the level. The clip makes no calls, so it only draws the fade and does not change the scene.
    auto salida = kit::Clip({.name = "NivelIrAEscena",
                             .length = 0.8f,
                             .keys = {
                                 {0, "Transicion", P::Float, 0, Smooth, "Alpha"},
                                 {0.8f, "Transicion", P::Float, 1, kit::Linear, "Alpha"},
                             }});

    c.Param("BienTotal", ParameterType::Trigger);
    c.Param("PartidaPerdida", ParameterType::Trigger);
    c.Param("IrAEscena", ParameterType::Trigger);
    c.Param("Terminado", ParameterType::Bool);
    // The level opens in "Entrada", whose fade has to run for the scene to become visible, since
    // Transicion builds the cover opaque.
    c.State("Entrada", entrada, capa)
        .State("BienTotal", victoria, capa)
        .State("PartidaPerdida", derrota, capa)
        .State("IrAEscena", salida, capa)
        .Default("Entrada", capa);
    // Each trigger has the name of the state it leads to. No transition returns to "Entrada" and
    // none follows the end of a clip, so an end panel stays up until another trigger arrives.
    c.OnTrigger("BienTotal", "BienTotal", capa);
    c.OnTrigger("PartidaPerdida", "PartidaPerdida", capa);
    c.OnTrigger("IrAEscena", "IrAEscena", capa);
    return capa;
}

// The manager's object must already exist, and its game states should be in its controller by now,
// because that controller is replaced by an extended copy. The returned pointers refer to objects
// of the scene; `lives` stays null unless the option asks for it.
LevelShellParts BuildLevelShell(Engine& e, GameObject& managerObject, const LevelShellOptions& options) {
    LevelShellParts parts;
    auto* anim = managerObject.GetComponent<Animator>();
    if (!anim) anim = &kit::Animate(managerObject, {});
    // The shell's layer goes into a copy, so another animator sharing the game's controller does
    // not receive it. A pointer kept to the earlier controller does not see the shell's states
    // either.
    auto controlador = anim->controller ? std::make_shared<AnimatorController>(*anim->controller)
                                        : std::make_shared<AnimatorController>();
    AddLevelShellStates(*controlador);
    anim->controller = controlador;

    // A scene needs one input router, so one that is already there is used and a new one is made
    // only when the search finds none.
    parts.input = e.FindObjectOfType<InputManager>(true);
    if (!parts.input) parts.input = &kit::Empty(e, {.name = "InputManager"}).AddComponent<InputManager>();

    const SpriteRef blanco = SpriteBlanco(e);
    parts.pauseButton = &BotonPausaNivel(e, managerObject);
    if (options.lives) {
        parts.lives = &BuildLives(e, kPosVidas, &managerObject.transform());
        // The x of -6.9 is negative, so adding it to 8 gives the 1.1 units from the left edge.
        AlHUD(*parts.lives, true, 8.f + kPosVidas.x);
    }
    // Takes no manager object, unlike the end panels, because this window is moved by its own
    // animator on unscaled time.
    parts.pauseWindow = &VentanaPausa(e, blanco, options.quitScene);
    parts.victoryPanel = &PanelVictoria(e, blanco, managerObject, options.victoryScene);
    parts.lostPanel = &PanelDerrota(e, blanco, managerObject, options.lostScene,
                                    options.replayScene.empty() ? e.scenes().activeScene() : options.replayScene);
    parts.transition = &Transicion(e, managerObject);
    // The windows are the largest pictures of a level and spring up mid-game: rastered in the frame they
    // appear, they would stall it (tens of milliseconds on a tablet, the moment a child wins). They are
    // rastered now, while the level opens.
    for (const char* ventana : {"panel_pause", "panel_win", "panel_lose"}) e.assets().RasterAhead(ventana);
    return parts;
}

// ------------------------------------------------------------------ lives and result

GameObject& BuildLives(Engine& e, Vec3 position, Transform* parent) {
    // The group is created first and attached afterwards, so a caller may leave out the parent and
    // get a display at the root of the scene.
    GameObject& grupo = kit::Empty(e, {.name = "Vidas", .position = position});
    if (parent) grupo.transform().SetParent(parent, false);
    auto& vidas = grupo.AddComponent<Vidas>();
    // The icons are 0.95 apart and enter `_vidas` in the order of their names, so index 0 is
    // "Vida1", the leftmost. Changing the order here changes which heart each index means.
    for (int i = 0; i < 3; ++i) {
        GameObject& icono = kit::Sprite(e, {.name = "Vida" + std::to_string(i + 1),
                                            .picture = "life",
                                            .position = kit::Cell({.columns = 3, .step = {0.95f, 0}}, i),
                                            .scale = 1.1f,
                                            .layer = kCapaHud,
                                            .order = 4,
                                            .parent = &grupo});
        vidas._vidas.push_back(&icono.AddComponent<Vida>());
    }
    return grupo;
}

// Builds the label hidden at scale 0, with the tick as its child. The animator scales the parent
// object, so text and tick grow and shrink together.
GameObject& BuildResultDisplay(Engine& e, Vec3 position, Transform* parent) {
    GameObject& o = kit::Empty(e, {.name = "MuestraResultado", .position = position, .scale = 0});
    if (parent) o.transform().SetParent(parent, false);
    kit::Label(e, {.name = "Texto",
                   .position = {},
                   .size = 1.1f,
                   .layer = "FX",
                   .parent = &o,
                   .color = Color::White(),
                   .outlineWidth = 0.08f});
    kit::Sprite(e,
                {.name = "Tick", .picture = "tick", .position = {0, 1.25f}, .layer = "FX", .order = 11, .parent = &o});

    auto oculto = kit::Clip({.name = "ResultadoOculto", .length = 0.1f, .keys = {{0, "", P::ScaleXY, 0, Hold}}});
    // Grows past its size to 1.15 at 0.18 s and settles at 1 at 0.3 s; it then stays there for as
    // long as "Visible" is true.
    auto aparece = kit::Clip({.name = "ResultadoAparece",
                              .length = 0.3f,
                              .keys = {
                                  {0, "", P::ScaleXY, 0, Smooth},
                                  {0.18f, "", P::ScaleXY, 1.15f, Smooth},
                                  {0.3f, "", P::ScaleXY, 1},
                              }});
    auto desaparece = kit::Clip({.name = "ResultadoDesaparece",
                                 .length = 0.2f,
                                 .keys = {
                                     {0, "", P::ScaleXY, 1, Smooth},
                                     {0.2f, "", P::ScaleXY, 0},
                                 }});
    auto c = std::make_shared<AnimatorController>();
    c->Param("Visible", ParameterType::Bool);
    c->State("Oculto", oculto).State("Aparece", aparece).State("Desaparece", desaparece);
    // The same three-state cycle as the pause window. Setting "Visible" again during the hiding
    // goes straight back to "Aparece", which starts from 0; clearing it during the growth starts
    // "Desaparece" from full size.
    c->OnBool("Oculto", "Visible", true, "Aparece");
    c->OnBool("Desaparece", "Visible", true, "Aparece");
    c->OnBool("Aparece", "Visible", false, "Desaparece");
    // Only a finished hiding reaches the resting state, whose single key keeps the scale at 0.
    c->AfterClip("Desaparece", "Oculto");
    kit::Animate(o, {.controller = c});
    o.AddComponent<MuestraResultado>();
    return o;
}

}  // namespace tiko
