/*
 * Runs the rounds of the clock game on top of JuegoRespuestas. Start picks the clock or the
 * metronome with its parameters, PreparacionEscena opens play, and NuevoEjercicio draws a value,
 * starts the clock animation and deals the answer texts to the balloons. An answer returns through
 * Seleccionado, from a tapped balloon or from TimeoutReloj, and is compared as text with
 * _resultado, which therefore has to be set before the exercise is opened.
 */
#include "games/clock/RelojManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "games/balloons/MuestraContar.h"
#include "games/balloons/OpcionesRespuesta.h"
#include "games/clock/ResultadoReloj.h"
#include "platform/Animator.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"

namespace tiko {

namespace {

// Where the clock starts, per entry of the asset's speed table: a later start leaves less time.
constexpr std::array<float, 6> kNivelesVelocidad{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f};

// Gives null both when the object is not found and when it has no sprite renderer, so users of the
// result check it.
rt::SpriteRenderer* Sprite(rt::Engine& e, const char* nombre) {
    rt::GameObject* o = e.Find(nombre);
    return o ? o->GetComponent<rt::SpriteRenderer>() : nullptr;
}

}  // namespace

RelojManager::RelojManager() : JuegoRespuestas("reloj") {
    nombreAnaliticas = "Reloj";
    Expose("ComprobarTutorial", [this] { ComprobarTutorial(); });
    Expose("PreparacionEscena", [this] { PreparacionEscena(); });
}

RelojManager::~RelojManager() {
    // Cleared only while it still points here, so destroying an older manager does not wipe out
    // the pointer to a newer one.
    if (_instance == this) _instance = nullptr;
}

RelojManager* RelojManager::Instance() {
    return _instance;
}

const std::array<float, 6>& RelojManager::NivelesVelocidad() {
    return kNivelesVelocidad;
}

// ---------------------------------------------------------------- creation and start

void RelojManager::Awake() {
    LevelManager::Awake();
    // The balloons read this pointer in their own Start and keep it, so it has to be set by then.
    _instance = this;
    Analitica("Entra", 0, 0);
    _animator = AnimadorNivel();
}

void RelojManager::Start() {
    if (!LeerEstado()) return;
    if (rt::GameObject* o = engine().Find("OperacionText")) Operacion = o->GetComponent<rt::TextMesh>();
    _operacionCentro = Sprite(engine(), "centro");
    _operacionDerecha = Sprite(engine(), "ladoder");
    _operacionIzquierda = Sprite(engine(), "ladoizq");
    _circuloColor = Sprite(engine(), "IndicadorColor");
    if (_circuloColor) _circuloColor->gameObject().SetActive(false);  // no colours in this game
    const size_t cual = EsMetronomo() ? 1 : 0;
    _animActual = EsMetronomo() ? _animMetronomo : _animReloj;
    for (size_t i = 0; i < 2; ++i) {
        if (relojes[i]) relojes[i]->SetActive(i == cual);
        if (fondos[i]) fondos[i]->SetActive(i == cual);
    }
    // The index is not checked here: _nivel must already lie in 0 to 2, as each array holds three
    // levels.
    parametros = (EsMetronomo() ? parametrosB : parametrosA)[static_cast<size_t>(_nivel)];
}

// ---------------------------------------------------------------- tutorial

void RelojManager::ComprobarTutorial() {
    SaltarTutorial();
}

void RelojManager::SaltarTutorial() {
    // Skipped once, and never after play started: its end would start a second exercise.
    if (_sinEstado || _tutorialSaltado || _preparada || !_animator) return;
    // The animation is moved close to its end rather than stopped, because the game is opened from
    // the end of the tutorial.
    _tutorialSaltado = true;
    if (parametros.tipoOperacion == TipoOperacion::conteo)
        _animator->Play("GlobosTutorialConteo", -1, 0.9f);
    else
        _animator->Play("GlobosTutorialCuentas", -1, 0.89f);
}

// ---------------------------------------------------------------- play

void RelojManager::PreparacionEscena() {
    if (_sinEstado || _preparada) return;
    // Set before the first exercise is drawn; it turns away a repeated hook and also ends any
    // later skip of the tutorial.
    _preparada = true;
    _jugando = true;
    for (rt::SpriteRenderer* marco : {_operacionCentro, _operacionDerecha, _operacionIzquierda})
        if (marco) marco->SetEnabled(true);
    if (_circuloColor) _circuloColor->gameObject().SetActive(false);
    NuevoEjercicio();
}

void RelojManager::NuevoEjercicio() {
    ClampDificultad();
    const auto paso = static_cast<size_t>(_dificultad);
    // The asset stores an index into the table, not a speed. An entry of 3 gives 0.4, so the clock
    // animation starts 40% of the way in; entries outside 0 to 5 take the nearest end.
    _velocidadReloj = kNivelesVelocidad[static_cast<size_t>(std::clamp(parametros.velocidad[paso], 0, 5))];
    if (_animActual) _animActual->Play("RelojJuegoMovimiento", -1, _velocidadReloj);
    _operacionesVisibles = std::clamp(parametros.numeroElementos[paso], 1, kNumeroOperaciones);
    // Never more answers than there are balloons: a setting of 6 becomes 4, and with three
    // balloons in the scene 3.
    _operacionesVisibles = std::min(_operacionesVisibles, static_cast<int>(_opciones.size()));

    const bool conteo = parametros.tipoOperacion == TipoOperacion::conteo;
    int valor = 0;
    std::string pregunta;
    if (conteo) {
        valor = SortearConteo();
        pregunta = std::to_string(valor);
    } else {
        SortearOperacionNueva(valor, pregunta);
    }
    _resultado = std::to_string(valor);
    // Both displays are set every time, so nothing of the previous exercise stays: counting fills
    // the row and blanks the sum, while a sum sets the row to 0.
    if (_muestraContar) _muestraContar->SetNumeroElementos(conteo ? valor : 0);
    const std::vector<std::string> textos = OpcionesRespuesta::Textos(
        valor, _operacionesVisibles,
        conteo ? OpcionesRespuesta::kDistanciasConteo : OpcionesRespuesta::kDistanciasOperacion, conteo, random());
    if (Operacion) Operacion->SetText(conteo ? "" : pregunta);

    rt::Transform* bueno = nullptr;
    for (int i = 0; i < _operacionesVisibles; ++i) {
        ResultadoReloj* o = _opciones[static_cast<size_t>(i)];
        const rt::Transform* sitio = static_cast<size_t>(i) < _posicionesResultados.size()
                                         ? _posicionesResultados[static_cast<size_t>(i)]
                                         : nullptr;
        if (!o) continue;
        // A balloon without a place of its own stays where it is. The step of 4 keeps the drawing
        // orders apart: balloon 2 gets 108 and draws its text at 111, below balloon 3's 112.
        o->ResetearGlobo(textos[static_cast<size_t>(i)], sitio ? sitio->position() : o->transform().position(),
                         kOrdenGlobos + 4 * i);
        // The right balloon is found by its text, not its index; bueno stays null if that balloon
        // is missing.
        if (o->Texto() == _resultado) bueno = &o->transform();
    }
    // Opened last, once the balloons carry their new texts, because Seleccionado judges only while
    // an exercise is open.
    AbrirEjercicio(pregunta, bueno);
}

// ---------------------------------------------------------------- judging

bool RelojManager::Seleccionado(bool pulsado, const std::string& textoOpcion) {
    // An answer after its exercise was judged counts for nothing.
    if (!EjercicioAbierto()) return false;
    if (pulsado && _animActual) _animActual->Play("RelojJuegoParado");
    const bool bien = pulsado && textoOpcion == _resultado;
    Anotar(bien);
    CerrarEjercicio(bien);
    return bien;
}

void RelojManager::TimeoutReloj() {
    // The text passed is the right one, but with pulsado false Seleccionado still counts the
    // answer as wrong.
    Seleccionado(false, _resultado);
}

// With matarBueno false the right balloon is frozen and stays on show while the others pop.
// Popping without feedback keeps SeleccionarBoton from sending each balloon back to Seleccionado
// as an answer.
void RelojManager::MatarBotones(bool matarBueno) {
    for (ResultadoReloj* o : _opciones) {
        if (!o) continue;
        if (!matarBueno && o->Texto() == _resultado)
            o->Congelar();
        else
            o->SeleccionarBoton(false, false);
    }
}

void RelojManager::Tocar(rt::Collider2D& colisionador) {
    if (auto* o = colisionador.gameObject().GetComponentInParent<ResultadoReloj>()) o->SeleccionarBoton(true, true);
}

void RelojManager::Detener() {
    if (_animActual) _animActual->Play("RelojJuegoParado");
}

}  // namespace tiko
