/*
 * Builds the sticker album screen: a book whose sheets are filled from the sticker table, with its
 * arrows, way back, star counter, confetti and grown-ups' gate. BuildColeccionScene takes the
 * names from GameManager, asks AlbumLayout for the number of sheets, makes them with Hoja, then
 * hangs a Hueco on the right sheet for each name and RinconMayores on the last one. Sheets must
 * exist before anything is placed on them, because stickers reach theirs by its index in the
 * album's list. Movement comes from one controller on the manager, for the opening and the exit
 * fade, and one on each sticker's place. Their clips find objects by name path, so object names
 * and clip paths have to change together.
 */
#include "scenes/ColeccionScene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/GameManager.h"
#include "core/InputManager.h"
#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/ParticleSystem.h"
#include "rewards/Album.h"
#include "rewards/Animation_Confetti.h"
#include "rewards/BotonCromoVacio.h"
#include "rewards/BotonFicha.h"
#include "rewards/ColeccionablesManager.h"
#include "rewards/Cromo.h"
#include "scenes/ParentalGatePanel.h"
#include "scenes/SceneKit.h"
#include "scenes/StarCounterKit.h"

namespace tiko {

using namespace rt;
using kit::Hold;
using kit::P;
using kit::Smooth;

namespace {

// ---- layers
constexpr const char* kPaginas = "Juego";  // the sheets; each leaf's drawing order is raised by the album
constexpr const char* kUi = "UI";

// ---- layout of a 16 x 9 view (world units). The book and its arrows shrink together on a narrower
// screen; a page is 6 x 6.8 units with the spine at the album's x = 0.
const Vec3 kPosAlbum{0, -0.55f, 0};
// Must cover both arrows with their touch circles: 6.8 + 0.82 = 7.62 each side, 15.24 in all.
// Moving the arrows out or enlarging the buttons means raising this too.
constexpr float kAnchoAlbumConFlechas = 15.4f;
constexpr float kMedioAncho = 3.f;  // a page's centre from the spine
// Top row first, so a sticker's remainder by three picks its row. Rows are 2.15 apart, a little
// more than the 2.05 touch square of an empty frame, so neighbours do not overlap.
constexpr float kFilas[AlbumLayout::kCromosPorPagina] = {2.15f, 0.f, -2.15f};
constexpr float kXHueco = 1.5f;      // the sticker's place, from the spine
constexpr float kLadoHueco = 2.05f;  // the empty frame's touch area
constexpr float kXMosaico = 3.3f;    // its game buttons, outwards
// The two game buttons are 1.68 apart and their touch circles 1.64 across, which leaves a narrow
// gap. The outer one ends at 4.98 + 0.82 = 5.8, inside the 6-unit page and short of the arrow's
// circle, which starts at 5.98.
constexpr float kXMemory = 4.98f;
constexpr float kRadioBoton = 0.82f;  // a finger wide at 4:3, where the book is shrunk to three quarters
constexpr float kTamanoCromo = 1.8f;
constexpr float kXFlecha = 6.8f;
constexpr float kTamanoCifra = 1.1f;  // the stars a sticker needs: 0.8 units tall on the narrowest screen
constexpr float kXEstrellaDesbloqueo = 3.35f;
constexpr float kXCantidadDesbloqueo = 4.75f;
const Vec3 kPosVolver{-7.f, 3.6f, 0};
const Vec3 kPosEstrellas{6.1f, 3.6f, 0};

// ---- the opening: the book slides up onto the table, the stars fly to their frame
constexpr float kAperturaLargo = 2.4f;
// A tenth of a second after the book comes to rest at 0.7.
constexpr float kEntregaEstrellas = 0.8f;
// Has to stay below kAperturaLargo, since the call belongs to the opening clip and that clip ends
// at 2.4.
constexpr float kConfeti = 2.3f;  // as the first turn ends
const Color kFondo = Color::Hex("#fdf0d8");

// A sticker's place: a sticker seen for the first time pops onto its page; an empty frame tapped
// rattles.
ControllerPtr ControladorHueco(Engine& e, float escalaCromo) {
    // Paths are relative to the place object that carries the animator, so they must match the
    // names given in Hueco.
    const std::string pegatina = "Cromo/Pegatina", marco = "CromoVacio/MarcoVacio";
    auto quieto = kit::Clip(e, {.name = "HuecoQuieto", .length = 0.1f});
    // The sticker is kept at zero size for a quarter of a second, overshoots to 1.2 times its size
    // and settles at escalaCromo, the scale Hueco gave the sprite. With another end value it would
    // stay the wrong size after the pop.
    auto nuevo = kit::Clip(e, {.name = "HuecoNuevo",
                               .length = 0.6f,
                               .keys = {{0, pegatina, P::ScaleXY, 0, Hold},
                                        {0.25f, pegatina, P::ScaleXY, 0, Smooth},
                                        {0.45f, pegatina, P::ScaleXY, escalaCromo * 1.2f, Smooth},
                                        {0.6f, pegatina, P::ScaleXY, escalaCromo}}});
    // A swing that dies away, 8, -7, 4 and then 0 degrees, so the frame ends upright.
    auto temblar = kit::Clip(e, {.name = "HuecoTemblar",
                                 .length = 0.4f,
                                 .keys = {{0, marco, P::RotationZ, 0, Smooth},
                                          {0.08f, marco, P::RotationZ, 8, Smooth},
                                          {0.2f, marco, P::RotationZ, -7, Smooth},
                                          {0.32f, marco, P::RotationZ, 4, Smooth},
                                          {0.4f, marco, P::RotationZ, 0}}});
    auto c = std::make_shared<AnimatorController>();
    c->Param("Nuevo", ParameterType::Trigger).Param("Temblar", ParameterType::Trigger);
    c->State("Quieto", quieto).State("Nuevo", nuevo).State("Temblar", temblar).Default("Quieto");
    c->OnTrigger("Nuevo", "Nuevo").OnTrigger("Temblar", "Temblar");
    c->AfterClip("Nuevo", "Quieto").AfterClip("Temblar", "Quieto");
    return c;
}

// Makes one sheet with its origin on the spine, so the paper's centre lies 3 units to one side.
// Even indices are right-hand pages and odd ones left-hand; the cover, index 0, is therefore on
// the right and returns early without page paper.
GameObject& Hoja(Engine& e, GameObject& album, int indice) {
    GameObject& hoja = kit::Empty(e, {.name = "Hoja" + std::to_string(indice), .parent = &album});
    const bool derecha = indice % 2 == 0;
    if (indice == 0) {
        kit::Sprite(e, {.name = "Tapa",
                        .picture = "album_cover",
                        .position = {kMedioAncho, 0, 0},
                        .layer = kPaginas,
                        .parent = &hoja});
        kit::Label(e, {.name = "TituloAlbum",
                       .key = "Mis cromos",
                       .position = {kMedioAncho + 0.15f, 2.2f, 0},
                       .size = 0.7f,
                       .layer = kPaginas,
                       .order = 2,
                       .parent = &hoja,
                       .width = 4.2f});
        return hoja;
    }
    kit::Sprite(e, {.name = "Papel",
                    .picture = derecha ? "album_page_right" : "album_page_left",
                    .position = {derecha ? kMedioAncho : -kMedioAncho, 0, 0},
                    .layer = kPaginas,
                    .parent = &hoja});
    return hoja;
}

// One sticker's place on a page: the sticker with its two game buttons once won, else the empty frame
// with the stars it needs. `lado` is +1 on a right-hand page, -1 on a left-hand one.
void Hueco(Engine& e, GameObject& hoja, const std::string& nombre, float y, float lado) {
    // Only this parent carries the row height; the pieces below it use heights relative to the
    // row.
    GameObject& hueco = kit::Empty(e, {.name = "Hueco_" + nombre, .position = {0, y, 0}, .parent = &hoja});
    hueco.AddComponent<Cromo>().nombre = nombre;
    // The won and the empty look are both built, as sibling groups, because nothing in this
    // function checks whether the sticker has been won.
    GameObject& cromo = kit::Empty(e, {.name = "Cromo", .parent = &hueco});
    // Drawing orders within a place go frame 1, sticker 2, buttons 3, so the sticker lies on its
    // frame.
    kit::Sprite(e, {.name = "Marco",
                    .picture = "album_slot",
                    .position = {lado * kXHueco, 0, 0},
                    .layer = kPaginas,
                    .order = 1,
                    .parent = &cromo});
    // The name in the sticker table is also part of the picture's name, so a new entry needs a
    // matching "sticker_" picture.
    const std::string dibujo = "sticker_" + nombre;
    const SpriteRef sprite = e.assets().GetSprite(dibujo);
    // Pictures of different widths are all brought to kTamanoCromo: one 2.4 units wide gets scale
    // 1.8 / 2.4 = 0.75. The fallback width of 2 avoids reading a missing sprite and gives 0.9.
    const float ancho = sprite ? sprite->worldSize().x : 2.f;
    kit::Sprite(e, {.name = "Pegatina",
                    .picture = dibujo,
                    .position = {lado * kXHueco, 0, 0},
                    .scale = kTamanoCromo / ancho,
                    .layer = kPaginas,
                    .order = 2,
                    .parent = &cromo});
    struct Juego {
        const char* nombre;
        const char* entrada;
        const char* dibujo;
        float x;
    };
    // Multiplying by lado mirrors the row about the spine: the mosaic button is at 3.3 on a right
    // page and -3.3 on a left one, with the memory button always further out.
    for (const Juego& j : {Juego{"BotonMosaico_", "Puzzle", "button_album_mosaic", kXMosaico},
                           Juego{"BotonMemory_", "Memory", "button_album_memory", kXMemory}}) {
        auto& b = kit::Button<BotonFicha>(e, {.name = j.nombre + nombre,
                                              .picture = j.dibujo,
                                              .position = {lado * j.x, 0, 0},
                                              .layer = kPaginas,
                                              .order = 3,
                                              .parent = &cromo,
                                              .radius = kRadioBoton});
        // Both buttons share one class; this text tells the games apart, and the sprite below
        // tells which sticker the button belongs to.
        b.Entrada = j.entrada;
        b._spriteTema = sprite;
    }

    GameObject& vacio = kit::Empty(e, {.name = "CromoVacio", .parent = &hueco});
    kit::Button<BotonCromoVacio>(e, {.name = "MarcoVacio",
                                     .picture = "album_slot_empty",
                                     .position = {lado * kXHueco, 0, 0},
                                     .layer = kPaginas,
                                     .order = 2,
                                     .parent = &vacio,
                                     .box = {kLadoHueco, kLadoHueco}});
    // The stars it needs, read left to right on either page: a star, then the number.
    const float xEstrella = lado > 0 ? kXEstrellaDesbloqueo : -kXCantidadDesbloqueo - 0.1f;
    // On a left page the two places are swapped as well as mirrored, since plain mirroring would
    // put the number before the star. The star goes to -4.85 and the number to -3.3.
    const float xCantidad = lado > 0 ? kXCantidadDesbloqueo : -kXEstrellaDesbloqueo + 0.05f;
    kit::Sprite(e, {.name = "EstrellaDesbloqueo",
                    .picture = "star",
                    .position = {xEstrella, 0.02f, 0},
                    .scale = 1.1f,
                    .layer = kPaginas,
                    .order = 3,
                    .parent = &vacio});
    // Created without text; the number is not known to this function.
    kit::Label(e, {.name = "CantidadDesbloqueo",
                   .position = {xCantidad, 0, 0},
                   .size = kTamanoCifra,
                   .layer = kPaginas,
                   .order = 4,
                   .parent = &vacio,
                   .color = Color::Hex("#b07d00"),
                   .width = 1.9f});
    // Each place needs its own controller because the pop clip has this sticker's scale written
    // into its keys.
    kit::Animate(hueco, {.controller = ControladorHueco(e, kTamanoCromo / ancho)});
}

// The grown-ups' corner, on the last page: Tiko waves and, for a grown-up, a button to rate the game.
BotonFicha& RinconMayores(Engine& e, GameObject& hoja, float y) {
    // Uses positive x only, so the sheet passed in must be a right-hand page.
    kit::Sprite(e, {.name = "TikoDespedida",
                    .picture = "tiko_wave",
                    .position = {kXHueco, y - 0.1f, 0},
                    .scale = 0.72f,
                    .layer = kPaginas,
                    .order = 2,
                    .parent = &hoja});
    auto& valorar = kit::Button<BotonFicha>(e, {.name = "BotonValorar",
                                                .picture = "button_album_grownups",
                                                .position = {4.15f, y + 0.2f, 0},
                                                .layer = kPaginas,
                                                .order = 3,
                                                .parent = &hoja,
                                                .radius = kRadioBoton});
    valorar.Entrada = "Valorar";
    // A child of the button, so it stays one unit below the button's centre wherever that is put.
    kit::Label(e, {.name = "TextoValorar",
                   .key = "Para mayores",
                   .position = {0, -1.0f, 0},
                   .size = 0.32f,
                   .layer = kPaginas,
                   .order = 4,
                   .parent = &valorar.gameObject(),
                   .width = 2.4f});
    return valorar;
}

// Drives the album and the veil, both children of the manager, by the names "Album" and "Fundido".
// The slide ends at kPosAlbum.y, the height the album is built at, and the veil clears by 0.4,
// while the book is still rising.
ControllerPtr ControladorAlbum(Engine& e) {
    auto apertura = kit::Clip(e, {.name = "Apertura",
                                  .length = kAperturaLargo,
                                  .keys = {{0, "Album", P::PositionY, -10, Smooth},
                                           {0.7f, "Album", P::PositionY, kPosAlbum.y},
                                           {0, "Fundido", P::ColorA, 1, Smooth},
                                           {0.4f, "Fundido", P::ColorA, 0}},
                                  .calls = {{kEntregaEstrellas, "EntregarEstrellas"}, {kConfeti, "ActivarConfetti"}}});
    // Keeps the veil clear. The Valorar state plays this same clip, so nothing changes on the page
    // while the gate is open.
    auto quieto = kit::Clip(e, {.name = "Abierto", .length = 0.1f, .keys = {{0, "Fundido", P::ColorA, 0, Hold}}});
    // The veil is opaque at 0.7, leaving a tenth of a second fully covered before the clip ends.
    // No transition follows this clip, so the screen is not uncovered again.
    auto salir = kit::Clip(e, {.name = "IrAEscena",
                               .length = 0.8f,
                               .keys = {{0, "Fundido", P::ColorA, 0, Smooth}, {0.7f, "Fundido", P::ColorA, 1}}});
    auto c = std::make_shared<AnimatorController>();
    c->Param("IrAEscena", ParameterType::Trigger)
        .Param("Valorar", ParameterType::Trigger)
        .Param("OcultarValorar", ParameterType::Trigger);
    // The grown-ups' gate brings its own veil: the album holds still behind it.
    c->State("Apertura", apertura).State("Abierto", quieto).State("Valorar", quieto).State("IrAEscena", salir);
    c->Default("Apertura").AfterClip("Apertura", "Abierto");
    // Valorar has no exit by time: the album stays in it until OcultarValorar or IrAEscena is
    // triggered.
    c->OnTrigger("IrAEscena", "IrAEscena").OnTrigger("Valorar", "Valorar").OnTrigger("OcultarValorar", "Abierto");
    return c;
}

// Three emitters side by side at height 4.9, just above the view's top edge at 4.5, throwing 26
// pieces each downwards. Their names count from 1 while the loop counts from 0.
void Confeti(Engine& e) {
    const float xs[] = {-5.f, 0.f, 5.f};
    for (int i = 0; i < 3; ++i) {
        auto& ps = kit::Empty(e, {.name = "Confetti" + std::to_string(i + 1), .position = {xs[i], 4.9f, 0}})
                       .AddComponent<ParticleSystem>();
        ps.sortingLayer = "FX";
        ps.settings.duration = 0.6f;
        ps.settings.bursts = {{0, 26}};
        ps.settings.lifetimeMin = 1.8f;
        ps.settings.lifetimeMax = 2.6f;
        ps.settings.speedMin = 1.f;
        ps.settings.speedMax = 3.5f;
        ps.settings.sizeMin = 0.14f;
        ps.settings.sizeMax = 0.26f;
        ps.settings.shapeRadius = 1.5f;
        ps.settings.directionDegrees = -90;
        ps.settings.spreadDegrees = 100;
        ps.settings.gravity = 1.6f;
        ps.settings.colors = {Color::Hex("#e63946"), Color::Hex("#1d7bd8"), Color::Hex("#2a9d4b"),
                              Color::Hex("#ffd60a"), Color::Hex("#8e44ad"), Color::Hex("#ff70a6")};
    }
}

}  // namespace

// Whole division groups the stickers by three after the cover: 0 to 2 lie on sheet 1, 3 to 5 on
// sheet 2.
int AlbumLayout::Hoja(int indice) {
    return 1 + indice / kCromosPorPagina;
}

// The corner is counted as one more sticker, which guarantees it a free row. With 11 stickers, (11
// + 3) / 3 gives 4 pages and 5 sheets, the corner taking the third row of sheet 4.
int AlbumLayout::Hojas(int cromos) {
    // The stickers and the grown-ups' corner on pages after the cover, in whole leaves.
    int paginas = (cromos + 1 + kCromosPorPagina - 1) / kCromosPorPagina;
    // Twelve stickers need 5 pages, raised here to 6: sheet 5 stays blank on the left and the
    // corner goes on sheet 6.
    paginas += paginas % 2;
    return 1 + paginas;
}

// Sheets 1 and 2 face each other, then 3 and 4, so a spread is known by its even sheet. Sticker 7
// is on sheet 3, its spread is 4, and (4 - 2) / 2 asks for one more turn; stickers 0 to 5 need
// none.
int AlbumLayout::PaginasAPasar(int indice) {
    const int hoja = Hoja(indice);
    const int pliego = hoja % 2 == 0 ? hoja : hoja + 1;  // the spread's right-hand sheet
    return (pliego - 2) / 2;                             // after the first turn, which opens spread 2
}

void BuildColeccionScene(Engine& e) {
    kit::Camera(e, {.background = kFondo});
    e.CreateObject("InputManager").AddComponent<InputManager>();
    kit::Sprite(
        e, {.name = "Fondo", .picture = "album_background", .position = {0, 0, 5}, .layer = "Fondo", .coverWidth = 24});

    GameObject& manager = kit::Empty(e, {.name = "ColeccionablesManager"});
    auto& m = manager.AddComponent<ColeccionablesManager>();
    manager.AddComponent<Animation_Confetti>();

    GameObject& albumObjeto =
        kit::Empty(e, {.name = "Album", .position = kPosAlbum, .parent = &manager, .fitWidth = kAnchoAlbumConFlechas});
    Album& album = albumObjeto.AddComponent<Album>();
    m._album = &album;

    std::vector<std::string> cromos;
    // Without a GameManager the list stays empty and the album is still built: Hojas(0) gives 3
    // sheets, the cover, a blank page and the page with the corner.
    if (const GameManager* gm = GameManager::Instance())
        for (const CromoColeccion& c : gm->cromos) cromos.push_back(c.Nombre);
    const int hojas = AlbumLayout::Hojas(static_cast<int>(cromos.size()));
    // Pushed in ascending order so that a position in _hojas is the sheet number AlbumLayout::Hoja
    // returns.
    for (int i = 0; i < hojas; ++i) album._hojas.push_back(&Hoja(e, albumObjeto, i));
    // Sticker 4, for example, goes to sheet 2, middle row (4 % 3 = 1, height 0), with lado +1
    // because the sheet is even.
    for (size_t i = 0; i < cromos.size(); ++i) {
        const int hoja = AlbumLayout::Hoja(static_cast<int>(i));
        Hueco(e, *album._hojas[static_cast<size_t>(hoja)], cromos[i], kFilas[i % AlbumLayout::kCromosPorPagina],
              hoja % 2 == 0 ? 1.f : -1.f);
    }
    // Hojas returns an odd count, so the last index is even and this is a right-hand page, and its
    // bottom row is never taken by a sticker.
    m._botonValorar = &RinconMayores(e, *album._hojas.back(), kFilas[AlbumLayout::kCromosPorPagina - 1]);

    // The sign of x does two jobs: it places the arrow on its side of the book and decides which
    // of the manager's two fields receives it.
    for (auto [nombre, entrada, dibujo, x] :
         {std::tuple{"FlechaAtras", "FichaAtras", "button_arrow_left", -kXFlecha},
          std::tuple{"FlechaAdelante", "FichaAdelante", "button_arrow_right", kXFlecha}}) {
        // Children of the album, so they rise with it in the opening and shrink with it on narrow
        // screens.
        auto& flecha = kit::Button<BotonFicha>(e, {.name = nombre,
                                                   .picture = dibujo,
                                                   .position = {x, 0, 0},
                                                   .layer = kUi,
                                                   .parent = &albumObjeto,
                                                   .radius = kRadioBoton});
        flecha.Entrada = entrada;
        flecha._visible = false;  // until the first turn has ended
        (x < 0 ? m._botonAtras : m._botonAdelante) = &flecha;
    }

    // The distance is taken from the 16-unit view, whose half is 8: 8 - 7 = 1 unit from the left
    // edge. Its "Atras" is a different entry from the page arrow's "FichaAtras".
    kit::Button<BotonFicha>(e, {.name = "BotonVolver",
                                .picture = "button_home",
                                .position = kPosVolver,
                                .edge = kit::Edge::Left,
                                .edgeDistance = 8.f + kPosVolver.x})
        .Entrada = "Atras";
    BuildStarCounter(e, {.position = kPosEstrellas, .edge = kit::Edge::Right, .edgeDistance = 8.f - kPosEstrellas.x});
    Confeti(e);
    BuildParentalGate(e, {});

    // Has the camera's background colour, so scenes fade through plain paper tone. It must hang
    // from the manager, where the album's clips look for it.
    kit::Sprite(e, {.name = "Fundido",
                    .picture = "notice_veil",
                    .scale = {40, 20},
                    .layer = "Encima",
                    .parent = &manager,
                    .color = kFondo});
    kit::Animate(manager, {.controller = ControladorAlbum(e)});
}

}  // namespace tiko
