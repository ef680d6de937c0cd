#include "games/counting/ContarManager.h"

#include <algorithm>
#include <cmath>

#include "core/Capas.h"
#include "core/DatosJuego.h"
#include "core/GameManager.h"
#include "core/MuestraResultado.h"
#include "core/MusicManager.h"
#include "core/Vidas.h"
#include "games/counting/AparicionNidos.h"
#include "games/counting/PajaroContar.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Physics2D.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "platform/Time.h"

namespace tiko {

namespace {

// The birds' speed per entry of the asset's speed table.
constexpr std::array<float, 6> kNivelesVelocidad{3.f, 3.25f, 4.f, 4.5f, 5.f, 7.f};
// While this many birds fly with more than kMinimoCorrectos of the nest colour, no more are launched.
constexpr int kMaximoEnVuelo = 7;
constexpr int kMinimoCorrectos = 2;
constexpr float kAlturaColliderNido = 3.2f;
constexpr float kNormalizadoSaltoTutorial = 0.88f;      // a skipped tutorial plays only its last part
constexpr float kNormalizadoSaltoRecordatorio = 0.96f;  // ... and a skipped reminder only its very end
constexpr const char* kSonidoLlegada = "NidoLlegada";   // + the count, 1 to 12
constexpr const char* kSonidoRechazo = "NidoRechazo";
constexpr float kLongitudRayo = 20.f;
constexpr float kProfundidadToque = 10.f;  // from the camera to the game's plane

void Texto(rt::TextMesh* t, const std::string& texto) {
    if (t) t->SetText(texto);
}

// A tutorial bird takes the look of a theme and a colour, as the real birds do.
void PintarPajaroTutorial(rt::Animator* a, int escenario, int color) {
    if (!a) return;
    a->SetInteger("escenario", escenario);
    a->SetInteger("indiceColor", color);
}

}  // namespace

ContarManager::ContarManager() {
    nombreAnaliticas = "Contar";
    ExponerGanchos();
}

ContarManager::~ContarManager() {
    if (_instance == this) _instance = nullptr;
}

ContarManager* ContarManager::Instance() {
    return _instance;
}

const std::array<float, 6>& ContarManager::NivelesVelocidad() {
    return kNivelesVelocidad;
}

void ContarManager::ExponerGanchos() {
    Expose("ComprobarTutorial", [this] { ComprobarTutorial(); });
    Expose("ActualizarContadorTutorial", [this] { ActualizarContadorTutorial(); });
    Expose("AnimarMamasPajaro", [this] { AnimarMamasPajaro(); });
    Expose("PlaySilbato", [this] { PlaySilbato(); });
    Expose("PlayWhoses", [this] { PlayWhoses(); });
    Expose("MostrarNidos", [this] { MostrarNidos(); });
    Expose("OcultarNidos", [this] { OcultarNidos(); });
    Expose("PreparacionEscena", [this] { PreparacionEscena(); });
    Expose("Final", [this] { Final(); });
    Expose("ContarTutorial", [this](const rt::EventArg& arg) { ContarTutorial(arg.integer); });
    Expose("RechazarTutorial", [this] { RechazarTutorial(); });
    Expose("ReanudarRonda", [this] { ReanudarRonda(); });
}

// ---------------------------------------------------------------- creation and start

void ContarManager::Awake() {
    LevelManager::Awake();
    Analitica("Entra", 0, 0);
    _instance = this;
    if (rt::GameObject* cielo = engine().Find("Cielo")) _srCielo = cielo->GetComponent<rt::SpriteRenderer>();
    _animator = AnimadorNivel();
}

void ContarManager::Start() {
    _gm = GameManager::Instance();
    if (!_gm) {
        // Opened on its own: the game always starts through the logo scene.
        _sinEstado = true;
        scenes().LoadScene("company");
    } else {
        _mm = MusicManager::Instance();
        // Before an age is entered there is no level yet: play as the youngest.
        _nivel = std::clamp(_gm->Nivel(), 0, 2);
        const int etapa = _gm->Escenario();
        const auto& grupo = etapa == 1 ? parametrosTematicaA : etapa == 2 ? parametrosTematicaB : parametrosTematicaC;
        parametros = grupo[static_cast<size_t>(_nivel)];
        _escenario = std::clamp(static_cast<int>(parametros.tema), 0, 2);

        _vidas = Vidas::Instance();
        if (_vidas && _nivel == 0) _vidas->SetSinVidas(true);

        for (size_t i = 0; i < _nidos.size(); ++i)
            if (_nidos[i]._objetoPadre) _nidos[i]._objetoPadre->SetActive(static_cast<int>(i) == _escenario);
        if (static_cast<size_t>(_escenario) < _nidos.size()) _nidosActuales = _nidos[static_cast<size_t>(_escenario)];

        if (rt::Collider2D* c = _nidosActuales._nido._colliderNido) {
            rt::Vec3 p = c->transform().localPosition();
            p.y = kAlturaColliderNido;
            c->transform().SetLocalPosition(p);
        }

        // The round's colour, drawn now so that the tutorial shows it: the mother, the count's badge and
        // the colour sample wear it, the tutorial's birds that go in have it and the one refused has not.
        colorNido = random().Range(0, 4);
        PintarColorNido();
        const int otroColor = (colorNido + random().Range(1, 4)) % 4;
        for (rt::Animator* a : pajarosTutorial) PintarPajaroTutorial(a, _escenario, colorNido);
        PintarPajaroTutorial(pajaroTutorialOtroColor, _escenario, otroColor);

        // What the tutorial shows: an empty nest and the sample exercise.
        Texto(_nidosActuales._nido._textoCantidad, "0");
        Texto(_nidosActuales._nido._textoOperacion, parametros.OperacionEjemplo());
        if (parametros.tipoOperacion == TipoOperacion::conteo) Texto(_nidosActuales._nido._interrogacion, " ");

        if (_animator) _animator->SetInteger("Escenario", _escenario);
        if (static_cast<size_t>(_escenario) < personajes.size() && personajes[static_cast<size_t>(_escenario)]) {
            _animPersonaje = personajes[static_cast<size_t>(_escenario)]->GetComponent<rt::Animator>();
            if (_animPersonaje) _animPersonaje->Play("Neutro");
        }

        if (rt::GameObject* padre = engine().Find("PadrePajaros")) _padrePajaros = &padre->transform();
        // The counting game reads its step and never moves it.
        _dificultad = std::clamp(DatosJuego::GetDificultad("contar", _escenario, _nivel, 1), 0, 5);
        _nivelesVelocidad = kNivelesVelocidad;
    }
    _tiempoInicial = time().time();
    if (_srCielo && static_cast<size_t>(_escenario) < Fondos.size())
        _srCielo->sprite = Fondos[static_cast<size_t>(_escenario)];
}

// ---------------------------------------------------------------- timeline hooks

void ContarManager::ComprobarTutorial() {
    if (_animator) _animator->SetTrigger("MostrarTutorial");
}

void ContarManager::ActualizarContadorTutorial() {
    Texto(_nidosActuales._nido._textoCantidad, "3");
}

void ContarManager::AnimarMamasPajaro() {
    if (_animPersonaje) _animPersonaje->SetTrigger("MamaCelebrar");
}

void ContarManager::PlaySilbato() {
    if (!_mm) return;
    _mm->PlaySilbato();
    _mm->PlayPuzzle();
}

void ContarManager::PlayWhoses() {
    if (_mm) _mm->PlayWhose();
}

void ContarManager::MostrarNidos() {
    if (_aparicionNidos) _aparicionNidos->MoverNidos(true);
}

void ContarManager::OcultarNidos() {
    if (_aparicionNidos) _aparicionNidos->MoverNidos(false);
}

void ContarManager::Final() {
    if (LevelManager* nivel = LevelManager::Instance()) nivel->IrAMenu("Menu");
}

void ContarManager::SaltarTutorial() {
    if (_recordando && _animator) {
        // Skipping the tutorial's return gives the round back at once.
        const std::string recordar = "RecordarEscenario" + std::to_string(std::clamp(_escenario, 0, 2));
        _animator->Play(recordar, -1, kNormalizadoSaltoRecordatorio);
        return;
    }
    // Once the game has been prepared there is no tutorial left to skip (its end would prepare it twice).
    if (_poolCreado || !_animator) return;
    const char* estado = _escenario == 0   ? "TutorialEscenario0"
                         : _escenario == 1 ? "TutorialEscenario1"
                                           : "TutorialEscenario2";
    _animator->Play(estado, -1, kNormalizadoSaltoTutorial);
}

void ContarManager::PintarColorNido() {
    const Nido& nido = _nidosActuales._nido;
    const auto c = static_cast<size_t>(colorNido);
    if (nido._fondoCantidad) nido._fondoCantidad->color = _nidosActuales.Colores[c];
    if (nido._muestraColor) nido._muestraColor->sprite = _nidosActuales.VariantesColor[c];
    if (nido._madre) nido._madre->color = _nidosActuales.Colores[c];
}

void ContarManager::PreparacionEscena() {
    if (_sinEstado || _poolCreado) return;
    for (int i = 0; i < _numeroNidos && static_cast<size_t>(i) < _nidos.size(); ++i)
        if (_nidos[static_cast<size_t>(i)]._objetoPadre)
            _nidos[static_cast<size_t>(i)]._objetoPadre->SetActive(i == _escenario);
    if (static_cast<size_t>(_escenario) < _nidos.size()) _nidosActuales = _nidos[static_cast<size_t>(_escenario)];
    const Nido& nido = _nidosActuales._nido;

    Texto(nido._textoCantidad, "0");
    // One colour for the whole game, the one the tutorial showed.
    PintarColorNido();

    if (pajaro) {
        for (auto& p : _pajaros) {
            rt::GameObject& o = engine().Instantiate(pajaro, _padrePajaros);
            p = o.GetComponent<PajaroContar>();
            if (p) p->ColocacionInicial(_escenario);
        }
        _poolCreado = true;
    }
    _indicePajaro = 0;
    NuevoEjercicio();
}

// ---------------------------------------------------------------- exercises

void ContarManager::NuevoEjercicio() {
    ++_numeroEjercicio;
    const int indiceVelocidad = std::clamp(parametros.velocidad[static_cast<size_t>(_dificultad)], 0, 5);
    _velocidadPajaros = _nivelesVelocidad[static_cast<size_t>(indiceVelocidad)];

    const int anterior = _resultado;
    for (int sorteo = 0; sorteo < kMaxSorteos; ++sorteo) {
        parametros.SortearOperacion(_dificultad, _resultado, _operacion, true, true, true);
        if (_resultado != anterior) break;
    }
    const Nido& nido = _nidosActuales._nido;
    Texto(nido._textoOperacion, _operacion);

    if (nido._feedbackPositivo) nido._feedbackPositivo->SetBool("Permanente", false);
    if (nido._botonComprobar) {
        nido._botonComprobar->SetBool("Loop", false);
        nido._botonComprobar->gameObject().SetActive(true);
    }
    if (nido._spriteDedo) nido._spriteDedo->SetEnabled(false);
    if (nido._colliderNido) nido._colliderNido->SetEnabled(true);

    MostrarNidos();
    if (_numeroEjercicio == 1) SacarPajaro();
    _jugando = true;
    _inactivo = 0;
}

void ContarManager::SacarPajaro(bool forzarColorNido) {
    if (!_poolCreado) return;
    if (_pajarosEnJuego >= kMaximoEnVuelo && _pajarosCorrectosEnJuego > kMinimoCorrectos) return;
    rt::Random& azar = random();
    int color = colorNido;
    if (!forzarColorNido) {
        color = azar.Range(0, 4);
        while (color == _anteriorColor && color != colorNido) color = azar.Range(0, 4);
    }
    // Every fourth launch carries the nest colour, whatever was drawn.
    if (++_pajarosDistintos == 4) {
        color = colorNido;
        _pajarosDistintos = 0;
    }
    _anteriorColor = color;
    for (int intento = 0; intento < kNumPajarosBuffer; ++intento) {
        const float factor = azar.Range(0.3f, 0.8f);
        PajaroContar* p = _pajaros[static_cast<size_t>(_indicePajaro)];
        _indicePajaro = (_indicePajaro + 1) % kNumPajarosBuffer;
        if (p && p->Arrancar(_velocidadPajaros * factor, color)) {
            ++_pajarosEnJuego;
            if (color == colorNido) ++_pajarosCorrectosEnJuego;
            break;
        }
    }
    ProgramarSacarPajaro();
}

void ContarManager::ProgramarSacarPajaro() {
    Invoke("SacarPajaro", 1.f, [this] { SacarPajaro(); });
}

int ContarManager::LlegadaPajaro(int indiceColor, PajaroContar* pajaroLlegado) {
    const Nido& nido = _nidosActuales._nido;
    if (_acumulado >= kCapacidadNido) return 0;
    if (indiceColor != colorNido) {
        if (nido._feedbackNegativo) {
            nido._feedbackNegativo->SetBool("Desaparecer", true);
            nido._feedbackNegativo->SetTrigger("Pop");
        }
        if (_mm) _mm->PlayEfecto(kSonidoRechazo);
        return -1;
    }
    _pajarosEnJuego = std::max(0, _pajarosEnJuego - 1);
    _pajarosCorrectosEnJuego = std::max(0, _pajarosCorrectosEnJuego - 1);
    _pajarosNido[static_cast<size_t>(_acumulado)] = pajaroLlegado;
    ++_acumulado;
    _inactivo = 0;
    SonarLlegada(_acumulado);
    ActualizarIndicador();
    SacarPajaro(_pajarosCorrectosEnJuego <= kMinimoCorrectos);
    return _acumulado;
}

void ContarManager::PajaroEscapa(int indiceColor) {
    // Counts never go below zero, whatever a bird reports.
    _pajarosEnJuego = std::max(0, _pajarosEnJuego - 1);
    if (indiceColor == colorNido) _pajarosCorrectosEnJuego = std::max(0, _pajarosCorrectosEnJuego - 1);
    SacarPajaro(_pajarosCorrectosEnJuego <= kMinimoCorrectos);
}

rt::Collider2D* ContarManager::GetColliderNido() const {
    return _nidosActuales._nido._colliderNido;
}

void ContarManager::SoltarPajaro() {
    if (!_jugando || _acumulado < 1) return;
    _inactivo = 0;
    --_acumulado;
    if (PajaroContar* p = _pajarosNido[static_cast<size_t>(_acumulado)]) p->Escapar(false);
    _pajarosNido[static_cast<size_t>(_acumulado)] = nullptr;
    ActualizarIndicador();
}

void ContarManager::ActualizarIndicador() {
    const Nido& nido = _nidosActuales._nido;
    Texto(nido._textoCantidad, std::to_string(_acumulado));
    // The hint shows at the youngest level, and elsewhere until the child has once checked a right count.
    if (_nivel == 0 || !DatosJuego::ComprobarConteoExplicado()) {
        const bool listo = _acumulado == _resultado;
        if (nido._botonComprobar) nido._botonComprobar->SetBool("Loop", listo);
        if (nido._spriteDedo) nido._spriteDedo->SetEnabled(listo);
    }
}

void ContarManager::ComprobarNido() {
    if (!_jugando) return;
    const Nido& nido = _nidosActuales._nido;
    if (_acumulado == _resultado) {
        _inactivo = 0;
        if (!DatosJuego::ComprobarConteoExplicado()) DatosJuego::SetComprobarConteoExplicado(true);
        if (nido._feedbackPositivo) {
            nido._feedbackPositivo->SetBool("Permanente", true);
            nido._feedbackPositivo->SetTrigger("Pop");
        }
        if (nido._botonComprobar) {
            nido._botonComprobar->SetBool("Loop", false);
            nido._botonComprobar->gameObject().SetActive(false);
        }
        if (nido._spriteDedo) nido._spriteDedo->SetEnabled(false);
        if (nido._colliderNido) nido._colliderNido->SetEnabled(false);
        SecuenciaResuelto();
        return;
    }
    if (nido._feedbackNegativo) nido._feedbackNegativo->SetTrigger("Pop");
    if (_mm) _mm->PlayError();
    if (_vidas && _vidas->QuitarVida() == 0) PartidaPerdida();
}

void ContarManager::SecuenciaResuelto() {
    StartSequence(rt::Sequence()
                      .Do([this] {
                          _jugando = false;
                          AnimarMamasPajaro();
                          if (_muestraResultado) _muestraResultado->Mostrar(std::to_string(_resultado), true);
                          if (_mm) _mm->PlayAcierto();
                      })
                      .Wait(0.75f)
                      .Do([this] {
                          if (_mm) _mm->PlayAlegria();
                      })
                      .Wait(0.75f)
                      .Do([this] {
                          if (_muestraResultado) _muestraResultado->Ocultar();
                          EspantarPajaros();
                          if (_numeroEjercicio >= _numeroEjercicios) {
                              PartidaTerminada();
                              return;
                          }
                          StartSequence(rt::Sequence().Wait(1.2f).Do([this] { OcultarNidos(); }).Wait(1.f).Do([this] {
                              NuevoEjercicio();
                          }));
                      }));
}

void ContarManager::EspantarPajaros() {
    // From the last bird in to the first, one every tenth of a second.
    rt::Sequence bandada;
    for (int i = _acumulado - 1; i >= 0; --i) {
        bandada.Do([this, i] {
            if (PajaroContar* p = _pajarosNido[static_cast<size_t>(i)]) p->Escapar(false);
            _pajarosNido[static_cast<size_t>(i)] = nullptr;
        });
        bandada.Wait(0.1f);
    }
    bandada.Do([this] {
        _acumulado = 0;
        const Nido& nido = _nidosActuales._nido;
        Texto(nido._textoCantidad, "0");
        // The tick judged the count that has flown off: it does not stay on the empty nest's 0.
        if (nido._feedbackPositivo) nido._feedbackPositivo->SetBool("Permanente", false);
    });
    StartSequence(std::move(bandada));
}

// ---------------------------------------------------------------- end of the game

void ContarManager::PartidaPerdida() {
    Analitica("Pierde", SegundosJugados(), 0);
    _jugando = false;
    const Nido& nido = _nidosActuales._nido;
    if (nido._colliderNido) nido._colliderNido->SetEnabled(false);
    if (nido._botonComprobar) nido._botonComprobar->gameObject().SetActive(false);
    if (_animator) {
        _animator->SetBool("Terminado", true);
        _animator->SetTrigger("PartidaPerdida");
    }
    if (_mm) _mm->PlayDerrota();
}

void ContarManager::PartidaTerminada() {
    LevelManager::PartidaTerminada();
    if (_mm) _mm->PlayVictory();
    if (_animator) _animator->SetTrigger("BienTotal");

    const float transcurrido = time().time() - _tiempoInicial;
    const int vidas = _vidas ? _vidas->VidasRestantes() : 3;
    const int estrellas = 2 * (vidas + _nivel);
    Analitica("Gana", static_cast<int>(std::floor(transcurrido)), estrellas);
    EscribirTiempoYEstrellas(transcurrido, estrellas, vidas);
    if (_gm) {
        _gm->SetEstrellas(_gm->Estrellas() + estrellas);
        _gm->OrigenDeEstrellas = 1;
    }
}

void ContarManager::SetPausa(bool _pausado) {
    PausaNivel(_pausado);
}

void ContarManager::IrAMenu(const std::string& escena) {
    _escena = escena;
    SalirAEscena(escena);
}

// ---------------------------------------------------------------- touches

void ContarManager::Update() {
    if (_estadoPausa || _sinEstado) return;
    ManejarToques();
    // A bird held is the child at work; play with nothing useful done for a while brings the tutorial back.
    if (!_jugando || PajaroArrastrado()) return;
    _inactivo += time().deltaTime();
    // Only from the level animator's play state, which alone can take the tutorial back (and so give
    // the round back at its end).
    if (_inactivo >= kEsperaRecordatorio && _animator && _animator->currentState() == "Jugando") RecordarTutorial();
}

// ---------------------------------------------------------------- the tutorial again

void ContarManager::RecordarTutorial() {
    if (!_animator) return;
    _jugando = false;
    _recordando = true;
    _inactivo = 0;
    // The round waits as the child left it: its birds are put aside and its nest closed, and the
    // tutorial's empty nest shows the sample exercise.
    const Nido& nido = _nidosActuales._nido;
    MostrarAnidados(false);
    Texto(nido._textoCantidad, "0");
    Texto(nido._textoOperacion, parametros.OperacionEjemplo());
    if (nido._colliderNido) nido._colliderNido->SetEnabled(false);
    if (nido._botonComprobar) nido._botonComprobar->SetBool("Loop", false);
    if (nido._spriteDedo) nido._spriteDedo->SetEnabled(false);
    _animator->SetTrigger("RecordarTutorial");
}

void ContarManager::ReanudarRonda() {
    if (!_recordando) return;
    _recordando = false;
    const Nido& nido = _nidosActuales._nido;
    MostrarAnidados(true);
    Texto(nido._textoOperacion, _operacion);
    if (nido._colliderNido) nido._colliderNido->SetEnabled(true);
    ActualizarIndicador();
    _inactivo = 0;
    _jugando = true;
}

void ContarManager::MostrarAnidados(bool visibles) {
    for (int i = 0; i < _acumulado; ++i)
        if (PajaroContar* p = _pajarosNido[static_cast<size_t>(i)]) p->gameObject().SetActive(visibles);
}

void ContarManager::ContarTutorial(int cuenta) {
    Texto(_nidosActuales._nido._textoCantidad, std::to_string(cuenta));
    SonarLlegada(cuenta);
}

void ContarManager::RechazarTutorial() {
    if (rt::Animator* cruz = _nidosActuales._nido._feedbackNegativo) cruz->SetTrigger("Pop");
    if (_mm) _mm->PlayEfecto(kSonidoRechazo);
}

void ContarManager::SonarLlegada(int cuenta) {
    // Each bird in sounds one step higher than the one before it: the count can be heard.
    if (_mm) _mm->PlayEfecto(kSonidoLlegada + std::to_string(std::clamp(cuenta, 1, kCapacidadNido)));
}

void ContarManager::ManejarToques() {
    const rt::Input& input = this->input();
    if (_dedoActual < 0) {
        for (const rt::Touch& t : input.touches())
            if (t.phase == rt::TouchPhase::Began && _dedoActual < 0) ComprobarToque(t.position, t.fingerId);
        if (input.GetMouseButtonDown() && _dedoActual < 0) ComprobarToque(input.mousePosition(), 0);
        return;
    }
    rt::Vec2 punto;
    const rt::Touch* t = input.FindTouch(_dedoActual);
    if (t && t->phase == rt::TouchPhase::Moved) {
        punto = t->position;
    } else if (t && t->phase == rt::TouchPhase::Stationary) {
        return;
    } else if (input.GetMouseButton() && _dedoActual == 0) {
        punto = input.mousePosition();
    } else {
        if (_pajaroArrastrado) _pajaroArrastrado->Soltar();
        _dedoActual = -1;
        return;
    }
    if (rt::Camera* cam = engine().mainCamera(); cam && _pajaroArrastrado)
        _pajaroArrastrado->Arrastrar(cam->ScreenToWorldPoint({punto.x, punto.y, kProfundidadToque}));
}

void ContarManager::ComprobarToque(rt::Vec2 pantalla, int dedo) {
    rt::Camera* cam = engine().mainCamera();
    if (!cam) return;
    const rt::Ray rayo = cam->ScreenPointToRay(pantalla);
    const rt::Vec2 origen = rayo.origin.xy(), direccion = rayo.direction.xy();
    rt::Physics2D& fisica = physics2D();
    // A touch on a control (the pause button, a window and the veil behind it while it closes) is the
    // control's alone: the press that resumes does not also take the bird beneath.
    if (fisica.OverlapPoint(cam->ScreenToWorldPoint({pantalla.x, pantalla.y, kProfundidadToque}).xy(),
                            Capas::MascaraBotones))
        return;
    if (rt::RaycastHit2D golpe = fisica.Raycast(origen, direccion, kLongitudRayo, _mascaraPajaros)) {
        _pajaroArrastrado = golpe.collider->gameObject().GetComponentInParent<PajaroContar>();
        const rt::Vec3 mundo = cam->ScreenToWorldPoint({pantalla.x, pantalla.y, kProfundidadToque});
        _dedoActual = _pajaroArrastrado && _pajaroArrastrado->Agarrar(mundo) ? dedo : -1;
        // A child who takes a bird while the tutorial is back wants to play: the round comes back.
        if (_dedoActual >= 0 && _recordando) SaltarTutorial();
    }
    if (_dedoActual >= 0) return;
    if (rt::RaycastHit2D golpe = fisica.Raycast(origen, direccion, kLongitudRayo, _mascaraBotonesNidos)) {
        const rt::GameObject& boton = golpe.collider->gameObject();
        if (boton.CompareTag("BotonNido1"))
            ComprobarNido();
        else if (boton.CompareTag("SoltarNido1"))
            SoltarPajaro();
    }
}

}  // namespace tiko
