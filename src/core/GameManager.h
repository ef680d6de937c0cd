#pragma once
// The game state that lives for the whole run: cached progress (stars, age, level), the language and
// the string table, the stage and theme of the game being launched, the tables a designer fills
// (stickers, fonts per language, picture categories, colours, puzzle pictures) and the difficulty
// streaks. Created in the start-up scene "company"; one second after start-up it opens the intro
// cinematic on the first run and the menu afterwards (or the scene named by --scene).

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/CategoriaSO.h"
#include "core/ColorJuego.h"
#include "core/ContenedorCadenas.h"
#include "core/CromoColeccion.h"
#include "core/FuenteIdioma.h"
#include "platform/Component.h"
#include "platform/Font.h"
#include "platform/Sprite.h"

namespace rt {
class Engine;
}

namespace tiko {

class GameManager : public rt::Component {
  public:
    static constexpr float kEsperaInicial = 1.f;  // seconds from start-up to the first scene

    GameManager() = default;
    ~GameManager() override;

    // The single instance, or null before it exists.
    static GameManager* Instance() { return _instance; }

    // Level by age: 0 below 6, 1 for 6 and 7, 2 from 8.
    static int NivelPorEdad(int edad);

    // ---- fields set by scenes and games
    bool EnPantallaColeccion = false;  // the child came from the sticker album
    int EstrellasEntregadas = 0;       // stars the star counter has already shown
    int OrigenDeEstrellas = 0;         // 0 tiles/memory/mosaic, 1 counting, 2 balloons/clock, 3 shape puzzle
    int OrdenJuego = 0;                // activation order of the game being played; -1 from the album

    // ---- editor tables (filled by ConfigurarGameManager, never written by game code)
    std::vector<CromoColeccion> cromos;
    std::vector<FuenteIdioma> FuentesIdioma;
    std::vector<CategoriaSO> Categorias;  // indexed by theme: animals, transport, fruit
    std::vector<ColorJuego> Colores;
    CategoriaSO Puzles;
    std::array<std::string, 3> nombresNivel{"fácil", "medio", "difícil"};

    // ---- properties
    int Estrellas() const { return _estrellas; }
    void SetEstrellas(int valor);  // also saved
    int Nivel() const { return _nivel; }
    void SetNivel(int valor);  // also saved
    int Edad() const { return _edad; }
    void SetEdad(int valor);  // also saved
    int Escenario() const { return _escenario; }
    void SetEscenario(int valor);  // also switches the music: the menu's below 0, else the stage's
    int Tematica() const { return _tematica; }
    void SetTematica(int valor) { _tematica = valor; }
    // Reading consumes it: the album turns these pages once.
    int PaginasAPasar();
    void SetPaginasAPasar(int valor) { _paginasAPasar = valor; }
    const rt::SpriteRef& TemaColeccion() const { return _temaColeccion; }
    void SetTemaColeccion(rt::SpriteRef valor) { _temaColeccion = std::move(valor); }
    // "fácil", "medio" or "difícil" by level (before an age is entered: the first).
    const std::string& NombreNivel() const;

    // ---- pictures and colours
    CategoriaSO Sorteo(int tematica) const;         // theme clamped to 0..2, variants shuffled
    VarianteSO ElementoAlAzar(int tematica) const;  // theme clamped to 0..2
    CategoriaSO SorteoMemory(int parejas) const;    // puzzle pictures as pairs
    std::vector<ColorJuego> SorteoColores() const;  // every colour once, shuffled
    ColorJuego ColorAlAzar() const;
    // The picture `forma` of the category of the current stage (clamped to 0..2); past the end: the last.
    rt::SpriteRef ObtenerForma(int forma = 0) const;
    // The sticker's threshold, rating-gift flag and pages; false (0, true, 0) for an unknown name.
    bool ObtenerCromo(const std::string& nombreCromo, int& estrellasCromo, bool& valoracionCromo,
                      int& paginasAPasar) const;

    // Difficulty change after an answer in the clock or balloon game: +1 after four right in a row,
    // -1 after two wrong in a row, else 0. The streaks are shared by both games for the whole run.
    int AjusteNivel(bool resultadoGlobos);

    // ---- language and texts
    const std::string& ObtenerIdioma() const { return _idioma; }
    // Selects and saves a language; labels are re-translated by the caller.
    void SeleccionarIdioma(const std::string& idioma);
    // The text of a key in the selected language (the key itself in Spanish or when missing).
    std::string Localizar(const std::string& cadenaOrigen) const;
    // The font of the selected language, or null when it uses the labels' own.
    std::shared_ptr<const rt::Font> ObtenerFuente() const;
    const ContenedorCadenas& Cadenas() const { return *_cadenas; }

    void Awake() override;
    void Start() override;

  private:
    void ProgramarPrimeraEscena();
    void CargarPrimeraEscena(bool cinematicaVista);

    inline static GameManager* _instance = nullptr;

    int _nivel = -1;
    int _edad = 0;
    int _escenario = -1;
    int _aciertosGlobos = 0;
    int _erroresGlobos = 0;
    std::unique_ptr<ContenedorCadenas> _cadenas = std::make_unique<ContenedorCadenas>();
    std::string _idioma = "en";
    int _estrellas = 0;
    int _paginasAPasar = 0;
    rt::SpriteRef _temaColeccion;
    int _tematica = 0;
    bool _primeroDeLaPartida = true;  // --scene is still to be honoured (once, by the run's first game state)
};

// Fills the tables a designer would set on the GameManager in the start-up scene (stickers, fonts per
// language, picture categories, colours, puzzle pictures) and registers the language fonts.
void ConfigurarGameManager(GameManager& gm, rt::Engine& engine);

}  // namespace tiko
