/*
 * Builds the whole menu world in code: the main screen with its settings and language panels, the
 * age keypad, the five stages with their games, the controls fixed to the camera and the clouds
 * that cover each change of view. BuildMenuScene creates the root, its animator and the camera,
 * then calls one builder per part. Most builders loop over a table of rows, so games, stages,
 * languages and settings are changed in the tables. Buttons carry an entry string, and the
 * builders store the objects the menu must reach later in MenuManager's fields. The animation
 * clips find their targets by object name, so names here are part of the wiring.
 */
#include "scenes/MenuScene.h"

#include <memory>
#include <string>
#include <vector>

#include "core/Capas.h"
#include "core/InputManager.h"
#include "core/Localizator.h"
#include "core/TextosJuego.h"
#include "menu/AjusteAnchoEscenario.h"
#include "menu/Boton.h"
#include "menu/BotonEntrada.h"
#include "menu/BotonIdioma.h"
#include "menu/BotonMayores.h"
#include "menu/IndicadorEscena.h"
#include "menu/IndicadorUltimoJuego.h"
#include "menu/MenuManager.h"
#include "menu/Parallax.h"
#include "menu/StageAlignment.h"
#include "menu/StageManager.h"
#include "menu/TouchCamera.h"
#include "menu/Zoom.h"
#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/CircleCollider2D.h"
#include "platform/Engine.h"
#include "platform/ParticleSystem.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "rewards/BotonAbrirColeccion.h"
#include "scenes/MenuNotices.h"
#include "scenes/MenuProps.h"
#include "scenes/SceneKit.h"
#include "scenes/StarCounterKit.h"

