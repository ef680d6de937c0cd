/*
 * Runs a game in which pictures are cut into a grid and shared out over the faces of tiles. The
 * order of calls matters: Start draws the category, FinSeleccionPiezas fixes the board size, and
 * PrepararPuzle sets the grid and textures before it asks the tiles to fill their faces. Taps are
 * passed to the tiles by a ray from the camera, and PosicionCorrecta and PosicionIncorrecta keep
 * the count of right tiles. When that count reaches the board's size, the ending is scheduled and
 * the stars are worked out from time and size.
 */
#include "games/turning_tiles/DidacticoManager.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/Localizator.h"
#include "core/MusicManager.h"
#include "games/turning_tiles/TileController.h"
#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Physics3D.h"
#include "platform/SceneManager.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"

namespace tiko {

namespace {

constexpr float kSegundosPorPar = 3.f;  // a star is lost every this many seconds per two pieces
constexpr int kMaxEstrellas = 10;

}  // namespace

DidacticoManager::DidacticoManager() {
    nombreAnaliticas = "Rompecabezas";
    // These names let the methods be called by text from outside the class; renaming one breaks
    // whatever still calls it by the old name.
    Expose("ComprobarTutorial", [this] { ComprobarTutorial(); });
    Expose("PrepararPuzle", [this] { PrepararPuzle(); });
    Expose("PlayWhoses", [this] { PlayWhoses(); });
    Expose("Final", [this] { Final(); });
}

DidacticoManager::~DidacticoManager() {
    if (_instance == this) _instance = nullptr;
}

DidacticoManager* DidacticoManager::Instance() {
    return _instance;
}

std::string DidacticoManager::_nombreEvento() const {
    const GameManager* gm = GameManager::Instance();
    if (!gm) return nombreAnaliticas;
    // Board 1 at level 2 gives "RompecabezasD1N2".
    return nombreAnaliticas + "D" + std::to_string(_indiceDimensiones) + "N" + std::to_string(gm->Nivel());
}

// The time allowed per star grows with the board: 12 pieces make 6 pairs and 18 seconds a star, so
// 40 seconds loses 2 and leaves 8. An odd count is rounded down, so 9 pieces are paced like 8, at
// 12 seconds.
int DidacticoManager::EstrellasPorTiempo(float segundos, int piezas) {
    // A board of fewer than two pieces still loses its stars at the two-piece pace.
    const float paso = kSegundosPorPar * static_cast<float>(std::max(1, piezas / 2));
    const int perdidas = static_cast<int>(std::floor(std::max(0.f, segundos) / paso));
    return std::max(1, kMaxEstrellas - perdidas);
}

// ---------------------------------------------------------------- creation and start

void DidacticoManager::Awake() {
    LevelManager::Awake();
    _instance = this;
}

void DidacticoManager::Start() {
    if (!engine().Find("GameManager")) {
        // Opened on its own: the game always starts through the logo scene.
        _sinEstado = true;
        scenes().LoadScene("company");
        return;
    }
    _gm = GameManager::Instance();
    _mm = MusicManager::Instance();
    if (_gm) _categoria = _gm->Sorteo(_gm->Tematica());
    // The first variant serves as the model: its picture and name are shown as the goal. An empty
    // category leaves both as the scene set them.
    if (!_categoria.Variantes.empty()) {
        const VarianteSO& modelo = _categoria.Variantes.front();
        if (Modelo) {
            Modelo->sprite = modelo.Imagen;
            Modelo->color = _colorPruebas;
        }
        if (Titulo) Titulo->Localizar(modelo.Nombre);
    }
    _anim = AnimadorNivel();
}

// ---------------------------------------------------------------- selector and board

void DidacticoManager::ComprobarTutorial() {
    if (_anim) _anim->SetTrigger("ElegirNivel");
}

void DidacticoManager::FinSeleccionPiezas(int indice) {
    // The play button may be tapped again while the selector goes away: the first choice stands.
    if (_tableroElegido || _sinEstado) return;
    _tableroElegido = true;
    // An index beyond the ends is moved to the nearest board, which keeps the later lookup in
    // _dimensiones in range.
    _indiceDimensiones = std::clamp(indice, 0, kTableros - 1);
    _jugando = true;
    Analitica("Entra", 0, 0);
    if (_anim) _anim->SetTrigger("FinElegirNivel");
    if (_mm) _mm->PlayPuzzle();
}

void DidacticoManager::PrepararPuzle() {
    // Once the board is prepared, a repeated call must not restart the clock or zero the count of
    // right tiles.
    if (_sinEstado || TableroPreparado()) return;
    _tiempoInicial = time().time();
    _indiceDimensiones = std::clamp(_indiceDimensiones, 0, kTableros - 1);
    const auto& d = _dimensiones[static_cast<size_t>(_indiceDimensiones)];
    _cortesH = d[0];
    _cortesV = d[1];
    // The product also selects the tiles: those whose own PiezasPuzzle equals it belong to this
    // board. A 3 by 4 grid uses the tiles marked 12.
    _piezasPuzzle = _cortesH * _cortesV;
    _piezasCorrectas = 0;

    _texturas.clear();
    // Width and height are scaled separately, so a picture that is not square is stretched to the
    // square board. With a board of 10 units, a picture of 5 by 4 is scaled by 2 and 2.5.
    for (const VarianteSO& v : _categoria.Variantes) {
        std::shared_ptr<rt::Texture> t = v.Imagen ? v.Imagen->texture() : nullptr;
        if (t && t->worldSize().x > 0 && t->worldSize().y > 0)
            t = assets().GetScaledTexture(t, {TamanoTablero / t->worldSize().x, TamanoTablero / t->worldSize().y});
        // A missing picture is stored as null instead of being left out, because a face finds its
        // texture by the variant's index.
        _texturas.push_back(t);
    }
    for (TileController* tile : Tiles)
        if (tile && tile->PiezasPuzzle == _piezasPuzzle) tile->RellenaCaras();
    if (_anim) _anim->SetInteger("Piezas", _piezasPuzzle);
}

std::vector<TileController*> DidacticoManager::TilesEnJuego() const {
    std::vector<TileController*> enJuego;
    // The list is empty until the board is prepared, as the piece count means nothing before then.
    if (!TableroPreparado()) return enJuego;
    for (TileController* tile : Tiles)
        if (tile && tile->PiezasPuzzle == _piezasPuzzle) enJuego.push_back(tile);
    return enJuego;
}

rt::Color DidacticoManager::ObtenerColor(bool) const {
    return _colorPruebas;
}

rt::SpriteRef DidacticoManager::ObtenerForma(int pieza, int cara) {
    // Gives null before the board is prepared and for a face that has no variant.
    if (_cortesH <= 0 || _cortesV <= 0 || cara < 0 || static_cast<size_t>(cara) >= _texturas.size()) return nullptr;
    const std::shared_ptr<rt::Texture>& t = _texturas[static_cast<size_t>(cara)];
    if (!t || t->width() <= 0) return nullptr;
    const float w = static_cast<float>(t->width()), h = static_cast<float>(t->height());
    // Pieces are numbered along the rows. With 3 columns, piece 7 is in column 1 (7 % 3) and row 2
    // (7 / 3), so in a texture 600 pixels wide its cut starts at x = 200.
    const int columna = pieza % _cortesH, fila = pieza / _cortesH;
    const float anchoPieza = w / static_cast<float>(_cortesH), altoPieza = h / static_cast<float>(_cortesV);
    // Row 0 is the top row (the texture's rows run from the top).
    const rt::Rect rect{static_cast<float>(columna) * anchoPieza, static_cast<float>(fila) * altoPieza, anchoPieza,
                        altoPieza};
    // However finely the picture was rastered, the whole of it covers the board.
    const float pixelesPorUnidad = w / TamanoTablero;
    // The name joins face and piece, as in "#2.7", which tells apart the sprites cut from one
    // texture.
    return rt::Sprite::Create(t, rect, {0.5f, 0.5f}, pixelesPorUnidad,
                              t->name() + "#" + std::to_string(cara) + "." + std::to_string(pieza));
}

// ---------------------------------------------------------------- tiles right and wrong

bool DidacticoManager::PosicionCorrecta() {
    if (_mm) _mm->PlayAcierto();
    ++_piezasCorrectas;
    // True is returned only for the tile that completes the board. _jugando is cleared right
    // after, so later calls cannot schedule the ending a second time.
    if (_piezasCorrectas < _piezasPuzzle || !_jugando) return false;
    _jugando = false;
    if (_anim) _anim->SetTrigger("End");
    // The delay leaves kEsperaFinal between the "End" trigger and the results.
    Invoke("PartidaTerminada", kEsperaFinal, [this] { PartidaTerminada(); });
    return true;
}

void DidacticoManager::PosicionIncorrecta() {
    // Held at zero, so a tile reported wrong without having been counted right cannot push the
    // count below it.
    _piezasCorrectas = std::max(0, _piezasCorrectas - 1);
}

// ---------------------------------------------------------------- taps

void DidacticoManager::Tocar(rt::Vec2 pantalla) {
    const rt::Camera* cam = engine().mainCamera();
    if (!cam) return;
    const rt::RaycastHit golpe =
        engine().physics3D().Raycast(cam->ScreenPointToRay(pantalla), kLongitudRayo, _mascaraTiles);
    if (!golpe) return;
    // The collider may sit on a child of the tile, so the search goes up through its parents. A
    // hit on something without a TileController is ignored.
    if (auto* tile = golpe.collider->gameObject().GetComponentInParent<TileController>()) tile->ProcesarPulsacion();
}

void DidacticoManager::Update() {
    if (_sinEstado) return;
    const rt::Input& input = this->input();
    if (input.GetMouseButtonDown()) Tocar(input.mousePosition());
    for (const rt::Touch& t : input.touches())
        if (t.phase == rt::TouchPhase::Began) Tocar(t.position);
}

// ---------------------------------------------------------------- end, pause, exit

void DidacticoManager::PartidaTerminada() {
    LevelManager::PartidaTerminada();
    if (_mm) _mm->PlayVictory();
    const float t = time().time() - _tiempoInicial;

    const int estrellas = EstrellasPorTiempo(t, _piezasPuzzle);
    Analitica("Gana", static_cast<int>(std::floor(t)), estrellas);
    EscribirTiempoYEstrellas(t, estrellas, EstrellasEncendidas(estrellas));
    if (_gm) {
        // Adds to the stars already held; without a GameManager the result is only shown.
        _gm->SetEstrellas(_gm->Estrellas() + estrellas);
        _gm->OrigenDeEstrellas = 0;
    }
}

void DidacticoManager::SetPausa(bool _pausado) {
    PausaNivel(_pausado);
}

void DidacticoManager::PlayWhoses() {
    if (_mm) _mm->PlayWhose();
}

void DidacticoManager::Final() {
    // Goes through the current level's instance, and does nothing if there is none.
    if (LevelManager* nivel = LevelManager::Instance()) nivel->IrAMenu("Menu");
}

void DidacticoManager::IrAMenu(const std::string& escena) {
    _escena = escena;
    SalirAEscena(escena);
}

}  // namespace tiko
