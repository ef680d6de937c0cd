#pragma once
// The memory game. Face-down cards lie in a grid; the child turns two at a time, and two that match
// stay face-up with a tick while two that do not turn back half a second later (or at once, when a
// third card is tapped). One scene plays four games, chosen as it starts:
// - from the sticker album: picture pairs, as many cards as the child picks on the piece-count
//   selector, with the album card's picture on the backs; the game then goes back to the album;
// - from the menu, by stage and level: fruit pairs (stage 2) or instrument pairs (any other stage) for
//   the youngest, operations to be matched with their results above.
// The faster the pairs are found, the more stars (3 s a pair for the full ten).
//
// The opening, the selector, the tutorial and the end panels are animations of the level animator (on
// this object). They call the timeline hooks ComprobarTutorial, PrepararPuzle, PlayWhoses, PasearTiko,
// CargarEscena and Final. The level animator's states: "Inicio" (the album opening, leading to the
// selector "ElegirNivel"), "InicioEscenaSinSeleccion" (the opening of the menu games), "FinElegirNivel"
// (after the selector) and "Juego"; triggers "ElegirNivel" and "FinElegirNivel".

#include <array>
#include <string>
#include <vector>

#include "core/AjusteParametrosSO.h"
#include "core/CategoriaSO.h"
#include "core/LevelManager.h"
#include "core/ReceptorSeleccionPiezas.h"
#include "games/memory/TiposMemory.h"
#include "platform/Math.h"
#include "platform/Sprite.h"
#include "platform/Template.h"

namespace rt {
class Animator;
class Transform;
}  // namespace rt

namespace tiko {

class GameManager;
class MemoryTile;
class MusicManager;
class TutorialMemory;

class MemoryManager : public LevelManager, public ReceptorSeleccionPiezas {
  public:
    static constexpr int kCartasMenu = 8;  // every menu game: 4 columns x 2 rows
    static constexpr int kColumnasMenu = 4;
    static constexpr int kFilasMenu = 2;
    static constexpr int kOperaciones = 4;          // operations per game, each with its result
    static constexpr int kMaxSorteos = 1000;        // draws tried for a result not used yet
    static constexpr float kDistanciaVuelo = 12.f;  // the cards fly in from this far
    static constexpr float kSeparacion = 0.1f;      // gap between cards
    static constexpr float kAltoTablero = 6.f;      // the grid's room, world units
    static constexpr float kAnchoTablero = 10.f;
    static constexpr float kEsperaTapar = 0.5f;       // a wrong pair is shown this long
    static constexpr float kEsperaPaseo = 0.8f;       // from the album's opening to Tiko's walk
    static constexpr float kEsperaDestape = 0.5f;     // taps are refused this long after a pause ends
    static constexpr float kSegundosPorPareja = 3.f;  // one star less for each such share of time
    static constexpr int kMaxEstrellas = 10;
    static constexpr float kLongitudRayo = 20.f;

    // Grid per option index of the selector: columns and rows (6, 8, 12, 16, 20 and 24 cards).
    static constexpr std::array<std::array<int, 2>, 6> kDimPuzle{{{3, 2}, {4, 2}, {4, 3}, {4, 4}, {5, 4}, {6, 4}}};

    MemoryManager();
    ~MemoryManager() override;

    static MemoryManager* Instance();

    // ---- set in the scene
    rt::Template plantillaTile;                       // one card; carries a MemoryTile
    int _mascaraTiles = 0;                            // layers of the cards' colliders
    std::array<CategoriaSO, 2> parejaEjercicio{};     // [0] fruit pairs, [1] instrument pairs
    std::array<rt::SpriteRef, 2> reversoEjercicio{};  // their card backs
    std::array<AjusteParametrosSO, 3> parametrosA{};  // operations by level, stage 2
    std::array<AjusteParametrosSO, 3> parametrosB{};  // operations by level, every other stage
    TutorialMemory* _tutorial = nullptr;              // the demonstration and the idle hint

