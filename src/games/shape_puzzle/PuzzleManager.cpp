/*
 * Runs one round of the shape puzzle, from dealing the pictures to awarding the stars. Start deals
 * the board, and Update then takes up or follows a single drag, checks the pictures against their
 * targets and ends the round when enough have snapped. _dedoActual is the state that joins these
 * steps: -1 means nothing is held, and other values name the finger that owns the drag. Placed
 * pictures are marked by their disabled collider, which the snap check relies on to count each one
 * once.
 */
#include "games/shape_puzzle/PuzzleManager.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/Localizator.h"
#include "core/MusicManager.h"
#include "core/Sorteos.h"
#include "games/shape_puzzle/ArrastreForma.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Physics2D.h"
#include "platform/SceneManager.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "platform/Time.h"

namespace tiko {

namespace {

constexpr float kProfundidadToque = 10.f;  // from the camera to the game's plane
constexpr float kEmpujeAtras = 0.02f;      // depth given to a picture pushed back
constexpr int kOrdenesAtras = 2;           // sorting orders a picture pushed back loses

rt::SpriteRenderer* Renderer(rt::GameObject* o) {
    return o ? o->GetComponent<rt::SpriteRenderer>() : nullptr;
}

rt::SpriteRenderer* PrimerHijo(rt::GameObject& o) {
    return o.transform().childCount() > 0 ? o.transform().GetChild(0)->gameObject().GetComponent<rt::SpriteRenderer>()
                                          : nullptr;
}

}  // namespace

PuzzleManager::PuzzleManager() {
    nombreAnaliticas = "Puzzle";
    Expose("Final", [this] { Final(); });
    Expose("PlayWhoses", [this] { PlayWhoses(); });
}

PuzzleManager::~PuzzleManager() {
    // Cleared only if it still points here, so that destroying an old manager does not wipe out
    // one that has registered since.
    if (_instance == this) _instance = nullptr;
}

PuzzleManager* PuzzleManager::Instance() {
    return _instance;
}

// ---------------------------------------------------------------- draws and rules

rt::Vec2 PuzzleManager::AplicarLimites(rt::Vec2 entrada, int ancho, int alto) {
    rt::Vec2 p = entrada;
    // On a screen 1024 pixels wide, x stays between 30 and 994. The upper limit is applied last,
    // so it wins if the screen is too narrow for both margins.
    p.x = std::min(std::max(p.x, kMargenLados), static_cast<float>(ancho) - kMargenLados);
    p.y = std::min(std::max(p.y, kMargenAbajo), static_cast<float>(alto) - kMargenArriba);
    return p;
}

rt::Vec2 PuzzleManager::AplicarLimites(rt::Vec2 entrada) const {
    const rt::Camera* cam = engine().mainCamera();
    if (!cam) return entrada;
    return AplicarLimites(entrada, cam->pixelWidth(), cam->pixelHeight());
}

std::array<int, PuzzleManager::kElementos> PuzzleManager::SortearImagenes() {
    // A shuffle of the whole range 1 to 6, of which the first four are shown: every picture can come.
    const std::vector<int> orden = Sorteos::SorteoPosiciones(kImagenesUsadas - 1);
    // Slot 0 keeps its initial zero, which is what gives element 0 picture 0. The others are
    // shifted up by one, so a drawn 0 means picture 1 and a drawn 5 means picture 6.
    std::array<int, kElementos> imagenes{};
    for (size_t k = 1; k < imagenes.size(); ++k) imagenes[k] = orden[k - 1] + 1;
    return imagenes;
}

std::array<int, PuzzleManager::kElementos> PuzzleManager::SortearLugares() {
    const std::vector<int> orden = Sorteos::SorteoPosiciones(kElementos);
    std::array<int, kElementos> lugares{};
    std::copy(orden.begin(), orden.end(), lugares.begin());
    return lugares;
}

int PuzzleManager::EstrellasPorTiempo(float segundos) {
    // Only full steps of ten seconds cost a star: 34.9 seconds loses 3 and leaves 7. From 90
    // seconds on the result stays at 1, and a negative time counts as zero.
    const int perdidas = static_cast<int>(std::floor(std::max(0.f, segundos) / kSegundosPorEstrella));
    return std::max(1, kMaxEstrellas - perdidas);
}

// Gives null when the element has no picture or the picture has no ArrastreForma; k itself is not
// checked and must be from 0 to kElementos - 1.
ArrastreForma* PuzzleManager::FormaDe(int k) const {
    rt::GameObject* o = ElementosPuzzle[static_cast<size_t>(k)].Puzzle;
    return o ? o->GetComponent<ArrastreForma>() : nullptr;
}

// ---------------------------------------------------------------- creation and board

void PuzzleManager::Awake() {
    LevelManager::Awake();
    Analitica("Entra", 0, 0);
    _instance = this;
    _gm = GameManager::Instance();
    _mm = MusicManager::Instance();
}

void PuzzleManager::Start() {
    if (!_gm) {
        // Opened on its own: the game always starts through the logo scene (once this scene is in).
        _sinEstado = true;
        scenes().LoadScene("company");
        return;
    }
    PrepararTablero();
}

void PuzzleManager::PrepararTablero() {
    _nivel = _gm->Nivel();
    _escenario = _gm->Escenario();
    // A level outside 0 to 2 leaves the difficulty as it was, initially 0, so the tolerance lookup
    // below stays inside its three entries.
    if (_nivel >= 0 && _nivel <= 2) _dificultadPuzzle = _nivel;
    _tiempoInicial = time().time();

    const Conjunto& conjunto = _escenario == 0   ? _animales2
                               : _escenario == 1 ? _transporte
                               : _escenario == 2 ? _frutas
                                                 : _formas;
    const Nombres& nombres = _escenario == 0   ? _nombreAnimales2
                             : _escenario == 1 ? _nombreTransporte
                             : _escenario == 2 ? _nombreFrutas
                                               : _nombresFormas;
    // Copies the seven pictures in use together with their names, under the same index. The eighth
    // slot of both arrays keeps its default value.
    for (size_t i = 0; i < static_cast<size_t>(kImagenesUsadas); ++i) {
        _SpriteElementos[i] = conjunto[i];
        _nombreElementos[i] = nombres[i];
    }

    PrecisionSeleccionada = AyudaPrecisionNivel[static_cast<size_t>(_dificultadPuzzle)];
    _anim = AnimadorNivel();
    _puzzle1Fijo = Renderer(engine().Find("Puzzle1Fijo"));

    // All the start places are read before any picture moves. Reading them inside the dealing loop
    // would pick up places already changed by earlier elements.
    for (size_t j = 0; j < ElementosPuzzle.size(); ++j)
        if (ElementosPuzzle[j].Puzzle) PuzzlePosicion[j] = ElementosPuzzle[j].Puzzle->transform().position();

    _imagenes = SortearImagenes();
    _lugares = SortearLugares();
    const bool enColores = _escenario >= 3;
    for (size_t k = 0; k < ElementosPuzzle.size(); ++k) {
        const ElementoPuzzle& el = ElementosPuzzle[k];
        const size_t imagen = static_cast<size_t>(_imagenes[k]);
        const rt::SpriteRef& sprite = _SpriteElementos[imagen];
        // Drawn once per element and kept, because the fixed copy further down must get the very
        // same colour as picture 0.
        const rt::Color color = enColores ? _gm->ColorAlAzar().Color : _blanco;
        if (rt::SpriteRenderer* sr = Renderer(el.Elemento)) sr->sprite = sprite;
        if (rt::SpriteRenderer* sr = Renderer(el.Sombra)) {
            sr->sprite = sprite;
            sr->color = _negro;
        }
        if (el.Puzzle) {
            if (rt::SpriteRenderer* sr = Renderer(el.Puzzle)) {
                sr->sprite = sprite;
                sr->color = color;
            }
            // Element k goes to the start place _lugares[k]: with a draw of 3, its picture lies
            // where the scene had put picture 3. The drag component is told only after the move,
            // when the picture stands on its new place.
            el.Puzzle->transform().SetPosition(PuzzlePosicion[static_cast<size_t>(_lugares[k])]);
            if (auto* forma = el.Puzzle->GetComponent<ArrastreForma>()) forma->ActualizaPosicionInicial();
        }
        if (el.Nombre) {
            // The plain name is set first, so a label that has no Localizator still shows it.
            if (auto* t = el.Nombre->GetComponent<rt::TextMesh>()) t->SetText(_nombreElementos[imagen]);
            if (auto* l = el.Nombre->GetComponent<Localizator>()) l->Localizar(_nombreElementos[imagen]);
        }
        if (k == 0 && _puzzle1Fijo) {
            _puzzle1Fijo->sprite = sprite;
            _puzzle1Fijo->color = color;
        }
    }
    // Set last: the hint and the automatic player both wait for Jugando(), so they do not act on a
    // half-dealt board.
    _jugando = true;
}

// ---------------------------------------------------------------- touches

rt::Vec3 PuzzleManager::PuntoMundo(rt::Vec2 pantalla) const {
    const rt::Camera* cam = engine().mainCamera();
    if (!cam) return {};
    const rt::Vec2 p = AplicarLimites(pantalla);
    const rt::Vec3 mundo = cam->ScreenToWorldPoint({p.x, p.y, kProfundidadToque});
    // The depth is flattened to 0 because drags and hit tests work on the board's plane. Without a
    // camera the result is the origin.
    return {mundo.x, mundo.y, 0};
}

bool PuzzleManager::Agarrar(rt::Vec2 pantalla, int dedo) {
    const rt::Vec3 punto = PuntoMundo(pantalla);
    rt::Collider2D* c = physics2D().OverlapPoint(punto.xy(), _mascaraTiles);
    // The search goes up through the parents, so the collider that was hit may sit on a child of
    // the draggable picture.
    ArrastreForma* forma = c ? c->gameObject().GetComponentInParent<ArrastreForma>() : nullptr;
    if (!forma) return false;
    _formaArrastrada = forma;
    forma->Agarrar(punto);
    // From here on Update follows this finger and ignores new touches until TerminarArrastre sets
    // the value back to -1.
    _dedoActual = dedo;
    if (_mm) _mm->PlayEfecto("PuzzleCoger");
    return true;
}

void PuzzleManager::TerminarArrastre() {
    // Does no harm when nothing is held, which matters because ComprobarEncajes calls it for each
    // snap, whether or not a drag is still going on.
    if (_formaArrastrada) _formaArrastrada->Soltar();
    _formaArrastrada = nullptr;
    _dedoActual = -1;
}

void PuzzleManager::SeguirArrastre() {
    const rt::Input& input = this->input();
    // The touch with the owning finger's id comes first. When it is missing, or in a phase other
    // than Moved or Stationary, control falls through to the mouse test below.
    if (const rt::Touch* t = input.FindTouch(_dedoActual)) {
        if (t->phase == rt::TouchPhase::Moved) {
            if (_formaArrastrada) _formaArrastrada->Arrastrar(PuntoMundo(t->position));
            return;
        }
        if (t->phase == rt::TouchPhase::Stationary) return;
    }
    // The mouse can only carry on a drag owned by id 0, the id that Update gives to a mouse grab.
    // A drag by finger 1 therefore ends here as soon as its touch is gone.
    if (!input.GetMouseButton() || _dedoActual != 0) {
        TerminarArrastre();
        return;
    }
    if (_formaArrastrada) _formaArrastrada->Arrastrar(PuntoMundo(input.mousePosition()));
}

void PuzzleManager::ComprobarEncajes() {
    for (size_t k = 0; k < ElementosPuzzle.size(); ++k) {
        const ElementoPuzzle& el = ElementosPuzzle[k];
        if (!el.Puzzle || !el.Elemento) continue;
        auto* collider = el.Puzzle->GetComponent<rt::Collider2D>();
        auto* forma = el.Puzzle->GetComponent<ArrastreForma>();
        // A disabled collider means the picture is already placed; without this test it would be
        // counted again on each frame. A picture on its way home is skipped too, so it cannot snap
        // onto a target it merely passes.
        if (!collider || !collider->enabled() || (forma && forma->GetVolviendo())) continue;
        // On the screen's plane only: a picture lifted to the front is as close as it looks.
        const rt::Vec3 pieza = el.Puzzle->transform().position(), destino = el.Elemento->transform().position();
        // The limit itself does not count as close enough: with a tolerance of 0.7, a distance of
        // 0.69 snaps and 0.7 does not.
        if (rt::Vec2::Distance(pieza.xy(), destino.xy()) >= PrecisionSeleccionada) continue;

        el.Puzzle->transform().SetPosition(destino);
        collider->SetEnabled(false);
        TerminarArrastre();  // even with the finger still down
        ++PiezasColocadas;
        if (forma) forma->Celebrar();
        // The triggers are numbered from 1 while k starts at 0, so element 0 fires
        // "PiezaResuelta1".
        if (_anim) _anim->SetTrigger("PiezaResuelta" + std::to_string(k + 1));
        if (_mm) {
            _mm->PlayAcierto();
            _mm->PlayEfecto("PuzzleEncajar");
        }
    }
}

void PuzzleManager::Update() {
    // _resuelto also makes the ending happen once: PartidaTerminada sets it, and the count that
    // led there is not looked at again.
    if (_resuelto || _estadoPausa || _sinEstado) return;
    const rt::Input& input = this->input();
    if (_dedoActual < 0) {
        for (const rt::Touch& t : input.touches())
            if (t.phase == rt::TouchPhase::Began && Agarrar(t.position, t.fingerId)) break;
        // The mouse is tried only if no touch has taken a picture this frame.
        if (_dedoActual < 0 && input.GetMouseButtonDown()) Agarrar(input.mousePosition(), 0);
    } else {
        SeguirArrastre();
    }
    // Checked after the drag has moved the picture, so a snap happens in the same frame in which
    // it comes close enough.
    ComprobarEncajes();
    if (PiezasColocadas >= kElementos) PartidaTerminada();
}

void PuzzleManager::TraerAlFrente(rt::GameObject& pieza) {
    rt::Vec3 p = pieza.transform().position();
    pieza.transform().SetPosition({p.x, p.y, kProfundidadAlFrente});
    rt::SpriteRenderer* sr = pieza.GetComponent<rt::SpriteRenderer>();
    // The old order must be read before it is overwritten, as it decides which pictures were above
    // this one. Without a renderer it counts as 0.
    const int ordenAnterior = sr ? sr->sortingOrder : 0;
    if (sr) sr->sortingOrder = kOrdenAlFrente;
    // The first child is drawn one order below its picture, at 209 under 210.
    if (rt::SpriteRenderer* hijo = PrimerHijo(pieza)) hijo->sortingOrder = kOrdenAlFrente - 1;
    for (const ElementoPuzzle& el : ElementosPuzzle) {
        if (!el.Puzzle || el.Puzzle == &pieza) continue;
        rt::SpriteRenderer* otro = el.Puzzle->GetComponent<rt::SpriteRenderer>();
        // Only pictures that were above the lifted one move back. With orders 10, 12 and 14,
        // lifting the 12 makes it 210, turns the 14 into 12 and leaves the 10 alone.
        if (!otro || otro->sortingOrder <= ordenAnterior) continue;
        const rt::Vec3 q = el.Puzzle->transform().position();
        el.Puzzle->transform().SetPosition({q.x, q.y, q.z + kEmpujeAtras});
        otro->sortingOrder -= kOrdenesAtras;
        if (rt::SpriteRenderer* hijo = PrimerHijo(*el.Puzzle)) hijo->sortingOrder -= kOrdenesAtras;
    }
}

// ---------------------------------------------------------------- hooks, end, pause, exit

void PuzzleManager::Final() {
    if (LevelManager* nivel = LevelManager::Instance()) nivel->IrAMenu("Menu");
}

void PuzzleManager::PlayWhoses() {
    if (_mm) _mm->PlayWhose();
}

void PuzzleManager::PartidaTerminada() {
    LevelManager::PartidaTerminada();
    // From here Update does nothing more, and clearing _jugando hides the hint and stops the
    // automatic player.
    _resuelto = true;
    _jugando = false;
    if (_anim) _anim->SetTrigger("PuzzleConseguido");
    if (_mm) _mm->PlayVictory();

    const float t = time().time() - _tiempoInicial;

    // After 47.3 seconds four stars are lost, so 6 are awarded, and the time reported is cut to
    // 47.
    const int estrellas = EstrellasPorTiempo(t);
    Analitica("Gana", static_cast<int>(std::floor(t)), estrellas);
    EscribirTiempoYEstrellas(t, estrellas, EstrellasEncendidas(estrellas));
    if (_gm) {
        // The stars are added to the total already held; without a GameManager they are shown but
        // not added anywhere.
        _gm->SetEstrellas(_gm->Estrellas() + estrellas);
        _gm->OrigenDeEstrellas = 3;
    }
}

void PuzzleManager::SetPausa(bool _pausado) {
    PausaNivel(_pausado);
}

void PuzzleManager::IrAMenu(const std::string& escena) {
    _escena = escena;
    SalirAEscena(escena);
}

}  // namespace tiko
