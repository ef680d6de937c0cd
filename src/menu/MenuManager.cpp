#include "menu/MenuManager.h"

#include <cmath>
#include <string_view>

#include "core/ControlParental.h"
#include "core/DatosJuego.h"
#include "core/GameManager.h"
#include "core/Localizator.h"
#include "core/MusicManager.h"
#include "core/TextosJuego.h"
#include "menu/Boton.h"
#include "menu/ChangeStageTutorial.h"
#include "menu/ComprobacionRegreso.h"
#include "menu/IndicadorEscena.h"
#include "menu/IndicadorUltimoJuego.h"
#include "menu/MovimientoElementosMenu.h"
#include "menu/StageManager.h"
#include "menu/TecladoEdad.h"
#include "menu/TouchCamera.h"
#include "platform/Analytics.h"
#include "platform/Animator.h"
#include "platform/Application.h"
#include "platform/Camera.h"
#include "platform/CircleCollider2D.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/ParticleSystem.h"
#include "platform/SceneManager.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "platform/Transform.h"
#include "rewards/ContadorEstrellas.h"

namespace tiko {

namespace {

// The scene each game entry opens.
struct JuegoMenu {
    std::string_view entrada;
    const char* escena;
};
constexpr JuegoMenu kJuegos[] = {
    {"Minijuego1", "Rompecabezas"}, {"Minijuego2", "Contar"}, {"Minijuego3", "Globos"},
    {"Minijuego4", "Puzzle"},       {"Minijuego5", "reloj"},  {"Minijuego6", "Memory"},
};

const char* EscenaDeJuego(std::string_view entrada) {
    for (const JuegoMenu& j : kJuegos)
        if (j.entrada == entrada) return j.escena;
    return nullptr;
}

template <class T>
T* ComponenteDe(rt::Engine& e, const char* nombre) {
    rt::GameObject* o = e.Find(nombre);
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

MenuManager::MenuManager() {
    // Timeline hooks of the menu's animations.
    Expose("ColocarCamara", [this] { ColocarCamara(); });
    Expose("EntregarEstrellas", [this] { EntregarEstrellas(); });
    Expose("AdelantarRisaTiko", [this] { AdelantarRisaTiko(); });
    Expose("ComprobarDesbloqueos", [this] { ComprobarDesbloqueos(); });
}

MenuManager::~MenuManager() {
    if (_instance == this) _instance = nullptr;
}

void MenuManager::Awake() {
    _instance = this;
}

int MenuManager::Escenario() const {
    const GameManager* gm = GameManager::Instance();
    return gm ? gm->Escenario() : -1;
}

void MenuManager::SetEscenario(int valor) {
    if (GameManager* gm = GameManager::Instance()) gm->SetEscenario(valor);
}

void MenuManager::ColocarEscenarios() {
    // The camera's visible width; a screen taller than the camera's narrowest shape shows that shape's.
    if (const rt::Camera* camara = engine().mainCamera()) screenWidth = camara->visibleWidth();

    // The stages stand one screen width and a gap apart, from x = 20 on.
    const auto& stages = StageManager::stageManagers();
    posicionesCamara.assign(stages.size(), 0.f);
    float x = kPrimerEscenario;
    for (int k = 0; k < static_cast<int>(stages.size()); ++k) {
        StageManager* stage = StageManager::Buscar(k);
        if (!stage) continue;
        posicionesCamara[static_cast<size_t>(k)] = x;
        stage->ColocarStage({x, 0, -10}, screenWidth);
        x += screenWidth + kSeparacion;
    }
    if (TouchCamera* tc = TouchCamera::Instance(); tc && !posicionesCamara.empty()) {
        tc->minPosition = posicionesCamara.front() - 0.2f;
        tc->maxPosition = posicionesCamara.back() + 1.5f;
    }
}

void MenuManager::OnScreenResized() {
    ColocarEscenarios();
    // On the stages the camera goes straight to the current stage, where it now stands.
    rt::Camera* camara = engine().mainCamera();
    const int escenario = Escenario();
    if (!camara || escenario < 0 || escenario >= static_cast<int>(posicionesCamara.size())) return;
    if (std::fabs(camara->transform().localPosition().x - kPosicionPrincipal) < 0.01f) return;  // the main screen
    if (TouchCamera* tc = TouchCamera::Instance()) tc->StopGlide();
    camara->transform().SetLocalPosition({posicionesCamara[static_cast<size_t>(escenario)], 0, -10});
}

std::string MenuManager::TextoEdad() const {
    return _textoEdad ? _textoEdad->text() : std::string();
}

// ---- set-up

void MenuManager::Start() {
    rt::Engine& e = engine();
    ActivarArrastre(false);
    e.analytics().CustomEvent("MenuCargado");

    ColocarEscenarios();

    _animCromos = ComponenteDe<rt::Animator>(e, "Cromos");
    _fxCromos = ComponenteDe<rt::ParticleSystem>(e, "FXCromoConseguido");
    _contadorEstrellas = ComponenteDe<ContadorEstrellas>(e, "MarcoEstrellas");
    _animPantallaSeleccionaEdad = ComponenteDe<rt::Animator>(e, "PantallaSeleccionaEdad");
    _textoEdad = ComponenteDe<rt::TextMesh>(e, "TextoNumeroAnos");
    _meshTextoEdad = _textoEdad;
    _colliderBotonPlayEdad = ComponenteDe<rt::CircleCollider2D>(e, "BotonPlayEdad");
    _spriteBotonPlayEdad = ComponenteDe<rt::SpriteRenderer>(e, "BotonPlayEdadSprite");
    _indicadorparpadeante = ComponenteDe<rt::Renderer>(e, "IndicadorParpadeante");
    _colliderBotonAtrasEdad = ComponenteDe<rt::CircleCollider2D>(e, "BotonAtrasEdad");
    _spriteBotonAtrasEdad = ComponenteDe<rt::SpriteRenderer>(e, "BotonAtrasEdad");
    _colliderBotonPlay = ComponenteDe<rt::CircleCollider2D>(e, "BotonPlay");
    _animSelIdioma = ComponenteDe<rt::Animator>(e, "BotonIdioma");
    _spriteSelIdioma = ComponenteDe<rt::SpriteRenderer>(e, "BotonIdioma");
    _animConfig = ComponenteDe<rt::Animator>(e, "BotonConfig");
    _nivelIndicador = ComponenteDe<Localizator>(e, "IndicadorNivel");
    _animator = gameObject().GetComponent<rt::Animator>();
    if (rt::GameObject* camion = e.Find("camionMenu"))
        _positionInicial = {camion->transform().position().x, camion->transform().position().y};

    if (!GameManager::Instance()) {
        // Opened on its own: the start-up makes the game state and comes back here.
        e.scenes().LoadScene("company");
        return;
    }
    _gm = GameManager::Instance();
    _mm = MusicManager::Instance();
    _gm->EnPantallaColeccion = false;
    cambiarBandera(DatosJuego::Idioma());
    estado = Escenario() >= 0 ? EstadoMenu::Escenarios : EstadoMenu::Principal;
    _gm->SetEscenario(_gm->Escenario());  // starts the music of the place
    ActualizarBotonSilencio();

    if (_gm->Edad() != 0)
        MostrarEdadGuardada();
    else
        MostrarTeclado(TecladoEdad::Vista{});

    if (const char* clave = TecladoEdad::ClaveNivel(_gm->Nivel())) {
        if (BotonNivel) BotonNivel->SetActive(true);
        if (_nivelIndicador) _nivelIndicador->Localizar(clave);
    } else if (BotonNivel) {
        BotonNivel->SetActive(false);
    }
    VisualizarElementosPorNivel();

    Disparar(_animator, Escenario() < 0 ? "MenuPrincipal" : "VolverDePuzzle");
}

void MenuManager::Update() {
    if (input().GetBackKeyDown()) MaquinaEstados(estado == EstadoMenu::Principal ? "cerrarjuego" : "atras");
}

// ---- entries

bool MenuManager::EntradaMenu(const std::string& entrada, int escenario) {
    // Leaving, the menu takes nothing more, not even the stage of a second game button.
    if (estado == EstadoMenu::Saliendo) return false;
    if (escenario >= 0) {
        StageManager* stage = StageManager::Buscar(escenario);
        if (stage && !stage->Desbloqueado()) return false;
        SetEscenario(escenario);
    }
    return MaquinaEstados(entrada);
}

bool MenuManager::MaquinaEstados(const std::string& entrada) {
    const bool enEscenarios = estado == EstadoMenu::Escenarios;
    bool consumido = false;
    Maquina(entrada, consumido);
    // The stages are the only place where the world can be dragged.
    if (enEscenarios && estado != EstadoMenu::Escenarios) ActivarArrastre(false);
    if (estado != estadoAnterior || consumido) {
        estadoAnterior = estado;
        return true;
    }
    return false;
}

void MenuManager::Maquina(const std::string& entrada, bool& consumido) {
    switch (estado) {
        case EstadoMenu::Principal:
            if (entrada == "cerrarjuego") {
                rt::Log("Closing Zembla");
                application().Quit();
            } else if (entrada == "Play") {
                if (_gm && _gm->Edad() != 0) {
                    SetEscenario(0);
                    Disparar(_animator, "CambiarEscenario");
                    estado = EstadoMenu::Escenarios;
                } else {
                    Disparar(_animPantallaSeleccionaEdad, "AparecerPantallaEdad");
                    estado = EstadoMenu::Edad;
                }
            } else if (entrada == "idioma") {
                if (_animSelIdioma) _animSelIdioma->SetBool("Mostrando", true);
                estado = EstadoMenu::Idiomas;
            } else if (entrada == "cambiarNivel") {
                Disparar(_animPantallaSeleccionaEdad, "AparecerPantallaEdad");
                if (_colliderBotonAtrasEdad) _colliderBotonAtrasEdad->SetEnabled(true);
                if (_spriteBotonAtrasEdad) _spriteBotonAtrasEdad->SetEnabled(true);
                estado = EstadoMenu::Edad;
            } else if (entrada == "config") {
                Disparar(_animConfig, "Cambiar");
                estado = EstadoMenu::Configuracion;
            } else if (entrada == "cinematica") {
                Salir("Cinematica");
            } else if (entrada == "valora") {
                // The game's page in the store is outside the game: it opens only past the grown-ups' gate.
                ControlParental* gate = ControlParental::Instance();
                if (gate && !gate->Abierta() && application().HasLink(kEnlaceJuego)) {
                    gate->Abrir([this] { _valorar(); });
                    consumido = true;
                }
            }
            break;
        case EstadoMenu::Escenarios:
            if (const char* escena = EscenaDeJuego(entrada)) {
                StageManager* stage = StageManager::Buscar(Escenario());
                if (stage && stage->Desbloqueado()) Salir(escena);
            } else if (entrada == "Coleccion") {
                Salir("Coleccion");
            } else if (entrada == "atras") {
                SetEscenario(-1);
                Disparar(_animator, "CambiarEscenario");
                estado = EstadoMenu::Transicion;
            } else if (entrada == "mostrarcromo") {
                ActivarArrastre(false);
                estado = EstadoMenu::MostrandoCromo;
            } else if (entrada == "ofrecer-valorar") {
                if (PantallaValorar) PantallaValorar->SetActive(true);
                estado = EstadoMenu::Valorar;
            } else if (entrada == "flecha-derecha") {
                MoverAEscenario(Escenario() + 1);
            } else if (entrada == "flecha-izquierda") {
                MoverAEscenario(Escenario() - 1);
            }
            break;
        case EstadoMenu::Configuracion:
            if (entrada == "creditos-config") {
                Salir("creditos");
                consumido = true;
            } else if (entrada == "cinematica") {
                Salir("Cinematica");
                consumido = true;
            } else if (entrada == "masJuegos-config") {
                application().OpenLink(kEnlaceMasJuegos);
                consumido = true;
            } else if (entrada == "audio-config") {
                if (_mm)
                    _mm->SetSonido(!_mm->Sonido());
                else
                    DatosJuego::SetSonido(!DatosJuego::Sonido());
                ActualizarBotonSilencio();
                consumido = true;
            } else if (entrada == "atras-config") {
                Disparar(_animConfig, "Cambiar");
                estado = EstadoMenu::Principal;
            }
            break;
        case EstadoMenu::Edad:
            TeclaEdad(entrada, consumido);
            break;
        case EstadoMenu::MostrandoCromo:
            if (entrada == "Coleccion") {
                if (_mm) _mm->PlayEfecto("Tap");
                Salir("Coleccion");
            }
            break;
        case EstadoMenu::Idiomas:
            if (entrada == "idioma") {
                if (_animSelIdioma) _animSelIdioma->SetBool("Mostrando", false);
                estado = EstadoMenu::Principal;
            }
            break;
        case EstadoMenu::Valorar:
            ResponderValorar(entrada, consumido);
            break;
        case EstadoMenu::Saliendo:
        case EstadoMenu::SaliendoEdad:
        case EstadoMenu::Transicion:
            break;
    }
}

void MenuManager::Salir(const std::string& escena) {
    estado = EstadoMenu::Saliendo;
    Disparar(_animator, "IrAEscena");
    _escena = escena;
    Invoke("CargarEscena", kRetrasoSalida, [this] { CargarEscena(); });
}

void MenuManager::CargarEscena() {
    scenes().LoadScene(_escena);
}

// ---- the age keypad

void MenuManager::TeclaEdad(const std::string& entrada, bool& consumido) {
    TecladoEdad::Vista vista;
    switch (TecladoEdad::Pulsar(entrada, TextoEdad(), vista)) {
        case TecladoEdad::Tecla::Rechazada:
            return;
        case TecladoEdad::Tecla::Cambia:
            MostrarTeclado(vista);
            break;
        case TecladoEdad::Tecla::Cerrar:
            CerrarEdad(entrada == "AtrasEdad");
            break;
    }
    consumido = true;
}

void MenuManager::CerrarEdad(bool atras) {
    estado = EstadoMenu::SaliendoEdad;
    Disparar(_animPantallaSeleccionaEdad, "OcultarPantallaEdad");
    PonerBotonPlayEdad(false);
    if (_colliderBotonPlay) _colliderBotonPlay->SetEnabled(true);
    if (BotonNivel) BotonNivel->SetActive(true);

    const int edad = TecladoEdad::EdadTecleada(TextoEdad());
    if (_gm) {
        if (!TecladoEdad::EdadNueva(atras, edad, _gm->Edad())) {
            MostrarEdadGuardada();
        } else {
            DatosJuego::SetComprobarConteoExplicado(false);
            analytics().CustomEvent(_gm->Edad() != 0 ? "EdadCambiada" : "EdadIntroducida", {{"edad", edad}});
            _gm->SetEdad(edad);
        }
    }
    Invoke("ArrancarJuegoDesdeEdad", kRetrasoEdad, [this] { ArrancarJuegoDesdeEdad(); });

    const int nivel = GameManager::NivelPorEdad(edad);
    MarcarNivel(nivel);
    if (_gm) _gm->SetNivel(nivel);
    if (_nivelIndicador) _nivelIndicador->Localizar(TecladoEdad::ClaveNivel(nivel));
    VisualizarElementosPorNivel();
}

void MenuManager::MostrarEdadGuardada() {
    if (_gm) MostrarTeclado(TecladoEdad::Guardada(_gm->Edad()));
}

void MenuManager::MostrarTeclado(const TecladoEdad::Vista& vista) {
    if (_textoEdad) _textoEdad->SetText(vista.texto);
    if (_meshTextoEdad) _meshTextoEdad->SetEnabled(vista.digitos);
    if (_indicadorparpadeante) _indicadorparpadeante->SetEnabled(vista.cursor);
    PonerBotonPlayEdad(vista.teclaPlay);
}

void MenuManager::PonerBotonPlayEdad(bool encendido) {
    if (_colliderBotonPlayEdad) _colliderBotonPlayEdad->SetEnabled(encendido);
    if (_spriteBotonPlayEdad) _spriteBotonPlayEdad->SetEnabled(encendido);
}

void MenuManager::MarcarNivel(int nivel) {
    rt::GameObject* marcas[] = {SeleccionadoBasico, SeleccionadoIntermedio, SeleccionadoDificil};
    for (int i = 0; i < 3; ++i)
        if (marcas[i]) marcas[i]->SetActive(i == nivel);
}

void MenuManager::ArrancarJuegoDesdeEdad() {
    estado = EstadoMenu::Escenarios;
    SetEscenario(0);
    Disparar(_animator, "CambiarEscenario");
}

void MenuManager::VisualizarElementosPorNivel() {
    const int nivel = _gm ? _gm->Nivel() : -1;
    for (rt::GameObject* o : engine().FindGameObjectsWithTag("ElementosBasicos")) {
        if (auto* t = o->GetComponent<rt::TextMesh>()) t->SetEnabled(nivel == 0);
        if (auto* s = o->GetComponent<rt::SpriteRenderer>()) s->SetEnabled(nivel == 0);
    }
    for (rt::GameObject* o : engine().FindGameObjectsWithTag("ElementosIntermedios"))
        if (auto* t = o->GetComponent<rt::TextMesh>()) t->SetEnabled(nivel == 1);
    for (rt::GameObject* o : engine().FindGameObjectsWithTag("ElementosDificiles"))
        if (auto* t = o->GetComponent<rt::TextMesh>()) t->SetEnabled(nivel == 2);
}

// ---- camera and stages

void MenuManager::ActivarArrastre(bool activo) {
    if (TouchCamera* tc = TouchCamera::Instance()) tc->active = activo;
}

void MenuManager::ColocarCamara() {
    rt::Camera* camara = engine().mainCamera();
    const int escenario = Escenario();
    if (escenario < 0) {
        ActivarArrastre(false);
        estado = EstadoMenu::Principal;
        if (HUDStages) HUDStages->SetActive(false);
        if (camara) camara->transform().SetLocalPosition({kPosicionPrincipal, 0, -10});
        ActivarBichosMenu(true);
        return;
    }
    const float x = escenario < static_cast<int>(posicionesCamara.size())
                        ? posicionesCamara[static_cast<size_t>(escenario)]
                        : kPrimerEscenario;
    if (camara) camara->transform().SetLocalPosition({x, 0, -10});
    ActivarArrastre(true);
    estado = EstadoMenu::Escenarios;
    if (HUDStages) HUDStages->SetActive(true);
    if (indicadorEscena) indicadorEscena->SetLuzEncendida(escenario);
    ActivarBichosMenu(false);
}

void MenuManager::ActivarBichosMenu(bool movimiento) {
    for (MovimientoElementosMenu* bicho : gameObject().GetComponentsInChildren<MovimientoElementosMenu>())
        bicho->Moverse(movimiento);
}

void MenuManager::MoverAEscenario(int nuevoEscenario) {
    if (nuevoEscenario < 0 || nuevoEscenario >= static_cast<int>(StageManager::stageManagers().size())) return;
    if (nuevoEscenario >= static_cast<int>(posicionesCamara.size())) return;
    SetEscenario(nuevoEscenario);
    if (TouchCamera* tc = TouchCamera::Instance())
        tc->GoToOtherPosition(posicionesCamara[static_cast<size_t>(nuevoEscenario)]);
    if (indicadorEscena) indicadorEscena->SetLuzEncendida(nuevoEscenario);
}

bool MenuManager::GetClosestPosition(float currentPosition, float& targetPosition) {
    if (posicionesCamara.empty()) {
        targetPosition = currentPosition;
        return false;
    }
    targetPosition = posicionesCamara.front();
    if (estado != EstadoMenu::Escenarios) return false;
    float mejor = 2.f * screenWidth;
    int indice = 0;
    for (size_t i = 0; i < posicionesCamara.size(); ++i) {
        const float d = std::abs(posicionesCamara[i] - currentPosition);
        if (d < mejor) {
            targetPosition = posicionesCamara[i];
            indice = static_cast<int>(i);
            mejor = d;
        }
    }
    SetEscenario(indice);
    if (indicadorEscena) indicadorEscena->SetLuzEncendida(indice);
    return true;
}

// ---- language, sound, stars

void MenuManager::cambiarBandera(const std::string& idioma) {
    for (const Bandera& b : Banderas) {
        if (b.Idioma != idioma) continue;
        if (_spriteSelIdioma) _spriteSelIdioma->sprite = b.Boton;
        return;
    }
}

bool MenuManager::CambiarIdioma(const std::string& idioma) {
    if (_gm) _gm->SeleccionarIdioma(idioma);
    cambiarBandera(idioma);
    for (Localizator* l : gameObject().GetComponentsInChildren<Localizator>()) l->Localizar();
    return MaquinaEstados("idioma");
}

void MenuManager::ActualizarBotonSilencio() {
    const bool sonido = _mm ? _mm->Sonido() : DatosJuego::Sonido();
    if (_spriteAudio) _spriteAudio->sprite = sonido ? AudioOn : AudioOff;
    if (!_textoAudio) return;
    const char* clave = sonido ? TextosJuego::AudioActivado : TextosJuego::AudioDesactivado;
    _textoAudio->SetText(clave);
    if (auto* l = _textoAudio->gameObject().GetComponent<Localizator>()) l->Localizar(clave);
}

void MenuManager::EntregarEstrellas() {
    if (!_contadorEstrellas) return;
    rt::Vec3 partida{};
    if (StageManager* stage = StageManager::Buscar(Escenario())) partida = stage->transform().position();
    _contadorEstrellas->Entregar(partida);
}

void MenuManager::AdelantarRisaTiko() {
    if (!_tikoTransicion) return;
    if (auto* anim = _tikoTransicion->GetComponent<rt::Animator>()) anim->Play("TikoParado", 0, 0.22f);
}

void MenuManager::_valorar() {
    DatosJuego::SetOfrecerValorar(false);
    application().OpenLink(kEnlaceJuego);
}

// ---- coming back from a game

void MenuManager::ComprobarDesbloqueos() {
    if (estado == EstadoMenu::Principal || !_gm) return;
    std::vector<std::string> nombres;
    for (const NotificacionCromo& n : notificacionCromos) nombres.push_back(n.Nombre);
    const bool valorarPosible = PantallaValorar && ControlParental::Instance() && application().HasLink(kEnlaceJuego);
    const ComprobacionRegreso::Resultado r = ComprobacionRegreso::Comprobar(*_gm, nombres, valorarPosible);
    switch (r.aviso) {
        case ComprobacionRegreso::Aviso::Nada:
            break;
        case ComprobacionRegreso::Aviso::Cromo:
            if (rt::GameObject* objeto = notificacionCromos[static_cast<size_t>(r.cromo)].ObjetoCromo)
                objeto->SetActive(true);
            Disparar(_animCromos, "Mostrar");
            if (_fxCromos)
                for (rt::ParticleSystem* fx : _fxCromos->gameObject().GetComponentsInChildren<rt::ParticleSystem>())
                    fx->Play();
            MaquinaEstados("mostrarcromo");
            _gm->SetPaginasAPasar(r.paginas);
            if (_mm) _mm->PlayVictory();
            break;
        case ComprobacionRegreso::Aviso::Tutorial:
            if (ChangeStageTutorial* tuto = ChangeStageTutorial::Instance()) tuto->StartTutorial();
            break;
        case ComprobacionRegreso::Aviso::Valorar:
            MaquinaEstados("ofrecer-valorar");
            break;
        case ComprobacionRegreso::Aviso::NuevoJuego: {
            const int escenario = r.juego / 3;
            if (indicadorNuevoJuego && escenario < static_cast<int>(posicionesCamara.size())) {
                rt::Transform& t = indicadorNuevoJuego->transform();
                const rt::Vec3 p = t.position();
                // Under the new game's own button, where the arrows point; the stage's middle without one.
                float x = posicionesCamara[static_cast<size_t>(escenario)];
                for (const Boton* boton : engine().FindObjectsOfType<Boton>(true))
                    if (boton->activationOrder == r.juego) x = boton->transform().position().x;
                t.SetPosition({x, p.y, p.z});
                indicadorNuevoJuego->SetActive(true);
            }
            if (IndicadorUltimoJuego* flechas = IndicadorUltimoJuego::Instance()) flechas->ActivateArrows();
            MoverAEscenario(escenario);
            if (_mm) _mm->PlayAcierto();
            break;
        }
    }
}

void MenuManager::ResponderValorar(const std::string& entrada, bool& consumido) {
    const char* resultado = entrada == "valorar-ok"      ? "ok"
                            : entrada == "valorar-no"    ? "no"
                            : entrada == "valorar-nunca" ? "nunca"
                                                         : nullptr;
    if (!resultado) return;  // the back key's "atras" included: a grown-up answers
    if (_mm) _mm->PlayEfecto("Tap");
    analytics().CustomEvent(ComprobacionRegreso::EventoValorar(), {{"resultado", std::string(resultado)}});
    if (entrada == "valorar-ok") _valorar();
    if (entrada == "valorar-nunca") DatosJuego::SetOfrecerValorar(false);
    if (PantallaValorar) PantallaValorar->SetActive(false);
    // The stages take the drag back before the check, so that the glide to the new game it may start runs.
    estado = EstadoMenu::Escenarios;
    ActivarArrastre(true);
    ComprobarDesbloqueos();
    consumido = true;
}

void MenuManager::OnTriggerEnter2D(rt::Collider2D& other) {
    // The truck that drives across the main screen starts again from where it was placed.
    other.transform().SetPosition({_positionInicial.x, _positionInicial.y, 0});
}

void MenuManager::Disparar(rt::Animator* animador, const char* trigger) {
    if (animador) animador->SetTrigger(trigger);
}

}  // namespace tiko