    // ---- what this visit plays
    TiposMemory tipoMemory = TiposMemory::parejas;
    AjusteParametrosSO parametrosActuales{};
    std::string simboloOperacion;
    std::array<std::string, kCartasMenu> textoTiles{};  // 0-3 the operations, 4-7 their results
    std::array<int, kCartasMenu> resultados{};          // the result belonging to each entry

    // ---- from the selector (album games)
    void FinSeleccionPiezas(int indice) override;

    // ---- the cards
    // Draws the four operations: none repeats another's result or answers 0.
    void SortearOperaciones();
    // A tap hit this card (or a part of it).
    void DestaparTile(rt::Transform& tile);
    // A card's face-up turn has finished.
    void IndicarDestape(MemoryTile* destapado);
    // The two cards of the current try turn face-down again.
    void TaparTodo();

    // ---- timeline hooks (called by the level animator only)
    void PrepararPuzle();
    void PlayWhoses();
    void ComprobarTutorial();
    void PasearTiko();
    void CargarEscena();
    void Final();

    // ---- LevelManager
    std::string _nombreEvento() const override;
    void PartidaTerminada() override;
    void SetPausa(bool _pausado = true) override;
    void SaltarTutorial() override;
    void IrAMenu(const std::string& escena) override;

    // Up to `parejas` whole pairs of a category (two variants of the same name each), in random order:
    // a category of another size than the board's never deals a card without its pair.
    static CategoriaSO ParejasCompletas(const CategoriaSO& categoria, int parejas);
    // Stars for a game of `numeroPiezas` cards solved in `segundos`.
    static int Estrellas(float segundos, int numeroPiezas);

    // ---- what the game is doing (as the screen shows it, and for the tests and the built-in player)
    const std::vector<MemoryTile*>& Tiles() const { return _tiles; }
    int NumeroPiezas() const { return _numeroPiezas; }
    int Columnas() const { return _columnas; }
    int Filas() const { return _filas; }
    int IndiceDimensiones() const { return _indiceDimensiones; }
    int ParejasRestantes() const { return _parejasRestantes; }
    int TilesDestapados() const { return _tilesDestapados; }
    bool Repartido() const { return _repartido; }
    bool SeleccionHecha() const { return _seleccionHecha; }
    MemoryTile* AnteriorDestapado() const { return _anteriorDestapado; }
    MemoryTile* ActualDestapado() const { return _actualDestapado; }
    const std::string& Escena() const { return _escena; }
    // The pictures this game dealt (picture games) and their back.
    const CategoriaSO& Cartas() const { return _cartas; }
    const rt::SpriteRef& Reverso() const { return _reverso; }

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void ElegirVariante();
    void SortearCartas();
    void PrepararTutorial();
    void Repartir(int columnas, int filas);
    void ToqueEn(rt::Vec2 pantalla);
    std::string EscenaSalida() const;

    std::vector<MemoryTile*> _tiles;
    rt::Animator* _tikoAnimator = nullptr;
    rt::Animator* _animator = nullptr;
    std::string _escena = "Menu";
    int _numeroPiezas = 6;
    int _indiceDimensiones = 0;
    int _columnas = 0;
    int _filas = 0;
    GameManager* _gm = nullptr;
    MusicManager* _mm = nullptr;
    int _tilesDestapados = 0;
    int _parejasRestantes = 0;
    MemoryTile* _anteriorDestapado = nullptr;
    MemoryTile* _actualDestapado = nullptr;
    std::string _nombreAnteriorDestapado;
    CategoriaSO _cartas;
    rt::SpriteRef _reverso;
    bool _seleccionHecha = false;
    bool _repartido = false;
    bool _sinEstado = false;  // no game state: the scene hands over to "company"

    static inline MemoryManager* _instance = nullptr;
};

}  // namespace tiko
