#include "games/memory/MemoryManager.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/DatosJuego.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "core/Sorteos.h"
#include "games/memory/MemoryTile.h"
#include "games/memory/TutorialMemory.h"
#include "menu/TikoAnimations.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Physics3D.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"

namespace tiko {

namespace {

bool Contiene(const std::array<int, MemoryManager::kCartasMenu>& resultados, int r) {
    return std::find(resultados.begin(), resultados.end(), r) != resultados.end();
}

// An operation of the asset's kind that answers `r`, for when the asset's ranges have run out of new
// results: the board must never hold two operations with the same answer.
std::string OperacionPara(TipoOperacion tipo, int r) {
    const std::string n = std::to_string(r);
    switch (tipo) {
        case TipoOperacion::resta:
            return std::to_string(r + 1) + "-1";
        case TipoOperacion::multiplicacion:
            return n + "x1";
        case TipoOperacion::division:
            return n + ":1";
        case TipoOperacion::combinadas:
            return n + "+1-1";
        default:
            return std::to_string(r - 1) + "+1";
    }
}

}  // namespace

MemoryManager::MemoryManager() {
    nombreAnaliticas = "Memory";
    Expose("PrepararPuzle", [this] { PrepararPuzle(); });
    Expose("PlayWhoses", [this] { PlayWhoses(); });
    Expose("ComprobarTutorial", [this] { ComprobarTutorial(); });
    Expose("PasearTiko", [this] { PasearTiko(); });
    Expose("CargarEscena", [this] { CargarEscena(); });
    Expose("Final", [this] { Final(); });
}

MemoryManager::~MemoryManager() {
    if (_instance == this) _instance = nullptr;
}

MemoryManager* MemoryManager::Instance() {
    return _instance;
}

std::string MemoryManager::_nombreEvento() const {
    const GameManager* gm = GameManager::Instance();
    if (!gm) return nombreAnaliticas;
    return nombreAnaliticas + "D" + std::to_string(_indiceDimensiones) + "N" + std::to_string(gm->Nivel());
}

// ---------------------------------------------------------------- start

void MemoryManager::Awake() {
    LevelManager::Awake();
    _instance = this;
}

void MemoryManager::Start() {
    _animator = AnimadorNivel();
    _gm = GameManager::Instance();
    if (!_gm) {
        // Opened on its own: the game always starts through the logo scene.
        _sinEstado = true;
        scenes().LoadScene("company");
        return;
    }
    _mm = MusicManager::Instance();
    if (rt::GameObject* tiko = engine().Find("TikoInicio")) _tikoAnimator = tiko->GetComponent<rt::Animator>();
    ElegirVariante();
}

void MemoryManager::ElegirVariante() {
    if (_gm->EnPantallaColeccion) {
        tipoMemory = TiposMemory::parejas;
        Invoke("PasearTiko", kEsperaPaseo, [this] { PasearTiko(); });
        return;  // the opening leads to the selector
    }
    // Before an age is entered there is no level yet: play as the youngest.
    const int nivel = std::clamp(_gm->Nivel(), 0, 2);
    if (_gm->Escenario() == 2) {
        if (nivel == 0) {
            tipoMemory = TiposMemory::frutas;
            _gm->SetTematica(0);
        } else {
            tipoMemory = TiposMemory::operaciones;
            parametrosActuales = parametrosA[static_cast<size_t>(nivel)];
        }
    } else if (nivel == 0) {
        tipoMemory = TiposMemory::instrumentos;
        _gm->SetTematica(1);
    } else {
        tipoMemory = TiposMemory::operaciones;
        parametrosActuales = parametrosB[static_cast<size_t>(nivel)];
    }
    if (tipoMemory == TiposMemory::operaciones) {
        simboloOperacion = parametrosActuales.SimboloOperacion();
        SortearOperaciones();
    }
    if (rt::GameObject* tiko = engine().Find("TikoInicio")) tiko->SetActive(false);
    // A game from the menu is entered as soon as it opens (there is no selector to wait for).
    Analitica("Entra", 0, 0);
    PrepararTutorial();
    if (_animator) _animator->Play("InicioEscenaSinSeleccion", 0, 0);
}

void MemoryManager::FinSeleccionPiezas(int indice) {
    // The play button may be pressed again while the selector leaves: one game is chosen once.
    if (_sinEstado || tipoMemory != TiposMemory::parejas || _seleccionHecha) return;
    _seleccionHecha = true;
    _indiceDimensiones = std::clamp(indice, 0, static_cast<int>(kDimPuzle.size()) - 1);
    _jugando = true;
    Analitica("Entra", 0, 0);
    if (_animator) _animator->SetTrigger("FinElegirNivel");
    if (rt::GameObject* tiko = engine().Find("TikoInicio"))
        if (auto* anim = tiko->GetComponent<TikoAnimations>()) anim->TikoVolver();
    if (_mm) _mm->MusicIn(_mm->PuzzleMusic);
    PrepararTutorial();
}

// ---------------------------------------------------------------- contents

void MemoryManager::SortearOperaciones() {
    textoTiles.fill("");
    resultados.fill(0);
    for (int a = 0; a < kOperaciones; ++a) {
        int resultado = 0;
        std::string operacion;
        for (int sorteo = 0; sorteo < kMaxSorteos; ++sorteo) {
            parametrosActuales.SortearOperacion(0, resultado, operacion, false, false, false);
            // The results start as zeros, so an answer of 0 is refused like a repeat.
            if (!Contiene(resultados, resultado)) break;
        }
        if (Contiene(resultados, resultado)) {
            // The asset's ranges hold fewer than four different answers: the smallest new one, written
            // as an operation of the same kind.
            resultado = 2;
            while (Contiene(resultados, resultado)) ++resultado;
            operacion = OperacionPara(parametrosActuales.tipoOperacion, resultado);
        }
        const auto i = static_cast<size_t>(a);
        textoTiles[i] = operacion;
        textoTiles[i + kOperaciones] = std::to_string(resultado);
        resultados[i] = resultados[i + kOperaciones] = resultado;
    }
}

CategoriaSO MemoryManager::ParejasCompletas(const CategoriaSO& categoria, int parejas) {
    // Names in the shuffled order, each with the variants that carry it.
    const CategoriaSO barajada = categoria.Sorteo();
    std::vector<std::string> nombres;
    std::map<std::string, std::vector<const VarianteSO*>> porNombre;
    for (const VarianteSO& v : barajada.Variantes) {
        auto& lista = porNombre[v.Nombre];
        if (lista.empty()) nombres.push_back(v.Nombre);
        lista.push_back(&v);
    }
    std::vector<const VarianteSO*> elegidas;
    for (const std::string& n : nombres) {
        if (static_cast<int>(elegidas.size()) >= 2 * parejas) break;
        const auto& lista = porNombre[n];
        if (lista.size() < 2) continue;  // a card without its pair could never be solved
        elegidas.push_back(lista[0]);
        elegidas.push_back(lista[1]);
    }
    CategoriaSO reparto;
    reparto.NombreCategoria = categoria.NombreCategoria;
    for (int i : Sorteos::SorteoPosiciones(static_cast<int>(elegidas.size()), 0))
        reparto.Variantes.push_back(*elegidas[static_cast<size_t>(i)]);
    return reparto;
}

void MemoryManager::SortearCartas() {
    if (!_gm) return;
    switch (tipoMemory) {
        case TiposMemory::frutas:
        case TiposMemory::instrumentos: {
            const size_t i = tipoMemory == TiposMemory::frutas ? 0 : 1;
            _cartas = ParejasCompletas(parejaEjercicio[i], kCartasMenu / 2);
            _reverso = reversoEjercicio[i];
            break;
        }
        case TiposMemory::parejas: {
            const auto& dim = kDimPuzle[static_cast<size_t>(_indiceDimensiones)];
            _cartas = _gm->SorteoMemory(dim[0] * dim[1] / 2);
            _reverso = _gm->TemaColeccion();
            break;
        }
        case TiposMemory::operaciones:
            break;  // faces from textoTiles
    }
}

void MemoryManager::PrepararTutorial() {
    if (!_tutorial || !_gm) return;
    // A pair of this game's own pictures, on this game's backs.
    if (tipoMemory == TiposMemory::parejas) {
        const CategoriaSO pareja = _gm->SorteoMemory(1);
        if (!pareja.Variantes.empty()) _tutorial->MostrarPareja(pareja.Variantes.front(), _gm->TemaColeccion());
        return;
    }
    if (tipoMemory != TiposMemory::operaciones) {
        const size_t i = tipoMemory == TiposMemory::frutas ? 0 : 1;
        const CategoriaSO pareja = ParejasCompletas(parejaEjercicio[i], 1);
        if (!pareja.Variantes.empty()) _tutorial->MostrarPareja(pareja.Variantes.front(), reversoEjercicio[i]);
        return;
    }
    // A sample of this game's own kind of operation, one the board does not hold when that can be had.
    int resultado = 0;
    std::string operacion;
    for (int sorteo = 0; sorteo < kMaxSorteos; ++sorteo) {
        parametrosActuales.SortearOperacion(0, resultado, operacion, false, false, false);
        if (!Contiene(resultados, resultado)) break;
    }
    _tutorial->MostrarOperacion(operacion, std::to_string(resultado), simboloOperacion);
}

// ---------------------------------------------------------------- dealing

void MemoryManager::PrepararPuzle() {
    // Play, the skip button and the opening's own hook all lead here: the cards are dealt once.
    if (_sinEstado || _repartido) return;
    _repartido = true;
    _jugando = true;
    _tiempoInicial = time().time();
    if (tipoMemory != TiposMemory::parejas && _mm) _mm->MusicIn(_mm->PuzzleMusic);
    SortearCartas();

    int columnas = kColumnasMenu, filas = kFilasMenu;
    if (tipoMemory == TiposMemory::parejas) {
        const auto& dim = kDimPuzle[static_cast<size_t>(_indiceDimensiones)];
        columnas = dim[0];
        filas = dim[1];
    }
    if (tipoMemory != TiposMemory::operaciones) {
        // Fewer whole pairs than the grid has room for: a smaller grid of two rows.
        const int parejas = static_cast<int>(_cartas.Variantes.size()) / 2;
        if (parejas * 2 < columnas * filas) {
            columnas = parejas;
            filas = 2;
        }
        if (parejas == 0) {
            rt::Log("Memory: no hay parejas que repartir");
            IrAMenu(_escena);
            return;
        }
    }
    Repartir(columnas, filas);
    if (_tutorial) _tutorial->Actividad();
}

void MemoryManager::Repartir(int columnas, int filas) {
    _columnas = columnas;
    _filas = filas;
    const float c = std::min(kAltoTablero / static_cast<float>(filas), kAnchoTablero / static_cast<float>(columnas));
    _numeroPiezas = filas * columnas;
    _parejasRestantes = _numeroPiezas / 2;
    _tiles.assign(static_cast<size_t>(_numeroPiezas), nullptr);
    rt::GameObject* tablero = engine().Find("MemoryPuzzle");
    rt::Transform* padre = tablero ? &tablero->transform() : nullptr;
    const std::vector<int> orden = Sorteos::SorteoPosiciones(kCartasMenu, 0);

    // Centred on the parent: the offsets are halves, not whole numbers.
    const float medioX = static_cast<float>(columnas - 1) / 2.f, medioY = static_cast<float>(filas - 1) / 2.f;
    for (int d = 0; d < filas; ++d)
        for (int k = 0; k < columnas; ++k) {
            const int n = d * columnas + k;
            if (!plantillaTile) continue;
            rt::GameObject& carta = engine().Instantiate(plantillaTile, padre);
            carta.transform().SetLocalScale({c, c, 1});
            MemoryTile* tile = carta.GetComponent<MemoryTile>();
            if (!tile) continue;
            const rt::Vec3 pos{(c + kSeparacion) * (static_cast<float>(k) - medioX),
                               (c + kSeparacion) * (static_cast<float>(d) - medioY), -1};
            if (tipoMemory == TiposMemory::operaciones) {
                const auto o = static_cast<size_t>(orden[static_cast<size_t>(n)]);
                tile->ColocacionInicial(pos, kDistanciaVuelo, textoTiles[o], simboloOperacion,
                                        std::to_string(resultados[o]));
            } else {
                tile->ColocacionInicial(pos, kDistanciaVuelo, _cartas.Variantes[static_cast<size_t>(n)], _reverso);
            }
            _tiles[static_cast<size_t>(n)] = tile;
        }
    if (_mm) _mm->PlayEfecto("Repartir");
}

// ---------------------------------------------------------------- taps and judging

void MemoryManager::Update() {
    if (_estadoPausa || _sinEstado) return;
    const rt::Input& entrada = input();
    if (entrada.GetMouseButtonDown()) ToqueEn(entrada.mousePosition());
    for (const rt::Touch& t : entrada.touches())
        if (t.phase == rt::TouchPhase::Began) ToqueEn(t.position);
}

void MemoryManager::ToqueEn(rt::Vec2 pantalla) {
    // A tap while the hint is shown only puts the hint away.
    if (_tutorial && _tutorial->MostrandoAyuda()) {
        _tutorial->OcultarAyuda();
        return;
    }
    rt::Camera* cam = engine().mainCamera();
    if (!cam) return;
    if (rt::RaycastHit golpe =
            engine().physics3D().Raycast(cam->ScreenPointToRay(pantalla), kLongitudRayo, _mascaraTiles))
        DestaparTile(*golpe.transform());
}

void MemoryManager::DestaparTile(rt::Transform& tile) {
    MemoryTile* carta = tile.gameObject().GetComponentInParent<MemoryTile>();
    if (!carta) return;
    if (_tilesDestapados > 1) {
        // Both turns have to be over before a third tap does anything.
        if (!_actualDestapado || !_anteriorDestapado) return;
        // The wrong pair is covered at once, and its late cover is called off.
        CancelInvoke("TaparTodo");
        TaparTodo();
        _tilesDestapados = 0;
    }
    if (carta->Destapar()) {
        if (_mm) _mm->PlayWhose();
        ++_tilesDestapados;
        if (_tutorial) _tutorial->Actividad();
    }
}

void MemoryManager::IndicarDestape(MemoryTile* destapado) {
    if (!destapado) return;
    if (!_anteriorDestapado) {
        _anteriorDestapado = destapado;
        _nombreAnteriorDestapado = destapado->Nombre();
        return;
    }
    _actualDestapado = destapado;
    if (destapado->Nombre() != _nombreAnteriorDestapado) {
        if (_mm) _mm->PlayError();
        Invoke("TaparTodo", kEsperaTapar, [this] { TaparTodo(); });
        return;
    }
    if (_mm) _mm->PlayAcierto();
    --_parejasRestantes;
    _anteriorDestapado->Resuselto();
    _actualDestapado->Resuselto();
    _anteriorDestapado = _actualDestapado = nullptr;
    _tilesDestapados = 0;
    if (_parejasRestantes <= 0) {
        _jugando = false;
        PartidaTerminada();
    }
}

void MemoryManager::TaparTodo() {
    const bool primera = _anteriorDestapado && _anteriorDestapado->Tapar();
    const bool segunda = _actualDestapado && _actualDestapado->Tapar();
    if ((primera || segunda) && _mm) _mm->PlayEfecto("CartaTapada");
    _anteriorDestapado = _actualDestapado = nullptr;
    _tilesDestapados = 0;
}

// ---------------------------------------------------------------- timeline hooks

void MemoryManager::PlayWhoses() {
    if (_mm) _mm->PlayWhose();
}

void MemoryManager::ComprobarTutorial() {
    if (_animator) _animator->SetTrigger("ElegirNivel");
}

void MemoryManager::PasearTiko() {
    if (_tikoAnimator) _tikoAnimator->SetTrigger("Pasear");
}

void MemoryManager::CargarEscena() {
    scenes().LoadScene(_escena);
}

void MemoryManager::Final() {
    if (LevelManager* nivel = LevelManager::Instance()) nivel->IrAMenu("Menu");
}

void MemoryManager::SaltarTutorial() {
    if (_sinEstado || !_animator) return;
    if (_tutorial && _tutorial->MostrandoAyuda()) {
        _tutorial->OcultarAyuda();
        return;
    }
    if (tipoMemory == TiposMemory::parejas && !_seleccionHecha) {
        // The album's opening: straight to the selector.
        _animator->Play("ElegirNivel", 0, 1);
        return;
    }
    // The demonstration: the cards are dealt now, once.
    if (_repartido) return;
    _animator->Play("Juego", 0, 0);
    PrepararPuzle();
}

// ---------------------------------------------------------------- end

int MemoryManager::Estrellas(float segundos, int numeroPiezas) {
    const float porEstrella = kSegundosPorPareja * static_cast<float>(std::max(1, numeroPiezas / 2));
    return std::max(1, kMaxEstrellas - static_cast<int>(std::floor(segundos / porEstrella)));
}

std::string MemoryManager::EscenaSalida() const {
    return _gm && _gm->EnPantallaColeccion ? "Coleccion" : "Menu";
}

void MemoryManager::PartidaTerminada() {
    LevelManager::PartidaTerminada();
    _escena = EscenaSalida();
    if (_animator) _animator->SetTrigger("BienTotal");
    if (_mm) _mm->PlayVictory();
    // Before an age is entered the level is -1: the game was played at the easiest, which is what counts.
    const int nivel = std::clamp(_gm ? _gm->Nivel() : 0, 0, 2);
    // Shared with the mosaic: some picture game has been won at this level.
    if (DatosJuego::GetDificultad("memory", 0, nivel, 0) == 0) DatosJuego::SetDificultad("memory", 0, nivel, 1);

    const float t = time().time() - _tiempoInicial;
    const int estrellas = Estrellas(t, _numeroPiezas);
    Analitica("Gana", static_cast<int>(std::floor(t)), estrellas);
    EscribirTiempoYEstrellas(t, estrellas, EstrellasEncendidas(estrellas));
    if (_gm) {
        _gm->SetEstrellas(_gm->Estrellas() + estrellas);
        _gm->OrigenDeEstrellas = 0;
    }
}

void MemoryManager::SetPausa(bool pausado) {
    const bool pausadoAntes = _estadoPausa;
    PausaNivel(pausado);
    if (!pausado && pausadoAntes && !_estadoPausa) {
        // The tap that closed the window must not turn the card beneath it.
        _estadoPausa = true;
        Invoke("_permitirDestape", kEsperaDestape, [this] { _estadoPausa = false; });
    }
}

void MemoryManager::IrAMenu(const std::string&) {
    // Back where the child came from, whatever the button says.
    _escena = EscenaSalida();
    SalirAEscena(_escena);
}

}  // namespace tiko
