#include "core/GameManager.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "core/DatosJuego.h"
#include "core/LoadCompany.h"
#include "core/MusicManager.h"
#include "core/OpcionesPrograma.h"
#include "core/Sorteos.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"

namespace tiko {

GameManager::~GameManager() {
    if (_instance == this) _instance = nullptr;
}

int GameManager::NivelPorEdad(int edad) {
    if (edad < 6) return 0;
    return edad < 8 ? 1 : 2;
}

void GameManager::Awake() {
    // Only the first game state of a run honours --scene; a later one (the start-up scene opened
    // again) goes on to the menu as usual.
    _primeroDeLaPartida = _instance == nullptr;
    _instance = this;

    std::string error;
    if (auto tabla = ContenedorCadenas::Load(error)) {
        _cadenas = std::move(tabla);
    } else {
        // Texts then show their keys (Spanish); the game goes on.
        rt::Log("No se pudo leer la tabla de cadenas: " + error);
        _cadenas = std::make_unique<ContenedorCadenas>();
    }

    _idioma = DatosJuego::Idioma();
    _estrellas = DatosJuego::Estrellas();
    _edad = DatosJuego::Edad();
    _nivel = DatosJuego::Nivel();
    // A saved level that failed its check (or is none of the three) while the age survived: the play
    // button would skip the age screen and every game would run at a level it does not have. The age
    // decides the level, so it is worked out again and saved.
    if (_edad > 0 && (_nivel < 0 || _nivel > 2)) SetNivel(NivelPorEdad(_edad));
    EstrellasEntregadas = _estrellas;
    // Touches reach the game only as touches: this runtime never turns them into mouse events.
}

void GameManager::Start() {
    engine().DontDestroyOnLoad(gameObject());
    ProgramarPrimeraEscena();
    // This object outlives the logo scene, so a later visit to it (the loading scene opened again, or a
    // scene that found no game state) makes no new one: the one alive moves the game on from there too.
    OnSceneLoaded([this](const std::string& escena) {
        if (escena == LoadCompany::kEscenaLogo) ProgramarPrimeraEscena();
    });
}

void GameManager::ProgramarPrimeraEscena() {
    const bool cinematicaVista = DatosJuego::Cinematica();
    Invoke("CargarPrimeraEscena", kEsperaInicial, [this, cinematicaVista] { CargarPrimeraEscena(cinematicaVista); });
}

void GameManager::CargarPrimeraEscena(bool cinematicaVista) {
    rt::SceneManager& escenas = scenes();
    const std::string pedida = EscenaPedida(engine());
    const bool honrarPedida = _primeroDeLaPartida;
    _primeroDeLaPartida = false;  // a scene asked for that leads back here (the loading scene) opens once
    if (honrarPedida && !pedida.empty() && pedida != escenas.activeScene() && escenas.Has(pedida)) {
        escenas.LoadScene(pedida);
        return;
    }
    escenas.LoadScene(cinematicaVista ? "Menu" : "Cinematica");
}

void GameManager::SetEstrellas(int valor) {
    _estrellas = valor;
    DatosJuego::SetEstrellas(valor);
}

void GameManager::SetNivel(int valor) {
    _nivel = valor;
    DatosJuego::SetNivel(valor);
}

void GameManager::SetEdad(int valor) {
    _edad = valor;
    DatosJuego::SetEdad(valor);
}

void GameManager::SetEscenario(int valor) {
    _escenario = valor;
    MusicManager* musica = MusicManager::Instance();
    if (!musica) return;  // a scene opened on its own for testing may have no music
    if (valor < 0)
        musica->PlayMenu();
    else
        musica->PlaySelection(valor);
}

int GameManager::PaginasAPasar() {
    const int paginas = _paginasAPasar;
    _paginasAPasar = 0;
    return paginas;
}

const std::string& GameManager::NombreNivel() const {
    // Before an age is entered the level is -1: name the easiest rather than read outside the table.
    return nombresNivel[static_cast<size_t>(std::clamp(_nivel, 0, 2))];
}

namespace {
const CategoriaSO* CategoriaDe(const std::vector<CategoriaSO>& categorias, int tema) {
    const size_t t = static_cast<size_t>(std::clamp(tema, 0, 2));
    return t < categorias.size() ? &categorias[t] : nullptr;
}
}  // namespace

CategoriaSO GameManager::Sorteo(int tematica) const {
    const CategoriaSO* c = CategoriaDe(Categorias, tematica);
    return c ? c->Sorteo() : CategoriaSO{};
}

VarianteSO GameManager::ElementoAlAzar(int tematica) const {
    const CategoriaSO* c = CategoriaDe(Categorias, tematica);
    return c ? c->ElementoAlAzar() : VarianteSO{};
}

CategoriaSO GameManager::SorteoMemory(int parejas) const {
    return Puzles.SorteoMemory(parejas);
}

std::vector<ColorJuego> GameManager::SorteoColores() const {
    std::vector<ColorJuego> colores;
    for (int i : Sorteos::SorteoPosiciones(static_cast<int>(Colores.size()), 0))
        colores.push_back(Colores[static_cast<size_t>(i)]);
    return colores;
}

ColorJuego GameManager::ColorAlAzar() const {
    if (Colores.empty()) return {};
    return Colores[static_cast<size_t>(random().Range(0, static_cast<int>(Colores.size())))];
}

rt::SpriteRef GameManager::ObtenerForma(int forma) const {
    const CategoriaSO* c = CategoriaDe(Categorias, _escenario);
    if (!c || c->Variantes.empty()) return nullptr;
    const int cuantas = static_cast<int>(c->Variantes.size());
    if (forma >= cuantas) {
        rt::Log("La forma pedida esta fuera del rango");
        forma = cuantas - 1;
    }
    return c->Variantes[static_cast<size_t>(std::max(forma, 0))].Imagen;
}

bool GameManager::ObtenerCromo(const std::string& nombreCromo, int& estrellasCromo, bool& valoracionCromo,
                               int& paginasAPasar) const {
    for (const CromoColeccion& cromo : cromos) {
        if (cromo.Nombre != nombreCromo) continue;
        estrellasCromo = cromo.Estrellas;
        valoracionCromo = cromo.Valorar;
        paginasAPasar = cromo.PaginasAPasar;
        return true;
    }
    // Unknown stickers count as gifts: shown unlocked in the album, never announced.
    estrellasCromo = 0;
    valoracionCromo = true;
    paginasAPasar = 0;
    return false;
}

int GameManager::AjusteNivel(bool resultadoGlobos) {
    if (resultadoGlobos) {
        ++_aciertosGlobos;
        _erroresGlobos = 0;
        if (_aciertosGlobos >= 4) {
            _aciertosGlobos = 0;
            return 1;
        }
        return 0;
    }
    _aciertosGlobos = 0;
    ++_erroresGlobos;
    if (_erroresGlobos >= 2) {
        _erroresGlobos = 0;
        return -1;
    }
    return 0;
}

void GameManager::SeleccionarIdioma(const std::string& idioma) {
    _idioma = idioma;
    DatosJuego::SetIdioma(idioma);
}

std::string GameManager::Localizar(const std::string& cadenaOrigen) const {
    std::string resultado = cadenaOrigen;  // Spanish, or a key the table does not have
    if (_idioma != "es") {
        if (const Cadena* cadena = _cadenas->Buscar(cadenaOrigen)) {
            if (const std::optional<std::string>* columna = cadena->Columna(_idioma)) {
                if (!columna->has_value())
                    resultado.clear();  // the file left this language out
                else if ((*columna)->empty())
                    resultado = " ";
                else
                    resultado = **columna;
            }
        }
    }
    if (resultado.empty()) {
        rt::Log("No existe la cadena '" + cadenaOrigen + "' en el idioma " + _idioma);
        return " ";
    }
    return resultado;
}

std::shared_ptr<const rt::Font> GameManager::ObtenerFuente() const {
    for (const FuenteIdioma& f : FuentesIdioma)
        if (f.Idioma == _idioma) return f.Fuente;
    return nullptr;
}

// ---- the tables a designer sets on the GameManager of the start-up scene

namespace {

CategoriaSO Categoria(rt::Engine& engine, const std::string& nombre, const std::string& prefijo,
                      std::initializer_list<std::pair<const char*, const char*>> variantes) {
    CategoriaSO c;
    c.NombreCategoria = nombre;
    for (const auto& [dibujo, clave] : variantes) {
        const std::string imagen = prefijo + dibujo;
        c.Variantes.push_back({clave, engine.assets().GetSprite(imagen), engine.assets().GetSprite(imagen + "_count")});
    }
    return c;
}

}  // namespace

void ConfigurarGameManager(GameManager& gm, rt::Engine& engine) {
    // Album order, three stickers a page. The album opens on its cover and turns once by itself to the
    // first spread (stickers 1 to 6); the next six lie one spread further, the last five two. Thresholds
    // run over the stars of a whole play-through (15 games of 4 to 10 stars), the last ones needing a
    // few games played again. The heart is the album's welcome gift: there from its first opening,
    // whatever the stars, and never announced in the menu.
    gm.cromos = {
        {"heart", 0, true, 0},
        {"sun", 4, false, 0},
        {"moon", 8, false, 0},
        {"rocket", 12, false, 0},
        {"whale", 16, false, 0},
        {"octopus", 20, false, 0},
        {"dinosaur", 25, false, 1},
        {"dragon", 30, false, 1},
        {"unicorn", 36, false, 1},
        {"robot", 42, false, 1},
        {"castle", 48, false, 1},
        {"pirate_ship", 55, false, 1},
        {"hot_air_balloon", 62, false, 2},
        {"turtle", 70, false, 2},
        {"butterfly", 80, false, 2},
        {"rainbow", 95, false, 2},
        {"tiko_star", 120, false, 2},
    };

    // Cyrillic reads well in the labels' own family but gets its own font asset for the size rule;
    // Chinese and Korean need a font that has their characters, drawn bold like the Latin labels. That
    // font has a bold face of its own (a synthesized bold fuses close strokes: Korean "메" reads as
    // "미"), and its regional forms: simplified and traditional Chinese and Korean each get theirs.
    engine.assets().RegisterFont({"ruso", "DejaVu Sans", true});
    engine.assets().RegisterFont({"asia", "Noto Sans CJK SC", true});
    engine.assets().RegisterFont({"asiaTradicional", "Noto Sans CJK TC", true});
    engine.assets().RegisterFont({"coreano", "Noto Sans CJK KR", true});
    gm.FuentesIdioma = {{"ru", engine.assets().GetFont("ruso")},
                        {"cs", engine.assets().GetFont("asia")},
                        {"ct", engine.assets().GetFont("asiaTradicional")},
                        {"ko", engine.assets().GetFont("coreano")}};

    gm.Categorias = {
        Categoria(engine, "animales", "animals_",
                  {{"dog", "Perro"},
                   {"cat", "Gato"},
                   {"cow", "Vaca"},
                   {"pig", "Cerdo"},
                   {"sheep", "Oveja"},
                   {"duck", "Pato"},
                   {"rabbit", "Conejo"},
                   {"frog", "Rana"},
                   {"lion", "León"},
                   {"elephant", "Elefante"}}),
        Categoria(engine, "transportes", "transport_",
                  {{"car", "Coche"},
                   {"bus", "Autobús"},
                   {"train", "Tren"},
                   {"plane", "Avión"},
                   {"boat", "Barco"},
                   {"bicycle", "Bicicleta"},
                   {"helicopter", "Helicóptero"},
                   {"truck", "Camión"},
                   {"tractor", "Tractor"},
                   {"rocket", "Cohete"}}),
        Categoria(engine, "frutas", "fruit_",
                  {{"apple", "Manzana"},
                   {"banana", "Plátano"},
                   {"pear", "Pera"},
                   {"orange", "Naranja"},
                   {"strawberry", "Fresa"},
                   {"grapes", "Uvas"},
                   {"cherries", "Cerezas"},
                   {"watermelon", "Sandía"},
                   {"pineapple", "Piña"},
                   {"lemon", "Limón"}}),
    };

    // The colour orange is "Anaranjado": "Naranja" is the fruit, and one key has one translation.
    gm.Colores = {
        {"Rojo", rt::Color::Hex("#e63946")},   {"Azul", rt::Color::Hex("#1d7bd8")},
        {"Verde", rt::Color::Hex("#2a9d4b")},  {"Amarillo", rt::Color::Hex("#ffd60a")},
        {"Morado", rt::Color::Hex("#8e44ad")}, {"Anaranjado", rt::Color::Hex("#f77f00")},
        {"Rosa", rt::Color::Hex("#ff70a6")},   {"Negro", rt::Color::Hex("#2b2d42")},
    };

    gm.Puzles.NombreCategoria = "puzles";
    for (const auto& [dibujo, clave] :
         std::initializer_list<std::pair<const char*, const char*>>{{"farm", "Granja"},
                                                                    {"beach", "Playa"},
                                                                    {"space", "Espacio"},
                                                                    {"sea", "Mar"},
                                                                    {"forest", "Bosque"},
                                                                    {"city", "Ciudad"},
                                                                    {"circus", "Circo"},
                                                                    {"garden", "Jardín"},
                                                                    {"snow", "Nieve"},
                                                                    {"jungle", "Selva"},
                                                                    {"castle", "Castillo"},
                                                                    {"rainbow", "Arcoíris"}}) {
        rt::SpriteRef imagen = engine.assets().GetSprite(std::string("puzzle_") + dibujo);
        gm.Puzles.Variantes.push_back({clave, imagen, imagen});
    }
}

}  // namespace tiko
