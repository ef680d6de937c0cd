#pragma once
// The mosaic game: a picture from the sticker album is rebuilt. The child picks a piece count on the
// selector; the picture is cut into a square grid of pieces that rise into place as the whole picture,
// and 3 s later they fly apart so that no piece lies on its own cell. The child drags pieces: one
// dropped inside its own cell flies home and the piece that held the cell flies to the place the
// dropped one came from; any other drop sends the piece back. When every piece is home the game ends
// with stars for the time it took and goes back to the album.
//
// The opening, the selector and the end panel are animations of the level animator (on this object);
// they call the timeline hooks ComprobarTutorial, PrepararPuzle, PlayWhoses, CargarEscena and Final.
// Scene objects found by name: "TikoInicio", "MosaicoPuzzle", "VentanaPausa", "Minutos", "Segundos",
// "NumeroEstrellas".

#include <array>
#include <string>
#include <vector>

#include "core/LevelManager.h"
#include "core/ReceptorSeleccionPiezas.h"
#include "platform/Math.h"
#include "platform/Sprite.h"
#include "platform/Template.h"

namespace rt {
class Animator;
class Random;
class SpriteRenderer;
class Transform;
}  // namespace rt

namespace tiko {

class GameManager;
class MosaicoTile;
class MusicManager;

// Where the scatter lays each piece: for the piece whose own cell is (columna, fila), the cell it goes
// to. Every cell receives exactly one piece, and none its own.
struct MapaDescolocacion {
    int columnas = 0, filas = 0;
    std::vector<std::array<int, 2>> destinos;  // [columna * filas + fila] = {column, row}
    const std::array<int, 2>& Destino(int columna, int fila) const {
        return destinos[static_cast<size_t>(columna * filas + fila)];
    }
};

class MosaicoManager : public LevelManager, public ReceptorSeleccionPiezas {
  public:
    // The depth in front of the camera at which the finger's screen point becomes a world point: the
    // depth of a dragged piece, so it stays under the finger.
    static constexpr float _distanciaCamaraArrastre = 7.52f;
    static constexpr float kAltoMosaico = 7.5f;      // the assembled picture's height
    static constexpr float kDistanciaSubida = 12.f;  // pieces rise from this far below their cells
    static constexpr float kEsperaDescolocar = 3.f;  // the whole picture shows this long
    static constexpr float kEsperaFinal = 1.f;       // from the last piece home to the end panel
    static constexpr float kEsperaTiko = 0.8f;       // Tiko walks in after this
    static constexpr float kRetrasoDestape = 0.2f;   // after a resume, before pieces can be taken again
    static constexpr float kLargoRayo = 20.f;
    static constexpr float kPixelesPorUnidad = 50.f;
    // Columns and rows by the selector's option index: 2 x 2 up to 7 x 7.
    static constexpr std::array<std::array<int, 2>, 6> kDimPuzle{{{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}};

    MosaicoManager();
    ~MosaicoManager() override;

    static MosaicoManager* Instance();

    // ---- set in the scene
    rt::Template plantillaPieza;             // one piece, carrying a MosaicoTile
    rt::SpriteRenderer* _muestra = nullptr;  // shows the whole picture
    int _mascaraTiles = 0;                   // layers of the pieces' boxes
    rt::Transform* _bandeja = nullptr;       // the tray under the pieces, drawn for a square picture

    // The selector's play button.
    void FinSeleccionPiezas(int indice) override;

    // ---- timeline hooks (called by the level animator only)
    void ComprobarTutorial();
    void PrepararPuzle();
    void PlayWhoses();
    void CargarEscena();
    void Final();

    // The scatter, 3 s after the picture is built.
    void Descolocar();
    // The centre of a cell on the board: column 0 on the left, row 0 at the top, the grid centred.
    rt::Vec3 CalcularPosicion(int columna, int fila) const;
    // The piece picture of one cell: the same texture, the cell's rectangle of the picture.
    static rt::SpriteRef ObtenerPorcion(const rt::SpriteRef& dibujo, int cortesV, int cortesH, int columna, int fila);
    // A scatter in which no piece stays on its own cell, drawn afresh until one is found. A grid of
    // fewer than two cells has no such scatter: its one piece stays where it is.
    static MapaDescolocacion ObtenerDescolocacion(int columnas, int filas, rt::Random& azar);
    // Stars for a game of `piezas` pieces that took `segundos` of play: 10, one less for every
    // (piece count rounded down to even) seconds, at least 1.
    static int Estrellas(float segundos, int piezas);

    // ---- asked by the pieces
    void TileColocado();
    // The piece that holds the cell with this centre (it lies there or is flying there), or null.
    MosaicoTile* Ocupante(rt::Vec3 centroCelda) const;
    void Ocupar(rt::Vec3 centroCelda, MosaicoTile* tile);

    // ---- sounds
    void PlayAcierto();
    void PlayError();
    void PlaySilbato();
    void PlayPartidaTerminada();

    void PasearTiko();

    // ---- LevelManager
    std::string _nombreEvento() const override;
    void Awake() override;
    void PartidaTerminada() override;
    void SetPausa(bool _pausado = true) override;
    void SaltarTutorial() override;
    void IrAMenu(const std::string& escena) override;

    // ---- what the game is doing (as the screen shows it)
    const rt::SpriteRef& Imagen() const { return _imagen; }
    int NumColumnas() const { return _numColumnas; }
    int NumFilas() const { return _numFilas; }
    int NumeroPiezas() const { return _numeroPiezas; }
    int TilesRestantes() const { return _tilesRestantes; }
    int IndiceDimensiones() const { return _indiceDimensiones; }
    rt::Vec2 Dimensiones() const { return {_dimensionesX, _dimensionesY}; }
    // The piece whose own cell is (columna, fila); null before the build.
    MosaicoTile* Tile(int columna, int fila) const;
    const std::vector<MosaicoTile*>& Tiles() const { return _tiles; }
    bool Construido() const { return _construido; }
    bool Descolocado() const { return _descolocado; }
    MosaicoTile* TileArrastrado() const { return _dedoActual >= 0 ? _tileArrastrado : nullptr; }
    // The seconds of play the stars were counted from (set at the end).
    float TiempoJugado() const { return _tiempoJugado; }
    rt::Transform* Tablero() const { return _padre; }
    const std::string& Escena() const { return _escena; }

    void Start() override;
    void Update() override;

  private:
    void ElegirImagen();
    void ManejarToques();
    bool ComprobarToque(rt::Vec2 pantalla, int dedo);
    rt::Vec3 PuntoPuntero(rt::Vec2 pantalla) const;
    int Celda(rt::Vec3 centroCelda) const;

    rt::SpriteRef _imagen;
    std::vector<MosaicoTile*> _tiles;      // [columna * filas + fila], by their own cell
    std::vector<MosaicoTile*> _ocupantes;  // [columna * filas + fila], by the cell they hold
    rt::Transform* _padre = nullptr;       // "MosaicoPuzzle"
    rt::Animator* _tikoAnimator = nullptr;
    rt::Animator* _animator = nullptr;
    std::string _escena = "Coleccion";
    int _numeroPiezas = 4;
    int _indiceDimensiones = 0;
    float _dimensionesY = 0;
    float _dimensionesX = 0;
    int _numColumnas = 1;
    int _numFilas = 1;
    GameManager* _gm = nullptr;
    MusicManager* _mm = nullptr;
    int _tilesRestantes = 0;
    int _dedoActual = -1;
    MosaicoTile* _tileArrastrado = nullptr;
    float _tiempoFinal = 0;
    float _tiempoJugado = 0;
    bool _sinEstado = false;  // no game state: the scene hands over to "company"
    bool _elegido = false;
    bool _construido = false;
    bool _descolocado = false;

    static inline MosaicoManager* _instance = nullptr;
};

}  // namespace tiko
