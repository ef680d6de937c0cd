/*
 * Carries a quiz on balloons from its first exercise to the win or the loss, leaving the drawing
 * and bursting to the derived game. The derived game opens an exercise with AbrirEjercicio and,
 * once it is answered, calls Anotar for difficulty, count and lives, then CerrarEjercicio. That
 * starts a timed sequence which clears the balloons, shows the answer and ends in Seguir, where
 * the next exercise, the win or the loss is chosen. Update meanwhile passes touches on and counts
 * the wait for the helping hand. LeerEstado must succeed before play, since it sets up the level,
 * difficulty, lives and answer history.
 */
#include "games/balloons/JuegoRespuestas.h"

#include <algorithm>

#include "core/Capas.h"
#include "core/DatosJuego.h"
#include "core/GameManager.h"
#include "core/MuestraResultado.h"
#include "core/MusicManager.h"
#include "core/Vidas.h"
#include "games/balloons/ManoAyuda.h"
#include "games/balloons/MuestraContar.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Physics2D.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/TextMesh.h"
#include "platform/Time.h"

namespace tiko {

namespace {

constexpr float kProfundidadToque = 10.f;  // from the camera to the game's plane

}  // namespace

JuegoRespuestas::JuegoRespuestas(std::string prueba) : _prueba(std::move(prueba)) {
    Expose("PlaySilbato", [this] { PlaySilbato(); });
    Expose("PlayWhoses", [this] { PlayWhoses(); });
    Expose("Final", [this] { Final(); });
}

JuegoRespuestas::~JuegoRespuestas() = default;

// ---------------------------------------------------------------- start

bool JuegoRespuestas::LeerEstado() {
    _gm = GameManager::Instance();
    if (!_gm) {
        // Opened on its own: the game always starts through the logo scene.
        _sinEstado = true;
        scenes().LoadScene("company");
        return false;
    }
    _mm = MusicManager::Instance();
    // Before an age is entered there is no level yet: play as the youngest.
    _nivel = std::clamp(_gm->Nivel(), 0, 2);
    _escenario = _gm->Escenario();
    // One empty slot per right answer needed, so questions can be stored by index; the minimum of
    // 1 also covers a count of zero or less.
    _resultadosAnteriores.assign(static_cast<size_t>(std::max(_numeroEjercicios, 1)), "");
    _dificultad = DatosJuego::GetDificultad(_prueba, _escenario, _nivel, 1);
    _tiempoInicial = time().time();
    _vidas = Vidas::Instance();
    if (_vidas && _nivel == 0) _vidas->SetSinVidas(true);
    // Gives the first wait a head start: with esperaPrimeraAyuda at 4 the counter begins at 6 and
    // reaches 10 after 4 seconds. The default of 10 begins at 0.
    _sinAcierto = kEsperaAyuda - esperaPrimeraAyuda;
    return true;
}

// ---------------------------------------------------------------- draws

void JuegoRespuestas::ClampDificultad() {
    // The difficulty comes from saved data and indexes the asset's per-step tables, so it is
    // brought into range before each draw.
    _dificultad = std::clamp(_dificultad, 0, AjusteParametrosSO::kPasos - 1);
}

bool JuegoRespuestas::Repetida(const std::string& pregunta, bool todas) const {
    // The open exercise's own slot lies at index _numeroEjercicio and is left out, because it has
    // not been answered right yet.
    const int acertadas = std::min(_numeroEjercicio, static_cast<int>(_resultadosAnteriores.size()));
    // With `todas` it runs from the first slot; otherwise it starts at the last one and checks
    // only that. After 3 right answers that is index 2; with none it starts at -1 and ends at
    // once.
    for (int i = todas ? 0 : acertadas - 1; i >= 0 && i < acertadas; ++i)
        if (_resultadosAnteriores[static_cast<size_t>(i)] == pregunta) return true;
    return false;
}

int JuegoRespuestas::SortearConteo() const {
    const auto paso = static_cast<size_t>(_dificultad);
    // The display cannot show more pictures than it has, and a count of none asks nothing.
    const int tope = _muestraContar ? std::max(_muestraContar->_maximoElementos, 1) : 9;
    const int desde = std::clamp(parametros.operando1Min[paso], 1, tope);
    // The upper end never falls below the lower one. With a limit of 9, a range of 5 to 12 becomes
    // 5 to 9, and a range given backwards shrinks to its lower value.
    const int hasta = std::clamp(parametros.operando1Max[paso], desde, tope);
    int valor = desde;
    for (int rechazos = 0; rechazos <= kMaxRechazos; ++rechazos) {
        valor = random().Range(desde, hasta + 1);
        if (!Repetida(std::to_string(valor), false)) break;
    }
    return valor;
}

void JuegoRespuestas::SortearOperacionNueva(int& valor, std::string& texto) const {
    // The results are written straight into the caller's variables, so when every try repeats an
    // old question the last draw stands.
    for (int rechazos = 0; rechazos <= kMaxRechazos; ++rechazos) {
        parametros.SortearOperacion(_dificultad, valor, texto, false, false, true);
        if (!Repetida(texto, true)) break;
    }
}

// ---------------------------------------------------------------- answers

void JuegoRespuestas::AbrirEjercicio(const std::string& pregunta, rt::Transform* respuesta) {
    // An error does not advance _numeroEjercicio, so the next exercise overwrites the slot and
    // only questions answered right remain in the history.
    if (static_cast<size_t>(_numeroEjercicio) < _resultadosAnteriores.size())
        _resultadosAnteriores[static_cast<size_t>(_numeroEjercicio)] = pregunta;
    _respuesta = respuesta;
    _ejercicioAbierto = true;
    if (_animator) _animator->SetTrigger("EntradaIndicador");
}

// Moves the difficulty by the game manager's adjustment, held to 0..5: at step 5 an adjustment of
// + 1 leaves it at 5. Without a game manager it does not move.
void JuegoRespuestas::Anotar(bool correcto) {
    int nueva = 0;
    if (correcto) {
        nueva = std::min(5, _dificultad + (_gm ? _gm->AjusteNivel(true) : 0));
        ++_numeroEjercicio;
        // Only a right answer restarts the wait for the hand; after errors the seconds go on
        // adding up over the following exercises.
        _sinAcierto = 0;
    } else {
        nueva = std::max(0, _dificultad + (_gm ? _gm->AjusteNivel(false) : 0));
        if (_vidas) _vidas->QuitarVida();
    }
    _dificultad = nueva;
    DatosJuego::SetDificultad(_prueba, _escenario, _nivel, nueva);
}

int JuegoRespuestas::VidasRestantes() const {
    // Without a lives object the game behaves as if all three were left and cannot be lost.
    return _vidas ? _vidas->VidasRestantes() : 3;
}

void JuegoRespuestas::CerrarEjercicio(bool correcto) {
    // Closed before the sequence bursts anything, so no later burst is judged. The target is
    // dropped too, because its balloon is about to be frozen and then burst.
    _ejercicioAbierto = false;
    _respuesta = nullptr;
    if (_manoAyuda) _manoAyuda->Ocultar();
    SecuenciaResultado(correcto);
}

// The right balloon is frozen and the others burst at once; the answer appears after 0.5 seconds
// and goes 1.5 seconds later, so the round ends at 2 seconds. A game that does not show the result
// ends it at 0.5.
void JuegoRespuestas::SecuenciaResultado(bool correcto) {
    rt::Sequence s;
    s.Do([this] { Explotar(false); }).Wait(kAntesResultado);
    if (MuestraElResultado())
        s.Do([this, correcto] {
             if (_muestraResultado) _muestraResultado->Mostrar(_resultado, correcto);
         })
            .Wait(kResultadoVisible)
            .Do([this] {
                if (_muestraResultado) _muestraResultado->Ocultar();
            });
    s.Do([this] {
        if (_animator) _animator->SetTrigger("SalidaIndicador");
        // Bursts the balloon left frozen by the first step, before Seguir sets up what comes next.
        Explotar(true);
        Seguir();
    });
    StartSequence(std::move(s));
}

// The loss is tested first, so having no lives left decides before the count does. With 4 needed,
// the third right answer leads to another exercise after 3 seconds, the fourth to the cheer after
// 0.7 and the win 0.3 later.
void JuegoRespuestas::Seguir() {
    if (VidasRestantes() == 0) {
        PartidaPerdida();
    } else if (_numeroEjercicio < _numeroEjercicios) {
        StartSequence(rt::Sequence().Wait(kAntesNuevo).Do([this] { NuevoEjercicio(); }));
    } else {
        StartSequence(rt::Sequence()
                          .Wait(kAntesAlegria)
                          .Do([this] {
                              if (_mm) _mm->PlayAlegria();
                          })
                          .Wait(kAntesVictoria)
                          .Do([this] { PartidaTerminada(); }));
    }
}

// ---------------------------------------------------------------- end of the game

void JuegoRespuestas::PartidaPerdida() {
    if (_terminada) return;
    _terminada = true;
    Analitica("Pierde", SegundosJugados(), 0);
    _jugando = false;
    Explotar(true);
    if (_animator) {
        _animator->SetBool("Terminado", true);
        _animator->SetTrigger("PartidaPerdida");
    }
    if (_mm) _mm->PlayDerrota();
}

void JuegoRespuestas::PartidaTerminada() {
    if (_terminada) return;  // the stars are given once
    _terminada = true;
    LevelManager::PartidaTerminada();
    _jugando = false;
    if (_mm) _mm->PlayVictory();
    if (_animator) _animator->SetTrigger("BienTotal");

    // Lives left and level both count double: one life left at level 2 gives 2 * (1 + 2) = 6
    // stars.
    const int estrellas = 2 * (VidasRestantes() + _nivel);
    EscribirTiempoYEstrellas(time().time() - _tiempoInicial, estrellas, VidasRestantes());
    Analitica("Gana", SegundosJugados(), estrellas);
    if (_gm) {
        _gm->SetEstrellas(_gm->Estrellas() + estrellas);
        _gm->OrigenDeEstrellas = 2;
    }
}

// ---------------------------------------------------------------- hooks, pause and leaving

void JuegoRespuestas::PlaySilbato() {
    if (!_mm) return;
    _mm->PlaySilbato();
    _mm->PlayPuzzle();
}

void JuegoRespuestas::PlayWhoses() {
    if (_mm) _mm->PlayWhose();
}

void JuegoRespuestas::Final() {
    if (LevelManager* nivel = LevelManager::Instance()) nivel->IrAMenu("Menu");
}

void JuegoRespuestas::SetPausa(bool _pausado) {
    PausaNivel(_pausado);
}

void JuegoRespuestas::IrAMenu(const std::string& escena) {
    _escena = escena;
    // Has to come before the exit: a pending step could otherwise start a new exercise or declare
    // the win while the scene is leaving.
    StopAllSequences();
    _ejercicioAbierto = false;
    _jugando = false;  // no pause can stop the clock under the exit
    if (_manoAyuda) _manoAyuda->Ocultar();
    Detener();
    // Left from the pause window: the music paused there plays on into the next scene.
    if (_estadoPausa && _mm) _mm->Pausa(false);
    Explotar(true);
    SalirAEscena(escena);
}

// ---------------------------------------------------------------- touches and the helping hand

void JuegoRespuestas::Update() {
    // During a pause the hand's wait stands still and touches do not reach the balloons.
    if (_sinEstado || _estadoPausa) return;
    if (_ejercicioAbierto) {
        _sinAcierto += time().deltaTime();
        Ayudar();
    }
    ManejarToques();
}

void JuegoRespuestas::Ayudar() {
    // The hand comes once the wait reaches 10 seconds, and only while an answer is there to point
    // at. If it is already showing it is left alone.
    if (!_manoAyuda || !_respuesta || _manoAyuda->Visible() || _sinAcierto < kEsperaAyuda) return;
    _manoAyuda->Mostrar(_respuesta);
}

void JuegoRespuestas::ManejarToques() {
    const rt::Input& entrada = input();
    if (entrada.GetMouseButtonDown()) {
        TocarPantalla(entrada.mousePosition());
        // A press that is also reported as a touch is handled only once in this frame.
        return;
    }
    // Fingers are tested one by one in the same frame; each may hit a different balloon.
    for (const rt::Touch& t : entrada.touches()) TocarPantalla(t.position);
}

void JuegoRespuestas::TocarPantalla(rt::Vec2 pantalla) {
    rt::Camera* cam = engine().mainCamera();
    if (!cam) return;
    // The depth is needed to turn a screen point into one on the plane where the balloons move;
    // only x and y are used for the overlap tests.
    const rt::Vec2 punto = cam->ScreenToWorldPoint({pantalla.x, pantalla.y, kProfundidadToque}).xy();
    rt::Physics2D& fisica = physics2D();
    // A touch on a control (the pause button, a window) is the control's alone.
    if (fisica.OverlapPoint(punto, Capas::MascaraBotones)) return;
    if (rt::Collider2D* globo = fisica.OverlapPoint(punto, _mascaraGlobos)) Tocar(*globo);
}

}  // namespace tiko