namespace tiko {

using namespace rt;

// Stage 0 opens with counting; each stage keeps to its theme where the games follow one, and the later
// stages bring the games that ask more (turning tiles, the metronome, shapes in colour).
const std::array<JuegoEscenario, 15> kJuegosMenu{{
    {0, 0, "Minijuego2", 0, "menu_game_contar"},
    {1, 0, "Minijuego3", 0, "menu_game_globos"},
    {2, 0, "Minijuego5", 0, "menu_game_reloj"},
    {3, 1, "Minijuego2", 1, "menu_game_contar"},
    {4, 1, "Minijuego4", 1, "menu_game_puzzle"},
    {5, 1, "Minijuego3", 1, "menu_game_globos"},
    {6, 2, "Minijuego2", 2, "menu_game_contar"},
    {7, 2, "Minijuego6", 2, "menu_game_memory"},
    {8, 2, "Minijuego4", 2, "menu_game_puzzle"},
    {9, 3, "Minijuego1", 0, "menu_game_rompecabezas"},
    {10, 3, "Minijuego5", 1, "menu_game_metronomo"},
    {11, 3, "Minijuego6", 1, "menu_game_memory"},
    {12, 4, "Minijuego4", 0, "menu_game_puzzle"},
    {13, 4, "Minijuego1", 2, "menu_game_rompecabezas"},
    {14, 4, "Minijuego3", 0, "menu_game_globos"},
}};

namespace {

using kit::Edge;
using kit::Hold;
using kit::P;
using kit::Smooth;

// Centre of the main screen in world units. The camera starts here, and the age keypad stands at
// the same x as the main screen, so opening it needs no camera move.
constexpr float kPrincipal = MenuManager::kPosicionPrincipal;
const Color kBlanco = Color::White();
const Color kOscuro = Color::Hex(kit::kOutline);
const Color kGris = Color::Hex("#5c677d");
const Color kOro = Color::Hex("#ffc300");

// The skies stop where the grounds' solid part begins (2.2 units below the centre): drawing sky that the
// ground covers anyway would cost a blend of a third of the screen every frame.
constexpr float kCieloAlto = 6.7f / 9.f;
// Halfway between the top of the view at 4.5 and the sky's lower end at -2.2, which gives 1.15. A
// strip 6.7 high around that centre reaches from one to the other, so the two constants have to
// change together.
constexpr float kCieloY = (4.5f - 2.2f) * 0.5f;

// One row per stage, read twice: Escenarios takes the pictures and the clouds from it,
// ControlesEscenarios the titles for the plate.
struct Escenario {
    const char* nombre;  // picture names: stage_<nombre>_sky, stage_<nombre>_ground
    const char* titulo;  // string-table key
    // True gives the stage two clouds; false puts the strip of stars in their place.
    bool nubes;
};
// A row's index is the stage number: it is matched against escenario in kJuegosMenu, sets the
// stage's place in the world and picks its light. The row of lights is laid out for five, so a
// sixth stage needs that grid changed as well.
constexpr Escenario kEscenarios[] = {
    {"prado", "El prado", true}, {"pueblo", "El pueblo", true},           {"huerto", "El huerto", true},
    {"playa", "La playa", true}, {"noche", "La noche estrellada", false},
};

// One row per language. The code does several jobs: it completes the picture name flag_<codigo>,
// names the objects in the panel, goes into the flag button and is stored with its picture in
// menu.Banderas.
struct Idioma {
    const char* codigo;
    const char* nombre;  // the language's own name
    // Draws the name with the font that BuildMenuScene registers as "asia", since the name is
    // written in Chinese or Korean characters.
    bool asia;
};
// The order is the order in the panel, seven to a row, so "sv" at index 7 opens the second row.
// The codes are the game's own: "cs" is simplified Chinese here, not Czech as in ISO 639, and "ct"
// is traditional Chinese.
constexpr Idioma kIdiomas[] = {
    {"es", "Español", false}, {"en", "English", false},   {"fr", "Français", false}, {"it", "Italiano", false},
    {"de", "Deutsch", false}, {"pt", "Português", false}, {"ru", "Русский", false},  {"sv", "Svenska", false},
    {"no", "Norsk", false},   {"da", "Dansk", false},     {"fi", "Suomi", false},    {"cs", "简体中文", true},
    {"ct", "繁體中文", true}, {"ko", "한국어", true},
};

// A button of the menu sending one entry.
GameObject& BotonMenu(Engine& e, const kit::ButtonParams& p, const std::string& entrada, bool inmediato = true) {
    // The entry string is all that tells one of these buttons from another, so a new button needs
    // no class of its own, only an entry that the menu understands.
    auto& b = kit::Button<BotonEntrada>(e, p);
    b.Entrada = entrada;
    // Stays true unless the caller says otherwise; the two stage arrows pass false so that they
    // act on the release.
    b.Immediate = inmediato;
    // The object is returned rather than the component, because callers hang pictures, labels and
    // panels on it.
    return b.gameObject();
}

// A looping animation of an object's own properties: rows of (time, property, value, easing).
struct Fila {
    float tiempo;
    Property propiedad;
    float valor;
    Interpolation suave = Smooth;
};
// Turns the rows into keys on the object itself and plays them as an endless clip. For a loop
// without a jump, the last row of a property has to repeat the value of its first: Latido starts
// and ends at 1.65. The clip may be longer than its rows, which leaves a rest before the next
// round. cuadros adds changes of picture on the same clock.
Animator& Bucle(GameObject& o, const std::string& nombre, float largo, std::initializer_list<Fila> filas,
                std::vector<kit::Frame> cuadros = {}) {
    std::vector<kit::Key> keys;
    for (const Fila& f : filas) keys.push_back({f.tiempo, "", f.propiedad, f.valor, f.suave});
    return kit::Animate(
        o, {.clip = kit::Clip(o.engine(),
                              {.name = nombre, .length = largo, .loop = true, .keys = keys, .frames = cuadros})});
}

// A panel that pops open and shrinks away; a closed panel is switched off, so nothing on it can be tapped.
void ClipsEmergente(AnimatorController& c, const std::string& ruta, const char* oculto, const char* abierto,
                    const char* cerrado) {
    // Adds three states and the starting one, but no transitions: each caller decides what opens
    // and closes its panel. The animator sits on the panel's parent and ruta names the child, so
    // the object that runs the clips is not the one they switch off. Opening switches the panel on
    // at 0 and grows it from 0.2 past full size to 1.05 before it settles at 1. Closing keeps it
    // active while it shrinks and switches it off at 0.25, because doing so at 0 would hide the
    // shrinking.
    c.State(oculto, kit::Clip({.name = oculto,
                               .length = 0.1f,
                               .keys =
                                   {
                                       {0, ruta, P::Active, 0, Hold},
                                       {0, ruta, P::ScaleXY, 0},
                                   }}))
        .State(abierto, kit::Clip({.name = abierto,
                                   .length = 0.4f,
                                   .keys =
                                       {
                                           {0, ruta, P::Active, 1, Hold},
                                           {0, ruta, P::ScaleXY, 0.2f, Smooth},
                                           {0.25f, ruta, P::ScaleXY, 1.05f, Smooth},
                                           {0.4f, ruta, P::ScaleXY, 1},
                                       }}))
        .State(cerrado, kit::Clip({.name = cerrado,
                                   .length = 0.25f,
                                   .keys =
                                       {
                                           {0, ruta, P::Active, 1, Hold},
                                           {0.25f, ruta, P::Active, 0, Hold},
                                           {0, ruta, P::ScaleXY, 1, Smooth},
                                           {0.25f, ruta, P::ScaleXY, 0},
                                       }}))
        .Default(oculto);
}

// ------------------------------------------------------------------ the main screen

// The settings panel: sound, the intro story again, credits and more games, each a button over its label.
struct Ajuste {
    const char* boton;
    const char* entrada;
    const char* dibujo;
    // Object name of the label; the words shown come from clave.
    const char* texto;
    const char* clave;
    // Centre of the column, shared by button and label, and the height of the label alone; the
    // buttons all stand at 0.35.
    float x, yTexto;
    const char* enlace = nullptr;  // a page outside the game: only with an address, only past the grown-ups' gate
};
// The sound row has to stay first, because PanelAjustes gives the button and label at index 0 to
// the menu as the sound switch. The columns are 2.4 apart and the labels 2.3 wide, which leaves
// 0.1 between neighbours; a fifth column would need narrower labels or a wider panel.
constexpr Ajuste kAjustes[] = {
    {"BotonAudio", "audio-config", "button_sound_on", "TextoAudio", TextosJuego::AudioActivado, -3.6f, -1.45f},
    {"BotonHistoria", "cinematica", "button_story", "TextoHistoria", TextosJuego::VerHistoria, -1.2f, -1.45f},
    {"BotonCreditos", "creditos-config", "button_credits", "TextoCreditos", TextosJuego::Creditos, 1.2f, -1.3f},
    {"BotonMasJuegos", "masJuegos-config", "menu_button_more_games", "TextoMasJuegos", TextosJuego::MasJuegos, 3.6f,
     -1.3f, MenuManager::kEnlaceMasJuegos},
};

// The settings button is made first because everything else hangs on it: it carries the animator,
// and the panel is its child.
void PanelAjustes(Engine& e, GameObject& pantalla, MenuManager& menu) {
    // Settings, top left; its panel opens over the main screen.
    GameObject& config = BotonMenu(e,
                                   {.name = "BotonConfig",
                                    .picture = "button_settings",
                                    .position = {-6.75f, 3.45f},
                                    .parent = &pantalla,
                                    .edge = Edge::Left,
                                    .edgeDistance = 1.25f},
                                   "config");
    // One trigger, Cambiar, both opens and closes, and the current state decides which. Firing it
    // twice brings the panel back to where it was, so the sender must fire it once per tap.
    auto c = std::make_shared<AnimatorController>();
    ClipsEmergente(*c, "PanelConfig", "Oculto", "Abierto", "Cerrado");
    c->Param("Cambiar", ParameterType::Trigger);
    // Oculto is only the state at the start. After the first closing the panel rests in Cerrado,
    // so both have to lead to Abierto or the panel would open a single time.
    for (const char* desde : {"Oculto", "Cerrado"})
        c->Transition({desde, "Abierto", {{"Cambiar", ConditionMode::If, 0}}});
    c->Transition({"Abierto", "Cerrado", {{"Cambiar", ConditionMode::If, 0}}});
    kit::Animate(config, {.controller = c});

    // The offset cancels the button's own place: -6.75 + 6.75 = 0 and 3.45 - 3.85 = -0.4, the
    // middle of the main screen. That sum holds only at the drawn width, as the button follows the
    // left edge, hence centreOn. Scale 0 keeps the panel unseen until its first clip plays.
    GameObject& panel = kit::Empty(
        e, {.name = "PanelConfig", .position = {6.75f, -3.85f}, .scale = 0, .parent = &config, .centreOn = &pantalla});
    // The panel's parts use orders 20 to 24 in the UI layer, over the play picture at 5 and the
    // level's labels at 8. The age keypad starts at 30, so it covers an open panel too.
    kit::Sprite(
        e, {.name = "FondoConfig", .picture = "menu_panel_settings", .layer = "UI", .order = 20, .parent = &panel});
    kit::Sprite(e, {.name = "IconoConfig",
                    .picture = "button_settings",
                    .position = {0, 2.55f},
                    .scale = 0.6f,
                    .layer = "UI",
                    .order = 22,
                    .parent = &panel});
    for (size_t i = 0; i < std::size(kAjustes); ++i) {
        const Ajuste& a = kAjustes[i];
        // Shared by both kinds of button below, so a row with a link looks and sits like its
        // neighbours.
        const kit::ButtonParams dibujo{.name = a.boton,
                                       .picture = a.dibujo,
                                       .position = {a.x, 0.35f},
                                       .scale = 1.f,
                                       .order = 22,
                                       .parent = &panel};
        // A row with a link gets a bare button without BotonEntrada. Otherwise a tap would send
        // the entry at once, next to the BotonMayores that is added further down.
        GameObject& boton = a.enlace ? kit::ButtonObject(e, dibujo) : BotonMenu(e, dibujo, a.entrada);
        GameObject& texto = kit::Label(e, {.name = a.texto,
                                           .key = a.clave,
                                           .position = {a.x, a.yTexto},
                                           .size = 0.42f,
                                           .layer = "UI",
                                           .order = 23,
                                           .parent = &panel,
                                           .width = 2.3f});
        // Done after the label is made, because the label is handed over as the button's
        // companion.
        if (a.enlace) {
            auto& mayores = boton.AddComponent<BotonMayores>();
            mayores.Entrada = a.entrada;
            mayores.Enlace = a.enlace;
            mayores.Acompanantes = {&texto};
        }
        if (i == 0) {  // the sound switch shows its state
            // The picture from the table is the sound-on one, the same that BuildMenuScene stores
            // in AudioOn beside AudioOff, so the renderer starts on one of the menu's two
            // pictures.
            menu._spriteAudio = boton.GetComponent<SpriteRenderer>();
            menu._textoAudio = texto.GetComponent<TextMesh>();
        }
    }
    // Has an entry of its own, unlike the language panel, whose back key repeats the entry of the
    // button that opened it.
    BotonMenu(e,
              {.name = "CerrarConfig",
               .picture = "button_back",
               .position = {4.4f, 2.45f},
               .scale = 0.95f,
               .order = 24,
               .parent = &panel},
              "atras-config");
}

// Built like the settings panel, as a child of its button, but driven by a state that is set
// rather than by a trigger that toggles.
void PanelIdiomas(Engine& e, GameObject& pantalla) {
    // Language, top right: the button shows the flag of the language in use.
    GameObject& idioma = BotonMenu(e,
                                   {.name = "BotonIdioma",
                                    .picture = "flag_es",
                                    .position = {6.6f, 3.5f},
                                    .parent = &pantalla,
                                    .box = {1.75f, 1.3f},
                                    .edge = Edge::Right,
                                    .edgeDistance = 1.4f},
                                   "idioma");
    // Mostrando says whether the panel should be open. Setting it twice to the same value changes
    // nothing, so here a repeated request cannot flip the panel the wrong way.
    auto c = std::make_shared<AnimatorController>();
    ClipsEmergente(*c, "PanelIdiomas", "Oculto", "Abierto", "Cerrado");
    c->OnBool("Oculto", "Mostrando", true, "Abierto");
    c->OnBool("Cerrado", "Mostrando", true, "Abierto");
    c->OnBool("Abierto", "Mostrando", false, "Cerrado");
    kit::Animate(idioma, {.controller = c});

    // The panel pops open from its own scale; the frame inside it shrinks on screens narrower than it.
    GameObject& panel = kit::Empty(
        e, {.name = "PanelIdiomas", .position = {-6.6f, -3.9f}, .scale = 0, .parent = &idioma, .centreOn = &pantalla});
    // The clips write the scale of PanelIdiomas on every opening and closing, so a fit to the
    // screen's width on that same object would be overwritten. The frame takes the fit instead,
    // and whatever belongs to the panel has to hang on the frame to shrink with it.
    GameObject& marco = kit::Empty(e, {.name = "MarcoIdiomas", .parent = &panel, .fitWidth = 14.4f});
    kit::Sprite(
        e, {.name = "FondoIdiomas", .picture = "menu_panel_languages", .layer = "UI", .order = 20, .parent = &marco});
    kit::Label(e, {.name = "TituloIdiomas",
                   .key = TextosJuego::Idioma,
                   .position = {0, 2.7f},
                   .layer = "UI",
                   .order = 23,
                   .parent = &marco,
                   .color = kBlanco,
                   .outlineWidth = 0.05f,
                   .width = 10.f});  // the header, clear of the back key
    // Sends the same entry as the flag button, so the handler of "idioma" has to serve both
    // opening and closing.
    BotonMenu(e,
              {.name = "CerrarIdiomas",
               .picture = "button_back",
               .position = {6.2f, 2.65f},
               .scale = 0.95f,
               .order = 24,
               .parent = &marco},
              "idioma");
    // Fourteen flags in two rows of seven, each with the language's own name under it.
    const kit::Grid banderas{.columns = 7, .origin = {-5.7f, 0.95f}, .step = {1.9f, -2.5f}};
    for (int i = 0; i < static_cast<int>(std::size(kIdiomas)); ++i) {
        const Idioma& id = kIdiomas[i];
        // Columns run from -5.7 to -5.7 + 6 * 1.9 = 5.7, so the rows are centred. Index 7 starts
        // the second row at {-5.7, -1.55}, and the last language, index 13, ends it at {5.7,
        // -1.55}.
        const Vec3 lugar = kit::Cell(banderas, i);
        // The touch box covers flag and name together: 1.9 high and moved down by 0.3, it reaches
        // from 0.65 above the flag's centre to 1.25 below it, past the name at -0.9. At 1.8 wide
        // it stays inside the 1.9 step, so neighbouring flags do not share a touch.
        kit::Button<BotonIdioma>(e, {.name = std::string("Bandera_") + id.codigo,
                                     .picture = std::string("flag_") + id.codigo,
                                     .position = lugar,
                                     .order = 22,
                                     .parent = &marco,
                                     .box = {1.8f, 1.9f},
                                     .touchOffset = {0, -0.3f}})
            .Idioma = id.codigo;
        // Plain text and not a string-table key: the name stays in its own language whatever the
        // game is set to, so a child or parent can find it from any other.
        kit::Label(e, {.name = std::string("NombreIdioma_") + id.codigo,
                       .text = id.nombre,
                       .position = lugar + Vec3{0, -0.9f, 0},
                       .size = 0.3f,
                       .layer = "UI",
                       .order = 23,
                       .parent = &marco,
                       .width = 1.75f,  // under its flag, apart from its neighbours
                       .font = id.asia ? "asia" : ""});
    }
}

// Lays out the screen from back to front and finishes with the two panels. The names
// PantallaPrincipal and BotonPlay are spelled out in a clip of AnimadorMenu and have to match
// there.
void PantallaPrincipal(Engine& e, GameObject& raiz, MenuManager& menu) {
    GameObject& pantalla = kit::Empty(e, {.name = "PantallaPrincipal", .position = {kPrincipal, 0}, .parent = &raiz});

    // Sky strips are widened by repeating them, not by stretching one strip over the screen.
    kit::Sprite(e, {.name = "CieloPrincipal",
                    .picture = "stage_prado_sky",
                    .position = {0, kCieloY, 5},
                    .scale = {30, kCieloAlto},
                    .layer = "Fondo",
                    .parent = &pantalla,
                    .repeat = true});
    struct Decorado {
        const char* nombre;
        const char* dibujo;
        Vec3 posicion;
        float escala;
        const char* capa;
        int orden;
    };
    // The ground takes order 2 in Fondo, as the stage grounds do, where the clouds have 1 and the
    // sky lies behind both.
    const Decorado decorados[] = {
        {"SueloPrincipal", "menu_main_ground", {0, -1.5f, 3}, 1.f, "Fondo", 2},
        {"Titulo", "menu_title", {0.2f, 2.75f}, 1.05f, "Default", 0},
    };
    for (const Decorado& d : decorados)
        kit::Sprite(e, {.name = d.nombre,
                        .picture = d.dibujo,
                        .position = d.posicion,
                        .scale = d.escala,
                        .layer = d.capa,
                        .order = d.orden,
                        .parent = &pantalla});

    // Tiko, the critters and the drifting clouds: MenuProps.

    // The play button breathes to invite a tap.
    GameObject& play =
        BotonMenu(e, {.name = "BotonPlay", .position = {3.0f, -0.5f}, .parent = &pantalla, .radius = 1.15f}, "Play");
    // The picture is a child of the button because two animations scale the play button at the
    // same time. The MenuPrincipal clip pops BotonPlay in, while Latido makes this picture
    // breathe; on one object they would write the same property.
    GameObject& dibujoPlay = kit::Sprite(
        e,
        {.name = "DibujoPlay", .picture = "button_play", .scale = 1.65f, .layer = "UI", .order = 5, .parent = &play});
    // The clip sets the scale outright, so 1.65 has to agree with the scale given to the picture
    // above. The beat swells it to 1.78, about 8 percent.
    Bucle(dibujoPlay, "Latido", 1.6f,
          {{0, P::ScaleXY, 1.65f}, {0.8f, P::ScaleXY, 1.78f}, {1.6f, P::ScaleXY, 1.65f, kit::Linear}});

    // The level button, with one, two or three stars for the level.
    GameObject& nivel = BotonMenu(e,
                                  {.name = "BotonNivel",
                                   .picture = "menu_level_button",
                                   .position = {3.0f, -3.0f},
                                   .scale = 1.05f,
                                   .parent = &pantalla,
                                   .box = {4.f, 1.4f}},
                                  "cambiarNivel");
    // Kept by the menu so that it can reach the level button after the scene is built. The label
    // and the stars are children of the button and go wherever it goes.
    menu.BotonNivel = &nivel;
    // Starts with the basic level's name; a string-table key rather than fixed text, so it can
    // follow the language.
    kit::Label(e, {.name = "IndicadorNivel",
                   .key = TextosJuego::Basico,
                   .position = {0.2f, 0.02f},
                   .size = 0.4f,
                   .layer = "UI",
                   .order = 8,
                   .parent = &nivel,
                   .width = 2.9f});
    struct Estrellas {
        const char* estrellas;
        const char* etiqueta;  // the level's tag: only the current level's stars show
    };
    // Tags, from the easiest level to the hardest. They are plain strings, so a changed spelling
    // here is not caught by the compiler.
    const Estrellas niveles[] = {
        {"★", "ElementosBasicos"}, {"★★", "ElementosIntermedios"}, {"★★★", "ElementosDificiles"}};
    // The three labels lie on the same spot, so showing more than one at a time would draw the
    // stars over each other.
    for (int i = 0; i < 3; ++i)
        kit::Label(e, {.name = "EstrellasNivel" + std::to_string(i),
                       .text = niveles[i].estrellas,
                       .position = {0.35f, 0.9f},
                       .size = 0.5f,
                       .layer = "UI",
                       .order = 8,
                       .parent = &nivel,
                       .color = kOro,
                       .outlineWidth = 0.04f,
                       .tag = niveles[i].etiqueta});

    PanelAjustes(e, pantalla, menu);
    PanelIdiomas(e, pantalla);
}

// ------------------------------------------------------------------ the age keypad

void PantallaEdad(Engine& e, GameObject& raiz, MenuManager& menu) {
    // The whole screen shrinks on screens narrower than its panel; its content pops in and out.
    GameObject& pantalla = kit::Empty(
        e, {.name = "PantallaSeleccionaEdad", .position = {kPrincipal, 0}, .parent = &raiz, .fitWidth = 13.f});
    // The animator stands on the screen object and moves only its child ContenidoEdad. The
    // screen's own scale is left to the fit to the width, and the content's scale to the clips.
    auto c = std::make_shared<AnimatorController>();
    ClipsEmergente(*c, "ContenidoEdad", "Oculta", "Aparecer", "Ocultar");
    // A trigger for each direction, where the settings panel has a single one: the sender says
    // what it wants and needs no knowledge of the present state.
    c->OnTrigger("AparecerPantallaEdad", "Aparecer").OnTrigger("OcultarPantallaEdad", "Ocultar");
    kit::Animate(pantalla, {.controller = c});

    // Everything on the keypad hangs on this object, so one switch and one scale hide or show it
    // all. It starts at scale 0, as the panels do.
    GameObject& k = kit::Empty(e, {.name = "ContenidoEdad", .position = {0, -0.2f}, .scale = 0, .parent = &pantalla});
    kit::Sprite(e, {.name = "FondoEdad", .picture = "menu_panel_age", .layer = "UI", .order = 30, .parent = &k});
    kit::Label(e, {.name = "TituloEdad",
                   .key = TextosJuego::CuantosAnos,
                   .position = {0, 3.45f},
                   .size = 0.62f,
                   .layer = "UI",
                   .order = 33,
                   .parent = &k,
                   .color = kBlanco,
                   .outlineWidth = 0.05f,
                   .width = 9.4f});  // the header, clear of the back key

    // The display, the cursor and the play key on the left.
    const Vec3 pantallaNumero{-3.3f, 1.2f};
    // Display, number and cursor share one position. The display has order 32 and the other two
    // 34, so they are drawn on top of it.
    kit::Sprite(e, {.name = "PantallaNumero",
                    .picture = "menu_display",
                    .position = pantallaNumero,
                    .layer = "UI",
                    .order = 32,
                    .parent = &k});
    // Starts without text or key: the digits are put in while the child types.
    kit::Label(e, {.name = "TextoNumeroAnos",
                   .position = pantallaNumero,
                   .size = 1.5f,
                   .layer = "UI",
                   .order = 34,
                   .parent = &k});
    GameObject& cursor = kit::Sprite(e, {.name = "IndicadorParpadeante",
                                         .picture = "menu_cursor",
                                         .position = pantallaNumero,
                                         .layer = "UI",
                                         .order = 34,
                                         .parent = &k});
    // Fades to 0.15 and not to nothing, so the place of the cursor can still be seen in the dim
    // half of the blink.
    Bucle(cursor, "Parpadeo", 1.f, {{0, P::ColorA, 1}, {0.5f, P::ColorA, 0.15f}, {1.f, P::ColorA, 1, kit::Linear}});

    // Starts switched off in two places: this object takes no touches, and the picture below it, a
    // separate object, is not visible. Whoever enables the key has to change both, or it would be
    // seen but dead, or tappable but unseen.
    GameObject& playEdad = BotonMenu(
        e, {.name = "BotonPlayEdad", .position = {-3.3f, -1.15f}, .parent = &k, .radius = 0.85f, .touchEnabled = false},
        "PlayEdad");
    kit::Sprite(e, {.name = "BotonPlayEdadSprite",
                    .picture = "button_play",
                    .scale = 1.25f,
                    .layer = "UI",
                    .order = 34,
                    .parent = &playEdad,
                    .visible = false});

    // The three levels with the ages they are for; the chosen one is marked as the screen closes. Each
    // name has its marker's width, less its rounded ends: a longer language is drawn smaller there.
    constexpr float kAnchoNivel = 1.95f;
    // marca holds the address of a field in MenuManager, so the loop can create the marker and
    // store it in the right field without a case for each level.
    struct Nivel {
        const char* clave;
        const char* edades;
        float x;
        GameObject** marca;
        const char* nombreMarca;
    };
    // The columns are 2.25 apart, from -5.05 to -0.55, which leaves 0.3 between names at their
    // full width of 1.95.
    const Nivel niveles[] = {
        {TextosJuego::Basico, "3-5", -5.05f, &menu.SeleccionadoBasico, "SeleccionadoBasico"},
        {TextosJuego::Intermedio, "6-7", -2.8f, &menu.SeleccionadoIntermedio, "SeleccionadoIntermedio"},
        {TextosJuego::Dificil, "8+", -0.55f, &menu.SeleccionadoDificil, "SeleccionadoDificil"},
    };
    // The markers are created inactive, so no level looks chosen when the screen first appears.
    for (const Nivel& n : niveles) {
        *n.marca = &kit::Sprite(e, {.name = n.nombreMarca,
                                    .picture = "menu_level_marker",
                                    .position = {n.x, -3.05f},
                                    .scale = 0.74f,
                                    .layer = "UI",
                                    .order = 32,
                                    .parent = &k,
                                    .active = false});
        // A child of the panel's content and not of the marker: as a child it would vanish with
        // the inactive marker, and the level names have to be readable all the time.
        kit::Label(e, {.name = std::string("Etiqueta") + n.nombreMarca,
                       .key = n.clave,
                       .position = {n.x, -3.05f},
                       .size = 0.34f,
                       .layer = "UI",
                       .order = 34,
                       .parent = &k,
                       .width = kAnchoNivel});
        kit::Label(e, {.name = std::string("Edades") + n.nombreMarca,
                       .text = n.edades,
                       .position = {n.x, -2.45f},
                       .size = 0.3f,
                       .layer = "UI",
                       .order = 34,
                       .parent = &k,
                       .color = kGris});
    }

    // The keypad on the right: 1 to 9, then clear and 0.
    const kit::Grid teclado{.columns = 3, .origin = {1.75f, 2.05f}, .step = {1.45f, -1.45f}};
    // Digits 1 to 9 fill cells 0 to 8, and 0 goes to cell 10, under the 8. The 5, for example, is
    // in cell 4, second column and second row: {1.75 + 1.45, 2.05 - 1.45} = {3.2, 0.6}.
    for (int d = 0; d <= 9; ++d) {
        // Each key sends its digit as the end of the entry, "Edad0" to "Edad9". The touch box of
        // 1.3 on a step of 1.45 leaves a gap of 0.15, so a finger cannot press two keys at one
        // point.
        GameObject& tecla = BotonMenu(e,
                                      {.name = "Tecla" + std::to_string(d),
                                       .picture = "menu_key",
                                       .position = kit::Cell(teclado, d == 0 ? 10 : d - 1),
                                       .order = 32,
                                       .parent = &k,
                                       .box = {1.3f, 1.3f}},
                                      "Edad" + std::to_string(d));
        kit::Label(e, {.name = "Digito" + std::to_string(d),
                       .text = std::to_string(d),
                       .position = {0, 0.04f},
                       .size = 0.85f,
                       .layer = "UI",
                       .order = 34,
                       .parent = &tecla});
    }
    // Cell 9 is the start of the last row, left of the 0; cell 11 on its right stays empty.
    BotonMenu(e,
              {.name = "TeclaBorrar",
               .picture = "menu_key_clear",
               .position = kit::Cell(teclado, 9),
               .order = 32,
               .parent = &k,
               .box = {1.3f, 1.3f}},
              "EdadBorrar");

    // The back key, for a visit from the level button only.
    BotonMenu(e,
              {.name = "BotonAtrasEdad",
               .picture = "button_back",
               .position = {-5.6f, 3.45f},
               .scale = 0.95f,
               .order = 35,
               .parent = &k,
               .touchEnabled = false,
               .visible = false},
              "AtrasEdad");
}

// ------------------------------------------------------------------ the stages

// A game button pulses with its halo while it is the next game to play.
ControllerPtr ControladorBotonJuego() {
    // Halo and Dibujo in the clips are the names of children that Escenarios gives to each game
    // button. The clips scale those children and not the button, so the padlock does not pulse
    // along.
    auto c = std::make_shared<AnimatorController>();
    c->State("Quieto", kit::Clip({.name = "Quieto", .length = 0.1f, .keys = {{0, "Dibujo", P::ScaleXY, 1}}}))
        .State("Elegido", kit::Clip({.name = "Elegido",
                                     .length = 1.4f,
                                     .loop = true,
                                     .keys =
                                         {
                                             {0, "Halo", P::Active, 1, Hold},
                                             {0, "Halo", P::ScaleXY, 0.9f, Smooth},
                                             {0.7f, "Halo", P::ScaleXY, 1.08f, Smooth},
                                             {1.4f, "Halo", P::ScaleXY, 0.9f},
                                             {0, "Dibujo", P::ScaleXY, 1, Smooth},
                                             {0.7f, "Dibujo", P::ScaleXY, 1.08f, Smooth},
                                             {1.4f, "Dibujo", P::ScaleXY, 1},
                                         }}))
        .OnTrigger("Elegido", "Elegido");
    return c;
}

// Builds the stages side by side, 24 units apart, and then the one arrow they share. Positions
// inside a stage are counted from its right edge, so they are negative and -8 is the middle of the
// view. Stage 2 stands at 28 + 48 = 76, and its view is centred on 68.
void Escenarios(Engine& e, GameObject& raiz) {
    GameObject& grupo = kit::Empty(e, {.name = "Escenarios", .parent = &raiz});
    // One controller serves all fifteen buttons; each button gets its own animator below.
    const ControllerPtr botonJuego = ControladorBotonJuego();
    for (int s = 0; s < static_cast<int>(std::size(kEscenarios)); ++s) {
        const Escenario& esc = kEscenarios[s];
        // Drawn for a 16-unit view: the stage object stands at the view's right edge, its view centre 8 to
        // its left. What spreads with the screen's width carries StageAlignment; sky and ground widen too.
        GameObject& stage = kit::Empty(e, {.name = "Stage" + std::to_string(s),
                                           .position = {28.f + 24.f * static_cast<float>(s), 0},
                                           .parent = &grupo});
        // The component learns its stage from this number, the same s that names the object and
        // selects its games.
        stage.AddComponent<StageManager>().stageNumber = s;
        // Both helpers return the object they were given, so they can be wrapped around the call
        // that creates a sprite and around each other.
        auto alinear = [](GameObject& o) -> GameObject& {
            o.AddComponent<StageAlignment>();
            return o;
        };
        auto ensanchar = [](GameObject& o) -> GameObject& {
            o.AddComponent<AjusteAnchoEscenario>();
            return o;
        };
        const std::string nombre = esc.nombre;
        // Aligned and widened, because the sky has to fill the view at every screen width. Its
        // sideways scale is the width the stages are drawn for, and the picture repeats across it
        // instead of being stretched.
        ensanchar(alinear(kit::Sprite(e, {.name = "Cielo",
                                          .picture = "stage_" + nombre + "_sky",
                                          .position = {-8, kCieloY, 5},
                                          .scale = {AjusteAnchoEscenario::kAnchoDibujado, kCieloAlto},
                                          .layer = "Fondo",
                                          .parent = &stage,
                                          .repeat = true})));
        if (esc.nubes) {
            // The clouds are aligned but not widened: they are single pictures, and a wider screen
            // should move them apart, not pull them out of shape. Order 1 puts them over the sky
            // and behind the ground.
            alinear(kit::Sprite(e, {.name = "Nube1",
                                    .picture = "menu_cloud",
                                    .position = {-13.2f, 2.2f, 4},
                                    .scale = 0.9f,
                                    .layer = "Fondo",
                                    .order = 1,
                                    .parent = &stage}));
            alinear(kit::Sprite(e, {.name = "Nube2",
                                    .picture = "menu_cloud",
                                    .position = {-3.0f, 1.9f, 4},
                                    .scale = 0.7f,
                                    .layer = "Fondo",
                                    .order = 1,
                                    .parent = &stage}));
        } else {
            // The stars take the depth and order of the clouds, but as a strip across the whole
            // view they are widened like the sky.
            ensanchar(alinear(kit::Sprite(e, {.name = "Estrellas",
                                              .picture = "stage_noche_stars",
                                              .position = {-8, 2.3f, 4},
                                              .layer = "Fondo",
                                              .order = 1,
                                              .parent = &stage})));
        }
        // Drawn last of the background, with order 2, so it covers the lower ends of the sky and
        // of whatever stands in front of it.
        ensanchar(alinear(kit::Sprite(e, {.name = "Suelo",
                                          .picture = "stage_" + nombre + "_ground",
                                          .position = {-8, -1.5f, 3},
                                          .layer = "Fondo",
                                          .order = 2,
                                          .parent = &stage})));

        // The stage's three games, 4.5 apart around its centre.
        for (const JuegoEscenario& j : kJuegosMenu) {
            // The whole table is read once per stage, so its rows need not be grouped by stage;
            // only escenario and orden decide where a game lands.
            if (j.escenario != s) continue;
            const std::string n = std::to_string(j.orden);
            // The place in the row is orden - 3 * s, which needs the numbers to run on through the
            // stages with exactly three games in each. On stage 2, orden 7 gives 7 - 6 = 1 and x =
            // -12.5 + 4.5 = -8, the middle; 6 and 8 land at -12.5 and -3.5. A fourth game on a
            // stage would push later games out of their places.
            GameObject& boton =
                alinear(kit::ButtonObject(e, {.name = "BotonJuego" + n,
                                              .position = {-12.5f + 4.5f * static_cast<float>(j.orden - 3 * s), -0.7f},
                                              .parent = &stage,
                                              .radius = 1.2f}));
            Boton& b = boton.AddComponent<Boton>();
            b.Immediate = false;  // a drag that starts on a game is a drag of the world, not a tap
            b.Entrada = j.entrada;
            b.Escenario = s;
            b.Tematica = j.tematica;
            // Counts through the whole menu from 0 to 14 and does not start again on each stage.
            b.activationOrder = j.orden;
            // Starts inactive; the Elegido clip switches it on. Without an order of its own it
            // lies behind the picture at 1 and the padlock at 3.
            kit::Sprite(e,
                        {.name = "Halo", .picture = "menu_halo", .layer = "Juego", .parent = &boton, .active = false});
            kit::Sprite(e, {.name = "Dibujo", .picture = j.dibujo, .layer = "Juego", .order = 1, .parent = &boton});
            // Every game is built with its padlock showing, and the button keeps the pointer so
            // that the lock can be changed later.
            b.candado = &kit::Sprite(e, {.name = "Candado" + n,
                                         .picture = "padlock",
                                         .position = {0.8f, -0.75f},
                                         .scale = 0.95f,
                                         .layer = "Juego",
                                         .order = 3,
                                         .parent = &boton});
            kit::Animate(boton, {.controller = botonJuego});
        }
    }

    // The arrows over the next game, hidden until they are needed.
    GameObject& indicador = kit::Empty(e, {.name = "IndicadorUltimoJuego", .position = {0, -30}, .parent = &raiz});
    // The indicator waits at y = -30, far below the view, with its arrow invisible and its
    // animation disabled. All three have to be undone before it can be seen bouncing over a game.
    indicador.AddComponent<IndicadorUltimoJuego>();
    kit::Sprite(e, {.name = "FlechaUltimoJuego",
                    .picture = "menu_arrow_down",
                    .position = {0, 1.9f},
                    .layer = "Juego",
                    .order = 10,
                    .parent = &indicador,
                    .visible = false});
    // Only the arrow's height inside its parent is animated, from 1.9 to 2.35 and back. The parent
    // can therefore be placed over any game without disturbing the bounce, which would otherwise
    // pull it back to a fixed height.
    kit::Animate(indicador, {.clip = kit::Clip({.name = "Bote",
                                                .length = 0.9f,
                                                .loop = true,
                                                .keys =
                                                    {
                                                        {0, "FlechaUltimoJuego", P::PositionY, 1.9f, Smooth},
                                                        {0.45f, "FlechaUltimoJuego", P::PositionY, 2.35f, Smooth},
                                                        {0.9f, "FlechaUltimoJuego", P::PositionY, 1.9f},
                                                    }}),
                             .enabled = false});
}

// ------------------------------------------------------------------ the controls of the stages

// The stage controls, on the camera: home, the arrows and the album at the left and right edges.
struct Control {
    // One row per button. posicion and distancia describe the same place in two ways and have to
    // agree.
    const char* nombre;
    const char* entrada;
    const char* dibujo;
    Edge borde;
    Vec3 posicion;    // at 16:9
    float distancia;  // from its edge
    float radio;
    bool inmediato;  // false: acts on the release, after the camera's own snap of that touch
};
// The view is 16 units wide at 16:9, so each edge is 8 from the centre: an arrow at 7.25 is 8 -
// 7.25 = 0.75 from its edge, and the home button at -7 is 1 from its own. Moving a button means
// changing both numbers.
constexpr Control kControles[] = {
    {"BotonAtras", "atras", "button_home", Edge::Left, {-7.0f, 3.55f}, 1.0f, 0.7f, true},
    // The arrows keep close to their edges, clear of the games on a 4:3 screen.
    {"FlechaIzquierda", "flecha-izquierda", "button_arrow_left", Edge::Left, {-7.25f, -0.6f}, 0.75f, 0.65f, false},
    {"FlechaDerecha", "flecha-derecha", "button_arrow_right", Edge::Right, {7.25f, -0.6f}, 0.75f, 0.65f, false},
};

// Hangs the controls on the camera and fills the stage indicator with its title and lights.
void ControlesEscenarios(Engine& e, GameObject& camara, MenuManager& menu) {
    // A child of the camera, so the controls stay put on the screen while the world slides past.
    // The clips reach it as "Main Camera/HUDStages", so its name is fixed; the MenuPrincipal clip
    // switches the whole group off through it.
    GameObject& hud = kit::Empty(e, {.name = "HUDStages", .position = {0, 0, 10}, .parent = &camara});
    menu.HUDStages = &hud;
    for (const Control& c : kControles)
        BotonMenu(e,
                  {.name = c.nombre,
                   .picture = c.dibujo,
                   .position = c.posicion,
                   .parent = &hud,
                   .radius = c.radio,
                   .edge = c.borde,
                   .edgeDistance = c.distancia},
                  c.entrada, c.inmediato);
    // The album, bottom left: the child comes back to the stage it was opened from.
    kit::Button<BotonAbrirColeccion>(e, {.name = "BotonColeccion",
                                         .picture = "button_album",
                                         .position = {-7.0f, -3.55f},
                                         .parent = &hud,
                                         .edge = Edge::Left,
                                         .edgeDistance = 1.0f});

    // Stage title and lights; the plate shrinks on narrow screens to keep clear of the star counter.
    GameObject& indicador =
        kit::Empty(e, {.name = "IndicadorEscena", .position = {0, 3.45f}, .parent = &hud, .fitWidth = 15.5f});
    IndicadorEscena& ie = indicador.AddComponent<IndicadorEscena>();
    // The outer object is scaled to fit the width, so a second one inside holds the plate, title
    // and lights. The component can move or scale this pivot without losing the fit.
    GameObject& pivote = kit::Empty(e, {.name = "PivoteEscena", .parent = &indicador});
    ie.pivoteElementos = &pivote;
    kit::Sprite(e, {.name = "PlacaEscena",
                    .picture = "menu_title_plate",
                    .position = {0, 0.15f},
                    .scale = 1.1f,
                    .layer = "UI",
                    .order = 3,
                    .parent = &pivote});
    // The component keeps the label's Localizator and not its text, because the title is changed
    // by string-table key. The label starts with the key of stage 0.
    ie.stageTitle = kit::Label(e, {.name = "TituloEscenario",
                                   .key = kEscenarios[0].titulo,
                                   .position = {0, 0.17f},
                                   .size = 0.44f,
                                   .layer = "UI",
                                   .order = 6,
                                   .parent = &pivote,
                                   .width = 5.6f})  // the plate, less its rounded ends
                        .GetComponent<Localizator>();
    // Centred under the title: five lights 0.6 apart run from -1.2 to 1.2.
    const kit::Grid luces{.columns = 5, .origin = {-1.2f, -0.75f}, .step = {0.6f, 0}};
    for (int i = 0; i < static_cast<int>(std::size(kEscenarios)); ++i) {
        // The unlit picture stays in place at order 4 with the lit one exactly over it at 5.
        // Hiding the upper one is enough to turn a light off, and only the lit ones are handed to
        // the component.
        kit::Sprite(e, {.name = "LuzApagada" + std::to_string(i),
                        .picture = "menu_light_off",
                        .position = kit::Cell(luces, i),
                        .layer = "UI",
                        .order = 4,
                        .parent = &pivote});
        GameObject& luz = kit::Sprite(e, {.name = "Luz" + std::to_string(i),
                                          .picture = "menu_light_on",
                                          .position = kit::Cell(luces, i),
                                          .layer = "UI",
                                          .order = 5,
                                          .parent = &pivote});
        // The two lists grow together, so an index means the same stage in both; add to them only
        // as a pair.
        ie.luces.push_back(luz.GetComponent<SpriteRenderer>());
        ie.stageNames.push_back(kEscenarios[i].titulo);
    }
    menu.indicadorEscena = &ie;

    // The star counter, top right.
    BuildStarCounter(e, {.position = {6.1f, 3.55f}, .parent = &hud, .edge = Edge::Right, .edgeDistance = 1.9f});
}

// Hangs the clouds on the camera, so they cover the view wherever it stands, even while the camera
// is moved from one place to another beneath them.
void Transicion(Engine& e, GameObject& camara, MenuManager& menu) {
    GameObject& transicion = kit::Empty(e, {.name = "Transicion", .position = {0, 0, 10}, .parent = &camara});
    // The clouds start closed over the screen; the first animation of the menu opens them.
    GameObject& nubes = kit::Empty(e, {.name = "Nubes", .parent = &transicion});
    kit::Sprite(
        e, {.name = "Nube", .picture = "menu_transition_cloud", .scale = 2.f, .layer = "Encima", .parent = &nubes});
    // A child of the clouds, so Tiko comes and goes with them, and order 2 keeps him in front of
    // the cloud.
    GameObject& tiko = kit::Sprite(e, {.name = "TikoTransicion",
                                       .picture = "tiko_neutral",
                                       .position = {0, -0.4f},
                                       .scale = 1.3f,
                                       .layer = "Encima",
                                       .order = 2,
                                       .parent = &nubes});
    // Tiko stands still until 0.55, hops 0.3 up and is down again at 1.25. The laughing picture
    // comes in with the hop but stays until 1.7, and the rest of the 2.5 seconds is a pause.
    Bucle(tiko, "TikoParado", 2.5f,
          {{0, P::PositionY, -0.4f},
           {0.55f, P::PositionY, -0.4f},
           {0.9f, P::PositionY, -0.1f},
           {1.25f, P::PositionY, -0.4f, kit::Linear}},
          {{0, "", "tiko_neutral"}, {0.55f, "", "tiko_laugh"}, {1.7f, "", "tiko_neutral"}});
    menu._tikoTransicion = &tiko;
}

// The menu's own animations: the clouds part and close over the changes of screen, and the stars are
// handed over once the clouds are open.
std::shared_ptr<AnimatorController> AnimadorMenu() {
    // Paths start below the root object that carries this animator. Each part has to match the
    // name of an object built elsewhere in the scene, so renaming or moving Transicion, Nubes or
    // HUDStages means changing these strings too.
    const std::string nubes = "Main Camera/Transicion/Nubes";
    const std::string hud = "Main Camera/HUDStages";
    // Distance at which the clouds are clear of the view. They come in from +26 and leave towards
    // -26, so a closing and the opening after it read as one sweep to the left.
    constexpr float kFuera = 26.f;

    // The calls in the clips name methods as strings, and their times are tied to the clouds. In
    // CambiarEscenario the clouds cover the view from 0.55 to 0.8, and ColocarCamara falls at
    // 0.62, so the jump is not seen. In VolverDePuzzle the camera is placed at 0, still covered,
    // the stars are handed over at 0.85, just after the clouds are gone at 0.8, and the last call
    // at 2.5 leaves them 1.65 seconds. Move a cloud key and its calls have to move with it.
    auto c = std::make_shared<AnimatorController>();
    // Has no keys, so the clouds stay closed as they were built until the first trigger arrives.
    // MenuPrincipal and VolverDePuzzle begin with the clouds at 0 for the same reason: they take
    // over from a covered screen.
    c->State("Inicio", kit::Clip({.name = "Inicio", .length = 0.1f}))
        // The clouds part over the main screen; the stage controls stay away.
        .State("MenuPrincipal", kit::Clip({.name = "MenuPrincipal",
                                           .length = 1.f,
                                           .keys =
                                               {
                                                   {0, nubes, P::PositionX, 0, Smooth},
                                                   {0.15f, nubes, P::PositionX, 0, Smooth},
                                                   {0.75f, nubes, P::PositionX, -kFuera},
                                                   {0, hud, P::Active, 0, Hold},
                                                   {0, "PantallaPrincipal/BotonPlay", P::ScaleXY, 0.3f, Smooth},
                                                   {0.55f, "PantallaPrincipal/BotonPlay", P::ScaleXY, 0.3f, Smooth},
                                                   {0.8f, "PantallaPrincipal/BotonPlay", P::ScaleXY, 1.1f, Smooth},
                                                   {1.f, "PantallaPrincipal/BotonPlay", P::ScaleXY, 1},
                                               }}))
        // Back from a game: the camera is put on its stage under the clouds, they part, the stars fly in
        // and are counted, and then the menu shows what this return brings (a sticker, a hint, a game).
        .State("VolverDePuzzle",
               kit::Clip(
                   {.name = "VolverDePuzzle",
                    .length = 2.6f,
                    .keys =
                        {
                            {0, nubes, P::PositionX, 0, Smooth},
                            {0.2f, nubes, P::PositionX, 0, Smooth},
                            {0.8f, nubes, P::PositionX, -kFuera},
                        },
                    .calls = {{0.f, "ColocarCamara"}, {0.85f, "EntregarEstrellas"}, {2.5f, "ComprobarDesbloqueos"}}}))
        // Between the main screen and the stages: the clouds close, the world changes, they open again.
        .State("CambiarEscenario", kit::Clip({.name = "CambiarEscenario",
                                              .length = 1.4f,
                                              .keys =
                                                  {
                                                      {0, nubes, P::PositionX, kFuera, Smooth},
                                                      {0.55f, nubes, P::PositionX, 0, Hold},
                                                      {0.8f, nubes, P::PositionX, 0, Smooth},
                                                      {1.4f, nubes, P::PositionX, -kFuera},
                                                  },
                                              .calls = {{0.3f, "AdelantarRisaTiko"}, {0.62f, "ColocarCamara"}}}))
        // Leaving for another scene: the clouds close and stay.
        .State("IrAEscena", kit::Clip({.name = "IrAEscena",
                                       .length = 0.8f,
                                       .keys =
                                           {
                                               {0, nubes, P::PositionX, kFuera, Smooth},
                                               {0.65f, nubes, P::PositionX, 0},
                                           },
                                       .calls = {{0.f, "AdelantarRisaTiko"}}}))
        .Default("Inicio");
    // Each trigger has the name of the state it starts, so one string in the caller selects both.
    for (const char* t : {"MenuPrincipal", "VolverDePuzzle", "CambiarEscenario", "IrAEscena"}) c->OnTrigger(t, t);
    return c;
}

}  // namespace

// Order matters here. The root and the camera come first because the other parts hang on them, and
// the menu is passed along so that each builder can fill in its pointers.
void BuildMenuScene(Engine& e) {
    // The scene can be built more than once on the same engine, so the font is registered only if
    // it is not there yet. It has to be done before the language panel, whose labels ask for it by
    // name.
    if (!e.assets().GetFont("asia")) e.assets().RegisterFont({"asia", "Noto Sans CJK SC", true});

    GameObject& raiz = kit::Empty(e, {.name = "MenuManager"});
    MenuManager& menu = raiz.AddComponent<MenuManager>();
    // Attached before the camera and the screens exist; its clips name objects that are built
    // further down.
    kit::Animate(raiz, {.controller = AnimadorMenu()});
    menu.AudioOn = e.assets().GetSprite("button_sound_on");
    menu.AudioOff = e.assets().GetSprite("button_sound_off");
    // Pairs each code with its flag, so the picture for the language in use can be found by code.
    for (const Idioma& id : kIdiomas)
        menu.Banderas.push_back({id.codigo, e.assets().GetSprite(std::string("flag_") + id.codigo)});

    // A child of the root, which is why the clips' paths to the clouds and the stage controls
    // begin with the camera's name.
    GameObject& camara = kit::Camera(e, {.x = kPrincipal, .parent = &raiz});
    TouchCamera& tc = camara.AddComponent<TouchCamera>();
    tc.maxSpeed = 30.f;  // the world keeps up with a child's finger
    tc.autoSpeed = 20.f;
    camara.AddComponent<Zoom>();
    camara.AddComponent<Parallax>();
    // Created after the camera, so its buttons act after the camera's drag step in each frame: a button
    // that glides the camera on release (an arrow, a locked game) wins over the snap of that release.
    kit::Empty(e, {.name = "InputManager"}).AddComponent<InputManager>();

    // The screens and stages come before the props: BuildMenuProps receives only the engine, so
    // what it adds to has to be standing when it runs, and it stays the last call.
    PantallaPrincipal(e, raiz, menu);
    PantallaEdad(e, raiz, menu);
    Escenarios(e, raiz);
    ControlesEscenarios(e, camara, menu);
    BuildMenuNotices(e, raiz, camara, menu);
    Transicion(e, camara, menu);
    BuildMenuProps(e);
}

}  // namespace tiko
