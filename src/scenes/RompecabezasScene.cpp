#include "scenes/RompecabezasScene.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "core/Localizator.h"
#include "core/OpcionesPrograma.h"
#include "core/SelectorPiezas.h"
#include "games/turning_tiles/DidacticoManager.h"
#include "games/turning_tiles/JugadorAutomaticoRompecabezas.h"
#include "games/turning_tiles/PistaFichas.h"
#include "games/turning_tiles/TileController.h"
#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/BoxCollider.h"
#include "platform/Engine.h"
#include "platform/ParticleSystem.h"
#include "platform/Physics2D.h"
#include "platform/SpriteRenderer.h"
#include "scenes/LevelShell.h"
#include "scenes/PieceSelectorPanel.h"
#include "scenes/SceneKit.h"

namespace tiko {

using namespace rt;

namespace {

constexpr int kTileLayer = 11;  // the tiles' 3D boxes, for the manager's tap ray
constexpr const char* kGame = "Juego";
constexpr const char* kFx = "FX";
constexpr const char* kUi = "UI";

// ---- the sheet, on the 16 x 9 view; model and board fit side by side on a 4:3 screen (12 units)
constexpr float kBoardSize = 5.6f;  // the whole picture on every board
constexpr float kGap = 0.08f;       // between two tiles
constexpr Vec3 kBoardCentre{2.45f, -0.35f, 0};
constexpr Vec3 kModelPlace{-4.1f, 0.55f, 0};
constexpr float kModelSize = 3.f;
constexpr float kPictureSize = 2.4f;  // the theme pictures' own size
constexpr Vec3 kTitlePlace{-4.1f, -1.6f, 0};
constexpr int kBoardOrder = 0, kCardOrder = 3, kPieceOrder = 4;

struct Board {
    int pieces, columns, rows;
};
constexpr std::array<Board, DidacticoManager::kTableros> kBoards{{{2, 1, 2}, {4, 2, 2}, {6, 3, 2}, {9, 3, 3}}};
// Neighbouring tiles turn in different ways; a tile wider than tall never turns about the vertical axis
// (its prism would sweep far over its neighbours and off the board).
constexpr std::array<TiposPieza, 3> kTurns{TiposPieza::vertical, TiposPieza::horizontal, TiposPieza::cenral};
TiposPieza TurnOf(int column, int row, Vec2 cell) {
    const TiposPieza turn = kTurns[static_cast<size_t>((column + row) % 3)];
    return turn == TiposPieza::horizontal && cell.x > cell.y ? TiposPieza::cenral : turn;
}

std::string BoardName(const Board& b) {
    return "Tablero" + std::to_string(b.pieces);
}

// Where side s of a tile sits on its body, and how it is turned: side s comes to the front when the
// body has turned s quarters.
void SidePlace(TiposPieza turn, int side, Vec2 cell, Vec3& position, Vec3& angles) {
    const float a = -90.f * static_cast<float>(side), r = a * kDeg2Rad;
    if (turn == TiposPieza::horizontal) {
        const float d = cell.x * 0.5f;
        position = {-d * std::sin(r), 0, -d * std::cos(r)};
        angles = {0, a, 0};
    } else {
        const float d = cell.y * 0.5f;
        position = {0, d * std::sin(r), -d * std::cos(r)};
        angles = {a, 0, 0};
    }
}

TileController& BuildTile(Engine& e, const Board& b, int piece, GameObject& board) {
    const Vec2 cell{kBoardSize / static_cast<float>(b.columns), kBoardSize / static_cast<float>(b.rows)};
    const int column = piece % b.columns, row = piece / b.columns;
    const Vec3 at{(static_cast<float>(column) - static_cast<float>(b.columns - 1) * 0.5f) * (cell.x + kGap),
                  (static_cast<float>(b.rows - 1) * 0.5f - static_cast<float>(row)) * (cell.y + kGap), 0};
    GameObject& tile = kit::Empty(e, {.name = "Ficha" + std::to_string(piece + 1), .position = at, .parent = &board});
    tile.SetLayer(kTileLayer);
    tile.AddComponent<BoxCollider>().size = {cell.x, cell.y, 0.4f};

    auto& t = tile.AddComponent<TileController>();
    t.TipoPieza = TurnOf(column, row, cell);
    t.PiezasPuzzle = b.pieces;
    t.PosicionPieza = piece;
    GameObject& body = kit::Empty(e, {.name = "Cuerpo", .parent = &tile});
    t.Pieza = &body.transform();
    const std::string size = std::to_string(b.columns) + "x" + std::to_string(b.rows);
    for (int s = 0; s < TileController::kCaras; ++s) {
        Vec3 position, angles;
        SidePlace(t.TipoPieza, s, cell, position, angles);
        GameObject& side = kit::Sprite(e, {.name = "Cara" + std::to_string(s),
                                           .picture = "rompecabezas_card_" + std::to_string(s) + "_" + size,
                                           .position = position,
                                           .layer = kGame,
                                           .order = kCardOrder,
                                           .parent = &body});
        side.transform().SetLocalEulerAngles(angles);
        GameObject& picture = kit::Empty(e, {.name = "Imagen", .position = {0, 0, -0.01f}, .parent = &side});
        auto& sr = picture.AddComponent<SpriteRenderer>();
        sr.sortingLayer = kGame;
        sr.sortingOrder = kPieceOrder;
        t.Opciones[static_cast<size_t>(s)] = &sr;
    }

    // The sparkle of a tile that comes right.
    GameObject& sparkle = kit::Empty(e, {.name = "Brillo", .position = {0, 0, -1.f}, .parent = &tile});
    auto& stars = sparkle.AddComponent<ParticleSystem>();
    stars.sortingLayer = kFx;
    stars.settings = {.duration = 0.5f,
                      .bursts = {{0, 10}},
                      .lifetimeMin = 0.4f,
                      .lifetimeMax = 0.7f,
                      .speedMin = 1.5f,
                      .speedMax = 3.f,
                      .sizeMin = 0.22f,
                      .sizeMax = 0.38f,
                      .gravity = 2.f,
                      .shapeRadius = std::min(cell.x, cell.y) * 0.3f,
                      .spreadDegrees = 360.f,
                      .sprites = {e.assets().GetSprite("star")}};
    return t;
}

// ---- the level animator
ControllerPtr LevelController(Engine& e) {
    auto c = std::make_shared<AnimatorController>();
    c->Param("Piezas", ParameterType::Int);
    kit::ClipParams start{.name = "Inicio", .length = 0.5f, .calls = {{0.35f, "ComprobarTutorial"}}};
    for (const Board& b : kBoards) start.keys.push_back({0, "Tableros/" + BoardName(b), kit::P::Active, 0, kit::Hold});
    c->State("Inicio", kit::Clip(e, start)).Default("Inicio");
    AddPieceSelectorStates(*c, {.openFrom = "Inicio", .closeTo = "Preparado", .afterClose = "PrepararPuzle"});
    c->State("Preparado", nullptr);
    // The board of the chosen count comes in; the others stay away (out of reach of taps).
    for (const Board& b : kBoards) {
        const std::string path = "Tableros/" + BoardName(b);
        c->State(BoardName(b), kit::Clip(e, {.name = BoardName(b),
                                             .length = 0.45f,
                                             .keys =
                                                 {
                                                     {0.00f, path, kit::P::Active, 1, kit::Hold},
                                                     {0.00f, path, kit::P::ScaleXY, 0.6f, kit::Smooth},
                                                     {0.28f, path, kit::P::ScaleXY, 1.06f, kit::Smooth},
                                                     {0.45f, path, kit::P::ScaleXY, 1.0f},
                                                 },
                                             .calls = {{0.02f, "SonarEfecto", EventArg{"Pop", 1.f, 0}}}}));
        c->Transition({"Preparado", BoardName(b), {{"Piezas", ConditionMode::Equals, static_cast<float>(b.pieces)}}});
    }
    // On the shell's layer: the whole picture and the model swell once, then the victory panel.
    const int shell = AddLevelShellStates(*c);
    c->Param("End", ParameterType::Trigger);
    c->State("Completo",
             kit::Clip(e, {.name = "Completo",
                           .length = 1.2f,
                           .keys =
                               {
                                   {0.0f, "Tableros", kit::P::ScaleXY, 1.0f, kit::Smooth},
                                   {0.3f, "Tableros", kit::P::ScaleXY, 1.06f, kit::Smooth},
                                   {0.6f, "Tableros", kit::P::ScaleXY, 1.0f},
                                   {0.2f, "Modelo", kit::P::ScaleXY, 1.0f, kit::Smooth},
                                   {0.5f, "Modelo", kit::P::ScaleXY, 1.12f, kit::Smooth},
                                   {0.8f, "Modelo", kit::P::ScaleXY, 1.0f},
                               },
                           .calls = {{0.1f, "PlayWhoses"}}}),
             shell);
    c->OnTrigger("End", "Completo", shell);
    c->AfterClip("Completo", "BienTotal", shell);
    return c;
}

}  // namespace

void BuildRompecabezasScene(Engine& e) {
    kit::Camera(e);
    kit::Sprite(e, {.name = "Fondo",
                    .picture = "rompecabezas_background",
                    .position = {0, 0, 5},
                    .layer = "Fondo",
                    .coverWidth = 24});

    // The manager's object carries the level animator; what it animates hangs below it.
    GameObject& manager = kit::Empty(e, {.name = "DidacticoManager"});
    kit::Animate(manager, {.controller = LevelController(e)});
    auto& m = manager.AddComponent<DidacticoManager>();
    m._mascaraTiles = LayerMask(kTileLayer);
    m._colorPruebas = Color::White();
    m.TamanoTablero = kBoardSize;

    // The model, on the card of side 0, with its name on a plate below.
    GameObject& model = kit::Sprite(e, {.name = "Modelo",
                                        .picture = "rompecabezas_card_0_modelo",
                                        .position = kModelPlace,
                                        .layer = kGame,
                                        .order = kCardOrder,
                                        .parent = &manager});
    GameObject& picture = kit::Empty(e, {.name = "ImagenModelo", .scale = kModelSize / kPictureSize, .parent = &model});
    auto& modelPicture = picture.AddComponent<SpriteRenderer>();
    modelPicture.sortingLayer = kGame;
    modelPicture.sortingOrder = kPieceOrder;
    m.Modelo = &modelPicture;
    kit::Sprite(e, {.name = "PlacaTitulo",
                    .picture = "rompecabezas_title_plate",
                    .position = kTitlePlace,
                    .layer = kGame,
                    .order = kCardOrder,
                    .parent = &manager});
    GameObject& title = kit::Label(e, {.name = "Titulo",
                                       .key = " ",  // the game gives it the model's name
                                       .position = kTitlePlace + Vec3{0, 0.02f, 0},
                                       .size = 0.5f,
                                       .layer = kGame,
                                       .order = kPieceOrder,
                                       .parent = &manager,
                                       .width = 3.2f});
    m.Titulo = title.GetComponent<Localizator>();
    m.Titulo->SizesByLanguage = {{"cs", 0.62f}, {"ct", 0.62f}};  // Chinese, drawn larger, keeps within the plate

    // The board: its wooden frame, and the four sets of tiles, only one of which ever comes.
    kit::Sprite(e, {.name = "Marco",
                    .picture = "rompecabezas_board",
                    .position = kBoardCentre + Vec3{0, 0, 0.5f},
                    .layer = kGame,
                    .order = kBoardOrder,
                    .parent = &manager});
    GameObject& boards = kit::Empty(e, {.name = "Tableros", .position = kBoardCentre, .parent = &manager});
    for (const Board& b : kBoards) {
        GameObject& board = kit::Empty(e, {.name = BoardName(b), .parent = &boards});
        for (int p = 0; p < b.pieces; ++p) m.Tiles.push_back(&BuildTile(e, b, p, board));
    }

    // The selector comes over the empty board, leaving the model in sight: the picture to make.
    BuildPieceSelectorPanel(e, manager.transform(),
                            {.options = SelectorPiezas::OpcionesRompecabezas(), .position = kBoardCentre});

    GameObject& hand = kit::Sprite(e, {.name = "ManoPista",
                                       .picture = "hint_finger",
                                       .layer = kUi,
                                       .order = 20,
                                       .parent = &manager,
                                       .visible = false});
    auto& hint = kit::Empty(e, {.name = "PistaFichas", .parent = &manager}).AddComponent<PistaFichas>();
    hint.mano = hand.GetComponent<SpriteRenderer>();
    hint.modelo = &model.transform();

    BuildLevelShell(e, manager);
    if (JugadorAutomatico(e))
        kit::Empty(e, {.name = "JugadorAutomaticoRompecabezas"}).AddComponent<JugadorAutomaticoRompecabezas>();
}

}  // namespace tiko
