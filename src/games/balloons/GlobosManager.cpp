/*
 * Runs a balloon quiz in rounds: it draws an exercise, sends up balloons carrying possible answers
 * and judges their bursts. Sortear makes the exercise from the current difficulty step,
 * MostrarPregunta shows it, and NuevoEjercicio deals its colours and texts to the reused balloons
 * before opening it in the base class. A touch reaches the balloon through Tocar and is judged in
 * Pinchado; the base then runs the result sequence, which calls back into ExplotarGlobos and
 * NuevoEjercicio. Balloons are compared with the shared _resultado throughout. Start has to read
 * the game state before anything is drawn.
 */
#include "games/balloons/GlobosManager.h"

#include <algorithm>
#include <utility>

#include "core/GameManager.h"
#include "core/Localizator.h"
#include "core/MusicManager.h"
#include "games/balloons/MuestraContar.h"
#include "games/balloons/OpcionesRespuesta.h"
#include "platform/Animator.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"

namespace tiko {

namespace {

// The balloons' base rising speed per entry of the asset's speed table (units per second).
constexpr std::array<float, 6> kNivelesVelocidad{0.4f, 0.5f, 0.8f, 1.f, 1.2f, 1.6f};

// Null when the scene has no object of that name or the object has no sprite renderer, so users of
// the result test it first.
rt::SpriteRenderer* Sprite(rt::Engine& e, const char* nombre) {
    rt::GameObject* o = e.Find(nombre);
    return o ? o->GetComponent<rt::SpriteRenderer>() : nullptr;
}

}  // namespace

// "globos" is the key under which the base class stores this game's difficulty. The hooks are
// registered by name, and the names must match those the timeline calls; the base constructor
// registers the hooks both games share.
GlobosManager::GlobosManager() : JuegoRespuestas("globos") {
    nombreAnaliticas = "Globos";
    Expose("ComprobarTutorial", [this] { ComprobarTutorial(); });
    Expose("PincharTutorial", [this] { PincharTutorial(); });
    Expose("PreparacionEscena", [this] { PreparacionEscena(); });
}

// Cleared only if it still points here: another manager may have taken the pointer in its own
// Awake, and that one must stay reachable.
GlobosManager::~GlobosManager() {
    if (_instance == this) _instance = nullptr;
}

GlobosManager* GlobosManager::Instance() {
    return _instance;
}

const std::array<float, 6>& GlobosManager::NivelesVelocidad() {
    return kNivelesVelocidad;
}

// ---------------------------------------------------------------- creation and start

void GlobosManager::Awake() {
    LevelManager::Awake();
    _instance = this;
    Analitica("Entra", 0, 0);
    _srCielo = Sprite(engine(), "Cielo");
    _animator = AnimadorNivel();
}

void GlobosManager::Start() {
    if (LeerEstado()) {
        // Stage 1 uses group B, stage 4 group C and any other stage group A. Age 7 takes entry 3
        // whatever the level; otherwise _nivel, clamped to 0..2 by LeerEstado, is the index. A
        // child of 7 on stage 1 thus plays parametrosB[3].
        const auto& grupo = _escenario == 1 ? parametrosB : _escenario == 4 ? parametrosC : parametrosA;
        parametros = grupo[_gm->Edad() == 7 ? 3 : static_cast<size_t>(_nivel)];
        esColores = parametros.tipoOperacion == TipoOperacion::colores;
    }
    if (rt::GameObject* o = engine().Find("OperacionTexto")) Operacion = o->GetComponent<rt::TextMesh>();
    _operacionCentro = Sprite(engine(), "centro");
    _operacionDerecha = Sprite(engine(), "ladoder");
    _operacionIzquierda = Sprite(engine(), "ladoizq");
    _circuloColor = Sprite(engine(), "IndicadorColor");
    if (_circuloColor) _circuloColor->gameObject().SetActive(esColores);
    // The clamp lets a high stage number share the last sky: with three skies, stage 4 takes index
    // 2.
    if (_srCielo && !Fondos.empty())
        _srCielo->sprite = Fondos[static_cast<size_t>(std::clamp(_escenario, 0, static_cast<int>(Fondos.size()) - 1))];
}

// ---------------------------------------------------------------- tutorial

void GlobosManager::ComprobarTutorial() {
    // Runs once, and not after play has begun, because it would replace the question on screen and
    // the answer in _resultado.
    if (_sinEstado || _tutorialVisto || _preparada || !_animator) return;
    _tutorialVisto = true;
    const bool conteo = parametros.tipoOperacion == TipoOperacion::conteo;
    _animator->SetInteger("TipoTutorial", esColores ? 0 : conteo ? 1 : 2);
    _animator->SetTrigger("MostrarTutorial");
    // The tutorial shows this game's first exercise, which then waits to be played.
    ClampDificultad();
    // Kept in _primero so that NuevoEjercicio plays the very exercise shown here. It is not opened
    // yet, so bursts during the tutorial are not judged and the wait for the hand does not run.
    _primero = Sortear();
    _resultado = _primero->resultado;
    MostrarPregunta(*_primero);
    VestirTutorial(*_primero);
    _animator->SetTrigger("EntradaIndicador");
}

// Splits the exercise into its right answer and the wrong ones, then deals them out. With texts 3,
// 5, 4 and the answer 5, three tutorial balloons get 3, 4 and 5 in that order.
void GlobosManager::VestirTutorial(const Ejercicio& e) {
    // The last balloon carries the answer; the others two wrong answers of the same exercise.
    std::vector<std::pair<ColorJuego, std::string>> otros;
    // The asked colour is the fallback for when no entry of the exercise matches the answer.
    ColorJuego colorBueno = e.color;
    for (size_t j = 0; j < e.textos.size() && j < e.colores.size(); ++j) {
        const std::string& respuesta = esColores ? e.colores[j].Nombre : e.textos[j];
        if (respuesta == e.resultado)
            colorBueno = e.colores[j];
        else
            otros.push_back({e.colores[j], e.textos[j]});
    }
    for (size_t i = 0; i < globosTutorial.size(); ++i) {
        GloboDidactico* g = globosTutorial[i];
        if (!g) continue;
        // Without wrong answers every balloon shows the right one, which also keeps the modulo
        // below from dividing by zero.
        const bool bueno = i + 1 == globosTutorial.size() || otros.empty();
        const ColorJuego& color = bueno ? colorBueno : otros[i % otros.size()].first;
        const std::string texto = bueno ? (esColores ? "" : e.resultado) : otros[i % otros.size()].second;
        // The base speed is 0 and the position is the balloon's own, so it is dressed where the
        // scene placed it. Drawing order starts at 60 and goes up by 4, which puts the first
        // balloons behind those of the game, which start at 100.
        g->ResetearGlobo(color, texto, _formasGlobo[i % _formasGlobo.size()], 0, kEscalaBase, g->transform().position(),
                         kOrdenGlobos - 40 + 4 * static_cast<int>(i));
    }
}

void GlobosManager::PincharTutorial() {
    if (globosTutorial.empty() || !globosTutorial.back()) return;
    GloboDidactico* g = globosTutorial.back();
    // Burst without feedback, so the manager does not judge it; the praise and the right-answer
    // sound are therefore started by hand below.
    g->PincharGlobo(false, false);
    if (g->feedbackPositivo) g->feedbackPositivo->SetTrigger("Pop");
    if (_mm) _mm->PlayAcierto();
}

void GlobosManager::SaltarTutorial() {
    // Once play has started there is no tutorial left: its end would start a second exercise.
    if (_sinEstado || _preparada || !_animator) return;
    // The same three-way choice as in ComprobarTutorial, made here by state name instead of
    // through the TipoTutorial integer.
    if (esColores)
        _animator->Play("GlobosTutorialColores", -1, 0.88f);
    else if (parametros.tipoOperacion == TipoOperacion::conteo)
        _animator->Play("GlobosTutorialConteo", -1, 0.9f);
    else
        _animator->Play("GlobosTutorialCuentas", -1, 0.89f);
}

// ---------------------------------------------------------------- play

void GlobosManager::PreparacionEscena() {
    // A second call would create another set of balloons and start a second exercise on top of the
    // first.
    if (_sinEstado || _preparada) return;
    _preparada = true;
    _jugando = true;
    for (rt::SpriteRenderer* marco : {_operacionCentro, _operacionDerecha, _operacionIzquierda})
        if (marco) marco->SetEnabled(!esColores);
    if (_circuloColor) _circuloColor->gameObject().SetActive(esColores);
    if (globo)
        for (GloboDidactico*& g : _globos) {
            // The balloons are created once and reset for each exercise. They wait below the
            // screen, and without a template the entries stay null, which the loops over _globos
            // skip.
            rt::GameObject& o = engine().Instantiate(globo);
            o.transform().SetPosition({0, kAlturaCreacion, 0});
            g = o.GetComponent<GloboDidactico>();
        }
    NuevoEjercicio();
}

// Besides returning the exercise it sets _velocidadGlobos and _globosVisibles, which
// NuevoEjercicio reads later. _dificultad indexes the asset's tables directly, so ClampDificultad
// has to come first.
GlobosManager::Ejercicio GlobosManager::Sortear() {
    const auto paso = static_cast<size_t>(_dificultad);
    // The asset holds an index into the speed table, not a speed: 2 gives 0.8 units per second.
    _velocidadGlobos = kNivelesVelocidad[static_cast<size_t>(std::clamp(parametros.velocidad[paso], 0, 5))];
    _globosVisibles = std::clamp(parametros.numeroElementos[paso], 1, kNumeroGlobos);
    rt::Random& azar = random();

    Ejercicio e;
    // One entry per balloon even in the colour variant, where they stay empty, because
    // NuevoEjercicio reads a text for each balloon.
    e.textos.assign(static_cast<size_t>(_globosVisibles), "");
    if (esColores) {
        // Looks for a colour not yet answered right in this game. After the last permitted draw a
        // repeated colour is accepted, so the loop ends even when all have been used.
        for (int rechazos = 0; rechazos <= kMaxRechazos; ++rechazos) {
            e.color = _gm->ColorAlAzar();
            if (!Repetida(e.color.Nombre, true)) break;
        }
        e.pregunta = e.resultado = e.color.Nombre;
    } else if (parametros.tipoOperacion == TipoOperacion::conteo) {
        e.valor = SortearConteo();
        e.pregunta = e.resultado = std::to_string(e.valor);
        e.textos =
            OpcionesRespuesta::Textos(e.valor, _globosVisibles, OpcionesRespuesta::kDistanciasConteo, true, azar);
    } else {
        SortearOperacionNueva(e.valor, e.pregunta);
        e.resultado = std::to_string(e.valor);
        e.textos =
            OpcionesRespuesta::Textos(e.valor, _globosVisibles, OpcionesRespuesta::kDistanciasOperacion, false, azar);
    }

    e.colores = _gm->SorteoColores();
    if (e.colores.empty()) e.colores.push_back({"", rt::Color::White()});
    if (esColores) {
        // The asked colour is always among the balloons in play.
        auto visible = [&] {
            // Only the first _globosVisibles colours are dealt to balloons, so a match further
            // along the list does not count.
            for (int j = 0; j < _globosVisibles && j < static_cast<int>(e.colores.size()); ++j)
                if (e.colores[static_cast<size_t>(j)].Nombre == e.resultado) return true;
            return false;
        };
        for (int intentos = 0; intentos < kMaxRechazos && !visible(); ++intentos) e.colores = _gm->SorteoColores();
        if (!visible()) e.colores[static_cast<size_t>(azar.Range(0, _globosVisibles))] = e.color;
    }
    while (static_cast<int>(e.colores.size()) < _globosVisibles) e.colores.push_back(e.colores.front());
    return e;
}

void GlobosManager::MostrarPregunta(const Ejercicio& e) {
    const bool conteo = parametros.tipoOperacion == TipoOperacion::conteo;
    if (Operacion) {
        // In the colour variant the question is a colour name that goes through the translator. A
        // written operation is set as it is, and for counting the label is emptied because the
        // pictures ask the question.
        auto* traductor = Operacion->gameObject().GetComponent<Localizator>();
        if (esColores && traductor)
            traductor->Localizar(e.pregunta);
        else
            Operacion->SetText(conteo ? "" : e.pregunta);
    }
    if (_muestraContar) _muestraContar->SetNumeroElementos(conteo ? e.valor : 0);
    for (rt::SpriteRenderer* marco : {_operacionCentro, _operacionDerecha, _operacionIzquierda})
        if (marco) marco->SetEnabled(!esColores);
    if (_circuloColor) {
        _circuloColor->gameObject().SetActive(esColores);
        _circuloColor->color = e.color.Color;
        // The disc has a single shape, so it takes the first picture of the asked colour's
        // pattern.
        if (rt::Transform* t = _circuloColor->transform().Find("Patron"))
            if (auto* patron = t->gameObject().GetComponent<rt::SpriteRenderer>())
                for (const PatronColor& p : patronesIndicador)
                    if (p.color == e.color.Nombre && !p.porForma.empty()) patron->sprite = p.porForma.front();
    }
}

void GlobosManager::NuevoEjercicio() {
    ClampDificultad();
    // The tutorial's exercise is used once, as the first round. Its speed and balloon count are
    // still in the members from when it was drawn.
    Ejercicio e = _primero && _numeroEjercicio == 0 ? *_primero : Sortear();
    _primero.reset();
    _resultado = e.resultado;
    MostrarPregunta(e);

    rt::Random& azar = random();
    GloboDidactico* bueno = nullptr;
    for (int j = 0; j < _globosVisibles; ++j) {
        GloboDidactico* g = _globos[static_cast<size_t>(j)];
        if (!g) continue;
        // Spreads the balloons 2 units apart, centred on 0: six stand at -5, -3, -1, 1, 3, 5 and
        // three at -2, 0, 2.
        const float x = static_cast<float>(2 * j + 1 - _globosVisibles);
        // Heights between -8.5 and -5.5 keep the balloons from rising as one straight row.
        const float y = kAlturaSalida + azar.Range(-1.5f, 1.5f);
        // Steps of 4 in drawing order leave room for a balloon's layers and its text at + 3:
        // balloon 0 takes 100 to 103, balloon 1 starts at 104.
        g->ResetearGlobo(e.colores[static_cast<size_t>(j)], e.textos[static_cast<size_t>(j)],
                         _formasGlobo[static_cast<size_t>(azar.Range(0, 2))], _velocidadGlobos, kEscalaBase, {x, y, 0},
                         kOrdenGlobos + 4 * j);
        // Has to follow the reset, since Respuesta reads the colour and text the balloon has just
        // been given.
        if (Respuesta(*g) == _resultado) bueno = g;
    }
    AbrirEjercicio(e.pregunta, bueno ? &bueno->transform() : nullptr);
}

// ---------------------------------------------------------------- judging

const std::string& GlobosManager::Respuesta(const GloboDidactico& g) const {
    return esColores ? g.Color() : g.Texto();
}

GloboDidactico* GlobosManager::GloboBueno() const {
    if (!EjercicioAbierto()) return nullptr;
    for (GloboDidactico* g : _globos)
        if (g && !g->Explotado() && Respuesta(*g) == _resultado) return g;
    return nullptr;
}

// Four cases: popping the right balloon wins the round, popping a wrong one or losing the right
// one is an error, and a wrong one floating away changes nothing.
bool GlobosManager::Pinchado(bool pulsado, const std::string& textoGlobo, const std::string& colorGlobo) {
    // A burst after its exercise was judged counts for nothing.
    if (!EjercicioAbierto()) return true;
    const bool acierta = (esColores ? colorGlobo : textoGlobo) == _resultado;
    if (pulsado && acierta) {
        Anotar(true);
        CerrarEjercicio(true);
    } else if (pulsado || acierta) {
        // Takes the life first, so that the count read below already includes this error.
        Anotar(false);
        // A wrong colour costs a life and the balloons keep rising, unless that was the last life:
        // a right pop is then never followed by a loss.
        const bool sigue = esColores && pulsado && VidasRestantes() > 0;
        if (!sigue) CerrarEjercicio(false);
    }
    // Equal for a right pop (both true) and for a wrong balloon that floated away (both false);
    // the two errors differ.
    return pulsado == acierta;
}

// Goes through _resultado, so it must run before the next exercise replaces the answer. Bursting
// without feedback keeps these bursts from being judged.
void GlobosManager::ExplotarGlobos(bool explotarBueno) {
    for (GloboDidactico* g : _globos) {
        if (!g) continue;
        if (!explotarBueno && Respuesta(*g) == _resultado)
            g->Congelar();
        else
            g->PincharGlobo(false, false);
    }
}

// Searches upwards from the collider, which may sit on a child object of the balloon.
void GlobosManager::Tocar(rt::Collider2D& colisionador) {
    if (auto* g = colisionador.gameObject().GetComponentInParent<GloboDidactico>()) g->PincharGlobo(true, true);
}

}  // namespace tiko
