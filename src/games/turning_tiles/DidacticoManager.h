#pragma once
// The turning-tiles game. A picture of the stage's theme is cut into 2, 4, 6 or 9 pieces, each on a
// four-sided tile; every side of a tile shows the same piece of another picture, side 0 that of the
// model shown beside the board with its name. The child first chooses how many pieces with the piece
// selector, then taps tiles to turn them a quarter turn at a time; when every tile shows side 0 the
// picture is whole and the game is won, with more stars the quicker it went. It has no lives and
// cannot be lost.
//
// The level animator (on this object) opens the selector on "ElegirNivel", closes it on
// "FinElegirNivel", shows the board of integer "Piezas", celebrates on "End" and leaves on
// "IrAEscena"; its clips call the timeline hooks ComprobarTutorial, PrepararPuzle, PlayWhoses and Final.

#include <array>
#include <string>
#include <vector>

#include "core/CategoriaSO.h"
#include "core/LevelManager.h"
#include "core/ReceptorSeleccionPiezas.h"
#include "platform/Math.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"

namespace rt {
class Animator;
class SpriteRenderer;
}  // namespace rt

namespace tiko {

class GameManager;
class Localizator;
class MusicManager;
class TileController;

class DidacticoManager : public LevelManager, public ReceptorSeleccionPiezas {
  public:
    static constexpr int kTableros = 4;
    static constexpr float kEsperaFinal = 0.5f;  // from the last right tile to the win
    static constexpr float kLongitudRayo = 20.f;

    DidacticoManager();
    ~DidacticoManager() override;

    static DidacticoManager* Instance();

    // ---- set in the scene
    std::vector<TileController*> Tiles;  // every tile of every board
    rt::SpriteRenderer* Modelo = nullptr;
    Localizator* Titulo = nullptr;
    int _mascaraTiles = 0;
    rt::Color _colorPruebas = rt::Color::White();
    float TamanoTablero = 6.f;  // world width and height the whole picture covers on every board

    // Columns and rows of each board: 2, 4, 6 and 9 pieces.
    static constexpr std::array<std::array<int, 2>, kTableros> _dimensiones{{{1, 2}, {2, 2}, {3, 2}, {3, 3}}};

    // ---- called by the piece selector and the tiles
    void FinSeleccionPiezas(int indice) override;
    bool PosicionCorrecta();
    void PosicionIncorrecta();
    rt::Color ObtenerColor(bool correcto = true) const;
    // Piece `pieza` (row by row from the top left) of picture `cara` of the drawn category.
    rt::SpriteRef ObtenerForma(int pieza = 0, int cara = 0);
    bool GetPausa() const { return _estadoPausa; }

    // ---- timeline hooks
    void ComprobarTutorial();
    void PrepararPuzle();
    void PlayWhoses();
    void Final();

    // ---- LevelManager
    std::string _nombreEvento() const override;
    void PartidaTerminada() override;
    void SetPausa(bool _pausado = true) override;
    void IrAMenu(const std::string& escena) override;

    // ---- the game as it stands
    int PiezasCorrectas() const { return _piezasCorrectas; }
    int PiezasPuzzle() const { return _piezasPuzzle; }
    int IndiceDimensiones() const { return _indiceDimensiones; }
    bool TableroElegido() const { return _tableroElegido; }
    bool TableroPreparado() const { return _piezasPuzzle > 0; }
    const CategoriaSO& Categoria() const { return _categoria; }
    // The tiles of the board in play.
    std::vector<TileController*> TilesEnJuego() const;
    // One star less every 3 s per two pieces (3 s for 2 pieces, 12 s for 9), from ten down to one.
    static int EstrellasPorTiempo(float segundos, int piezas);

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void Tocar(rt::Vec2 pantalla);

    GameManager* _gm = nullptr;
    int _piezasCorrectas = 0;
    std::string _escena = "Menu";
    rt::Animator* _anim = nullptr;
    MusicManager* _mm = nullptr;
    int _piezasPuzzle = 0;
    int _cortesH = 0, _cortesV = 0;
    CategoriaSO _categoria;
    int _indiceDimensiones = 0;
    bool _tableroElegido = false;
    bool _sinEstado = false;
    // Each picture of the category rastered at the board's size, so its pieces are as sharp as the screen.
    std::vector<std::shared_ptr<rt::Texture>> _texturas;

    static inline DidacticoManager* _instance = nullptr;
};

}  // namespace tiko
