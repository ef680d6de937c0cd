/*
 * Runs one mosaic round, from the choice of size to the stars. Start finds the picture,
 * FinSeleccionPiezas fixes the grid size, and the animator then calls PrepararPuzle, which cuts
 * the picture and schedules Descolocar. From there Update turns touches into Agarrar, Arrastrar
 * and Soltar on one piece at a time. The count of pieces left, lowered by TileColocado, leads to
 * PartidaTerminada. Two lists share one column-by-column index: _tiles goes by a piece's own cell
 * and _ocupantes by the cell it holds now.
 */
#include "games/mosaic/MosaicoManager.h"

#include <algorithm>
#include <cmath>

#include "core/DatosJuego.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "games/mosaic/MosaicoTile.h"
#include "menu/TikoAnimations.h"
#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Physics3D.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"

namespace tiko {

MosaicoManager::MosaicoManager() {
    nombreAnaliticas = "Mosaico";
    // The animator's clips reach the hooks by these strings, so a renamed string no longer matches
    // the clip that calls it.
    Expose("ComprobarTutorial", [this] { ComprobarTutorial(); });
    Expose("PrepararPuzle", [this] { PrepararPuzle(); });
    Expose("PlayWhoses", [this] { PlayWhoses(); });
    Expose("CargarEscena", [this] { CargarEscena(); });
    Expose("Final", [this] { Final(); });
}

MosaicoManager::~MosaicoManager() {
    // Cleared only if it still points here, so destroying an old manager does not wipe out a newer
    // one that has already registered in Awake.
    if (_instance == this) _instance = nullptr;
}

MosaicoManager* MosaicoManager::Instance() {
    return _instance;
}

std::string MosaicoManager::_nombreEvento() const {
    const GameManager* gm = GameManager::Instance();
    if (!gm) return nombreAnaliticas;
    // Option index 2 at level 1 gives "MosaicoD2N1", so each size and level is counted apart.
    return nombreAnaliticas + "D" + std::to_string(_indiceDimensiones) + "N" + std::to_string(gm->Nivel());
}

// ---------------------------------------------------------------- creation and start

void MosaicoManager::Awake() {
    LevelManager::Awake();
    _instance = this;
    _animator = AnimadorNivel();
}

void MosaicoManager::Start() {
    if (rt::GameObject* tiko = engine().Find("TikoInicio")) _tikoAnimator = tiko->GetComponent<rt::Animator>();
    Invoke("PasearTiko", kEsperaTiko, [this] { PasearTiko(); });
    _gm = GameManager::Instance();
    if (!_gm) {
        // Opened on its own: the game always starts through the logo scene.
        _sinEstado = true;
        engine().scenes().LoadScene("company");
        return;
    }
    _mm = MusicManager::Instance();
    // The mosaic is an album game however it was opened (a demo opens it directly, with the order of
    // whatever menu game came last): a won mosaic never marks a menu game as played.
    _gm->OrdenJuego = -1;
    if (rt::GameObject* tablero = engine().Find("MosaicoPuzzle")) _padre = &tablero->transform();
    ElegirImagen();
    if (_muestra) _muestra->sprite = _imagen;
}

void MosaicoManager::ElegirImagen() {
    _imagen = _gm->TemaColeccion();
    // Opened without a picture from the album (a test, a demo): one of the puzzle pictures.
    const auto& dibujos = _gm->Puzles.Variantes;
    // The size is the exclusive upper bound of the draw, since the result indexes the list
    // directly. With no album picture and an empty list _imagen stays null, and PrepararPuzle then
    // builds nothing.
    if (!_imagen && !dibujos.empty())
        _imagen = dibujos[static_cast<size_t>(engine().random().Range(0, static_cast<int>(dibujos.size())))].Imagen;
}

// ---------------------------------------------------------------- the piece count

void MosaicoManager::ComprobarTutorial() {
    if (_animator) _animator->SetTrigger("ElegirNivel");
}

void MosaicoManager::SaltarTutorial() {
    // The opening ends at the selector; once a size is chosen there is nothing left to skip.
    if (_elegido || _sinEstado || !_animator) return;
    _animator->Play("ElegirNivel", 0, 1.f);
}

void MosaicoManager::FinSeleccionPiezas(int indice) {
    // Only the first choice counts; a second press of play would otherwise change the size under a
    // board being built.
    if (_elegido || _sinEstado) return;
    _elegido = true;
    // The index is fixed before the trigger below, because PrepararPuzle reads it when the
    // animation gets there. Out-of-range options are pulled to the nearest size: 9 becomes 5, the
    // 7 x 7 grid.
    _indiceDimensiones = std::clamp(indice, 0, static_cast<int>(kDimPuzle.size()) - 1);
    _jugando = true;
    Analitica("Entra", 0, 0);
    if (_animator) _animator->SetTrigger("FinElegirNivel");
    // Tiko turns round and leaves the board to the child.
    if (rt::GameObject* tiko = engine().Find("TikoInicio"))
        if (auto* anim = tiko->GetComponent<TikoAnimations>()) anim->TikoVolver();
    PlaySilbato();
}

// ---------------------------------------------------------------- cutting the picture

rt::Vec3 MosaicoManager::CalcularPosicion(int columna, int fila) const {
    // Subtracting half of (count - 1) centres the grid on the parent's origin. Four columns 2
    // units wide lie at -3, -1, 1 and 3. The row term is reversed because y grows upwards while
    // rows are counted downwards. Celda inverts this formula, so the two must change together.
    return {_dimensionesX * (static_cast<float>(columna) - static_cast<float>(_numColumnas - 1) * 0.5f),
            _dimensionesY * (static_cast<float>(_numFilas - 1) * 0.5f - static_cast<float>(fila)), 0};
}

rt::SpriteRef MosaicoManager::ObtenerPorcion(const rt::SpriteRef& dibujo, int cortesV, int cortesH, int columna,
                                             int fila) {
    if (!dibujo || !dibujo->texture() || cortesV < 1 || cortesH < 1) return nullptr;
    const rt::Rect r = dibujo->pixelRect();
    // cortesH divides the width into columns and cortesV the height into rows. In a 300 x 300
    // picture cut 3 by 3, column 1 and row 2 start at (100, 200) and measure 100 x 100.
    const float ancho = r.w / static_cast<float>(cortesH), alto = r.h / static_cast<float>(cortesV);
    // Pixel rectangles run from the top of the picture down, so row 0 is its top strip.
    const float x = r.x + ancho * static_cast<float>(columna), y = r.y + alto * static_cast<float>(fila);
    const auto& textura = dibujo->texture();
    // Fractional strip sizes can add up to slightly more than the texture, so the last column and
    // row are trimmed to its edge.
    const float w = std::min(ancho, static_cast<float>(textura->width()) - x);
    const float h = std::min(alto, static_cast<float>(textura->height()) - y);
    return rt::Sprite::Create(textura, {x, y, w, h}, {0.5f, 0.5f}, kPixelesPorUnidad,
                              dibujo->name() + "_" + std::to_string(columna) + "_" + std::to_string(fila));
}

void MosaicoManager::PrepararPuzle() {
    // The hook may fire more than once in the animation; _construido lets only the first call
    // build, so the pieces are not doubled.
    if (_sinEstado || _construido || !_imagen || !plantillaPieza) return;
    _construido = true;
    const auto& dim = kDimPuzle[static_cast<size_t>(_indiceDimensiones)];
    _numColumnas = dim[0];
    _numFilas = dim[1];
    if (_muestra) _muestra->sprite = _imagen;
    const rt::Vec2 tam = _imagen->worldSize();
    _numeroPiezas = _tilesRestantes = _numColumnas * _numFilas;
    _dimensionesY = kAltoMosaico / static_cast<float>(_numFilas);
    // The height is fixed and the width follows the picture's proportions. A 10 x 5 picture
    // becomes 15 wide at height 7.5, so three columns are 5 wide each. The lower limit on tam.y
    // avoids a division by zero.
    _dimensionesX = (tam.x * kAltoMosaico / std::max(tam.y, 1e-3f)) / static_cast<float>(_numColumnas);
    // The tray is drawn square, so only its x scale changes, to the board's width over its height:
    // 15 / 7.5 gives 2.
    if (_bandeja) _bandeja->SetLocalScale({_dimensionesX * static_cast<float>(_numColumnas) / kAltoMosaico, 1, 1});

    // The pieces are cut from the picture rastered at the size the mosaic covers, so they are drawn
    // as sharp as the screen allows.
    rt::SpriteRef dibujo = _imagen;
    // Only a sprite that covers its whole texture can be replaced by a rescaled one. For a sprite
    // cut from a larger sheet, FromTexture would bring in the neighbouring pictures too, so that
    // one is used as it is.
    const bool entero = _imagen->uv() == rt::Rect{0, 0, 1, 1};
    if (entero && _imagen->texture() && tam.y > 0) {
        const float escala = kAltoMosaico / tam.y;
        dibujo = rt::Sprite::FromTexture(engine().assets().GetScaledTexture(_imagen->texture(), {escala, escala}),
                                         _imagen->name());
    }

    const auto celdas = static_cast<size_t>(_numeroPiezas);
    _tiles.assign(celdas, nullptr);
    // No cell has a holder yet; the entries are filled through Ocupar.
    _ocupantes.assign(celdas, nullptr);
    for (int f = 0; f < _numFilas; ++f)
        for (int c = 0; c < _numColumnas; ++c) {
            rt::GameObject& pieza = engine().Instantiate(plantillaPieza, _padre);
            pieza.transform().SetLocalScale({_dimensionesX, _dimensionesY, 1});
            auto* tile = pieza.GetComponent<MosaicoTile>();
            // Without a MosaicoTile the slot stays null, which is why the loops over _tiles test
            // each entry.
            if (!tile) continue;
            tile->ColocacionInicial(CalcularPosicion(c, f), kDistanciaSubida,
                                    ObtenerPorcion(dibujo, _numFilas, _numColumnas, c, f), _dimensionesX,
                                    _dimensionesY);
            // Column by column, the order Tile, Celda and MapaDescolocacion also use. With 3 rows,
            // column 2 and row 1 land in slot 7.
            _tiles[static_cast<size_t>(c * _numFilas + f)] = tile;
        }
    Invoke("Descolocar", kEsperaDescolocar, [this] { Descolocar(); });
}

MosaicoTile* MosaicoManager::Tile(int columna, int fila) const {
    // Before the build the grid counts as 1 x 1, so (0, 0) passes the range test and only the
    // empty list stops it.
    if (columna < 0 || fila < 0 || columna >= _numColumnas || fila >= _numFilas || _tiles.empty()) return nullptr;
    return _tiles[static_cast<size_t>(columna * _numFilas + fila)];
}

// ---------------------------------------------------------------- the scatter

MapaDescolocacion MosaicoManager::ObtenerDescolocacion(int columnas, int filas, rt::Random& azar) {
    MapaDescolocacion mapa{columnas, filas, {}};
    const int n = std::max(columnas, 0) * std::max(filas, 0);
    mapa.destinos.resize(static_cast<size_t>(n));
    if (n < 2) {
        for (int i = 0; i < n; ++i) mapa.destinos[static_cast<size_t>(i)] = {0, 0};
        return mapa;
    }
    // Marks the cells not yet given to a piece; it is refilled at the start of every attempt.
    std::vector<char> libre(static_cast<size_t>(n));
    for (;;) {
        std::fill(libre.begin(), libre.end(), 1);
        bool completo = true;
        for (int a = 0; a < columnas && completo; ++a)
            for (int r = 0; r < filas; ++r) {
                // The last piece would have to stay on its own cell: start the draw again.
                if (a == columnas - 1 && r == filas - 1 && libre[static_cast<size_t>(a * filas + r)]) {
                    completo = false;
                    break;
                }
                int c = 0, f = 0;
                // Draws until the cell is free and not the piece's own. Before the last piece at
                // least two cells are free, so a valid one exists.
                do {
                    c = azar.Range(0, columnas);
                    f = azar.Range(0, filas);
                } while (!libre[static_cast<size_t>(c * filas + f)] || (c == a && f == r));
                libre[static_cast<size_t>(c * filas + f)] = 0;
                mapa.destinos[static_cast<size_t>(a * filas + r)] = {c, f};
            }
        if (completo) return mapa;
    }
}

void MosaicoManager::Descolocar() {
    if (_tiles.empty()) return;
    const MapaDescolocacion mapa = ObtenerDescolocacion(_numColumnas, _numFilas, engine().random());
    if (_mm) _mm->PlayCostalada();
    for (int i = 0; i < _numColumnas; ++i)
        for (int j = 0; j < _numFilas; ++j)
            if (MosaicoTile* t = Tile(i, j)) {
                // The map gives the target cell by column and row, and CalcularPosicion turns it
                // into a board position for the flight.
                const auto& d = mapa.Destino(i, j);
                t->Descolocar(CalcularPosicion(d[0], d[1]));
            }
    _descolocado = true;
    // The clock runs from the moment the pieces can be taken: the preview and the scatter are not
    // the child's time.
    Invoke("EmpezarReloj", 1.f / MosaicoTile::_velocidadDescoloque,
           [this] { _tiempoInicial = engine().time().time(); });
}

int MosaicoManager::Celda(rt::Vec3 centro) const {
    // Before PrepararPuzle both sizes are zero and would be divided by below.
    if (_dimensionesX <= 0 || _dimensionesY <= 0) return -1;
    // Rounds to the nearest cell centre, so a point need not be exact. With four columns 2 wide, x
    // = 1.3 gives 2.15 and so column 2, while x = 5 gives 4, which is off the board and returns
    // -1.
    const int c = static_cast<int>(std::lround(centro.x / _dimensionesX + static_cast<float>(_numColumnas - 1) * 0.5f));
    const int f = static_cast<int>(std::lround(static_cast<float>(_numFilas - 1) * 0.5f - centro.y / _dimensionesY));
    if (c < 0 || f < 0 || c >= _numColumnas || f >= _numFilas) return -1;
    return c * _numFilas + f;
}

MosaicoTile* MosaicoManager::Ocupante(rt::Vec3 centro) const {
    const int i = Celda(centro);
    return i < 0 || static_cast<size_t>(i) >= _ocupantes.size() ? nullptr : _ocupantes[static_cast<size_t>(i)];
}

void MosaicoManager::Ocupar(rt::Vec3 centro, MosaicoTile* tile) {
    const int i = Celda(centro);
    // Writes this one cell only: the cell the piece held before keeps its entry until it is
    // written too. A centre off the board is ignored.
    if (i >= 0 && static_cast<size_t>(i) < _ocupantes.size()) _ocupantes[static_cast<size_t>(i)] = tile;
}

// ---------------------------------------------------------------- pieces home and the end

void MosaicoManager::TileColocado() {
    // Further calls after the last piece are dropped, so the count never goes below zero and the
    // end is scheduled once.
    if (_tilesRestantes <= 0) return;
    --_tilesRestantes;
    PlayAcierto();
    if (_tilesRestantes > 0) return;
    _jugando = false;
    // The time is taken here and not in PartidaTerminada, so the wait before the end panel does
    // not cost the child stars.
    _tiempoFinal = engine().time().time();
    Invoke("PartidaTerminada", kEsperaFinal, [this] { PartidaTerminada(); });
}

int MosaicoManager::Estrellas(float segundos, int piezas) {
    // An odd count is rounded down to even, and at least 1 keeps the division valid. Nine pieces
    // give 8 seconds a star: 20 s is 2 full steps, so 8 stars, and from 72 s on it stays at 1.
    const int d = std::max(2 * (piezas / 2), 1);
    return std::max(1, 10 - static_cast<int>(std::floor(std::max(segundos, 0.f) / static_cast<float>(d))));
}

void MosaicoManager::PartidaTerminada() {
    LevelManager::PartidaTerminada();
    _escena = "Coleccion";
    if (_animator) _animator->SetTrigger("BienTotal");
    // The difficulty record is written for levels 0 to 2, so any other level is pulled into that
    // range; without a game manager it is 0.
    const int nivel = std::clamp(_gm ? _gm->Nivel() : 0, 0, 2);
    // The mosaic and the picture memory share this step.
    if (DatosJuego::GetDificultad("memory", 0, nivel, 0) == 0) DatosJuego::SetDificultad("memory", 0, nivel, 1);

    // The time the child played: from the scatter's landing to the last piece home.
    _tiempoJugado = std::max(_tiempoFinal - _tiempoInicial, 0.f);
    const int estrellas = Estrellas(_tiempoJugado, _numeroPiezas);
    EscribirTiempoYEstrellas(_tiempoJugado, estrellas, EstrellasEncendidas(estrellas));
    Analitica("Gana", static_cast<int>(std::floor(_tiempoJugado)), estrellas);
    if (_gm) {
        _gm->SetEstrellas(_gm->Estrellas() + estrellas);
        _gm->OrigenDeEstrellas = 0;
    }
    PlayPartidaTerminada();
}

void MosaicoManager::SetPausa(bool pausado) {
    const bool enPausa = _estadoPausa;
    // The earlier state is read before this call, which may change it. Comparing the two tells a
    // real resume from a call that found the game running.
    PausaNivel(pausado);
    // The tap that resumed must not also take the piece under it.
    if (!pausado && enPausa && !_estadoPausa) {
        // Update ignores touches while this is set, so the pause is held a little longer for the
        // board alone.
        _estadoPausa = true;
        Invoke("_permitirDestape", kRetrasoDestape, [this] { _estadoPausa = false; });
    }
}

void MosaicoManager::IrAMenu(const std::string& escena) {
    // Kept because the CargarEscena hook loads whatever name is stored here when the animation
    // reaches it.
    _escena = escena;
    SalirAEscena(escena);
}

void MosaicoManager::CargarEscena() {
    engine().scenes().LoadScene(_escena);
}

void MosaicoManager::Final() {
    // Leaves by the same route as a menu button, with "Coleccion" as the target after a win.
    if (LevelManager* nivel = LevelManager::Instance()) nivel->IrAMenu(_escena);
}

// ---------------------------------------------------------------- sounds and Tiko

void MosaicoManager::PlayAcierto() {
    if (_mm) _mm->PlayAcierto();
}

void MosaicoManager::PlayError() {
    if (_mm) _mm->PlayError();
}

void MosaicoManager::PlayWhoses() {
    if (_mm) _mm->PlayWhose();
}

void MosaicoManager::PlaySilbato() {
    if (!_mm) return;
    _mm->PlaySilbato();
    _mm->MusicIn(_mm->PuzzleMusic);
}

void MosaicoManager::PlayPartidaTerminada() {
    if (_mm) _mm->PlayVictory();
}

void MosaicoManager::PasearTiko() {
    if (_tikoAnimator) _tikoAnimator->SetTrigger("Pasear");
}

// ---------------------------------------------------------------- touches

void MosaicoManager::Update() {
    // A piece held when the pause begins stays held. On the first frame after it, ManejarToques
    // either goes on moving it or drops it, depending on whether the finger is still there.
    if (_estadoPausa || _sinEstado) return;
    ManejarToques();
}

rt::Vec3 MosaicoManager::PuntoPuntero(rt::Vec2 pantalla) const {
    const rt::Camera* cam = engine().mainCamera();
    return cam ? cam->ScreenToWorldPoint({pantalla.x, pantalla.y, _distanciaCamaraArrastre}) : rt::Vec3{};
}

bool MosaicoManager::ComprobarToque(rt::Vec2 pantalla, int dedo) {
    const rt::Camera* cam = engine().mainCamera();
    if (!cam) return false;
    const rt::RaycastHit golpe =
        engine().physics3D().Raycast(cam->ScreenPointToRay(pantalla), kLargoRayo, _mascaraTiles);
    if (!golpe) return false;
    _tileArrastrado = golpe.collider->gameObject().GetComponentInParent<MosaicoTile>();
    // Agarrar can refuse the piece, and then no finger is recorded although _tileArrastrado is
    // set. A drag is therefore recognised by _dedoActual and not by that pointer.
    _dedoActual = _tileArrastrado && _tileArrastrado->Agarrar(PuntoPuntero(pantalla)) ? dedo : -1;
    // True means that the ray hit something, not that a piece was taken; it ends the search
    // through this frame's touches.
    return true;
}

void MosaicoManager::ManejarToques() {
    const rt::Input& input = engine().input();
    if (_dedoActual < 0) {
        for (const rt::Touch& t : input.touches())
            if (t.phase == rt::TouchPhase::Began && ComprobarToque(t.position, t.fingerId)) break;
        // The mouse plays as finger 0 and is tried only when no touch has taken a piece.
        if (input.GetMouseButtonDown() && _dedoActual < 0) ComprobarToque(input.mousePosition(), 0);
        return;
    }
    // A second finger is ignored: only the one that took the piece moves it.
    const rt::Touch* t = input.FindTouch(_dedoActual);
    if (t && t->phase == rt::TouchPhase::Moved) {
        _tileArrastrado->Arrastrar(PuntoPuntero(t->position));
    } else if (t && t->phase == rt::TouchPhase::Stationary) {
        // A resting finger moves nothing, but it must be caught here so that it does not fall
        // through to the release below.
        return;
    } else if (!input.GetMouseButton() || _dedoActual != 0) {
        if (_tileArrastrado) _tileArrastrado->Soltar();
        _dedoActual = -1;
    } else {
        _tileArrastrado->Arrastrar(PuntoPuntero(input.mousePosition()));
    }
}

}  // namespace tiko
