#include "core/LevelManager.h"

#include <algorithm>
#include <cmath>

#include "core/DatosJuego.h"
#include "core/GameManager.h"
#include "core/MuestraEstrellas.h"
#include "core/MusicManager.h"
#include "platform/Analytics.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/TextMesh.h"
#include "platform/Time.h"

namespace tiko {

LevelManager::LevelManager() {
    // The level's animations sound their own moments (a star landing on the end panel).
    Expose("SonarEfecto", [](const rt::EventArg& arg) {
        if (MusicManager* musica = MusicManager::Instance())
            musica->PlayEfecto(arg.text, arg.number > 0 ? arg.number : 1.f);
    });
    // A star of the end panel chimes as it lands only if the win lit it: an empty star lands quietly.
    Expose("SonarEstrella", [this](const rt::EventArg& arg) {
        const auto* panel = gameObject().GetComponentInChildren<MuestraEstrellas>(true);
        if (panel && arg.integer > panel->Encendidas()) return;
        if (MusicManager* musica = MusicManager::Instance())
            musica->PlayEfecto(arg.text, arg.number > 0 ? arg.number : 1.f);
    });
}

LevelManager::~LevelManager() {
    if (_instance == this) _instance = nullptr;
}

LevelManager* LevelManager::Instance() {
    return _instance;
}

std::string LevelManager::_nombreEvento() const {
    const GameManager* gm = GameManager::Instance();
    if (!gm) return nombreAnaliticas;
    return nombreAnaliticas + "E" + std::to_string(gm->Escenario()) + "N" + std::to_string(gm->Nivel());
}

void LevelManager::Awake() {
    _instance = this;
}

void LevelManager::PartidaTerminada() {
    const GameManager* gm = GameManager::Instance();
    if (!gm) return;
    const int orden = gm->OrdenJuego;
    if (orden < 0) return;  // opened from the album: it never counts as played
    if (!DatosJuego::GetJugado(orden)) DatosJuego::SetIndicarNuevoJuegoPendiente(orden + 1);
    DatosJuego::SetJugado(orden, 1);
}

void LevelManager::SetPausa(bool) {}

void LevelManager::SaltarTutorial() {}

void LevelManager::IrAMenu(const std::string&) {}

void LevelManager::EscapePulsado() {
    SetPausa(!_estadoPausa);
}

void LevelManager::Abandonar(const std::string& escena) {
    Analitica("Abandona", SegundosJugados());
    IrAMenu(escena);
}

void LevelManager::Analitica(const std::string& resultado, int segundos, int estrellasGanadas) {
    const GameManager* gm = GameManager::Instance();
    if (!gm) return;
    analytics().CustomEvent(_nombreEvento(), {{"resultado", resultado},
                                              {"tiempo", segundos},
                                              {"estrellasGanadas", estrellasGanadas},
                                              {"estrellasTotales", gm->Estrellas()}});
}

void LevelManager::OnApplicationFocus(bool focused) {
    if (!focused && _jugando && !_estadoPausa && !_pausando) SetPausa(true);
}

void LevelManager::OnDestroy() {
    if (_estadoPausa || _pausando) time().SetTimeScale(1);
}

void LevelManager::PausaNivel(bool pausado) {
    if (_pausando || !_jugando) return;
    rt::GameObject* ventana = engine().Find("VentanaPausa");
    rt::Animator* animVentana = ventana ? ventana->GetComponent<rt::Animator>() : nullptr;
    MusicManager* musica = MusicManager::Instance();
    if (pausado) {
        if (_estadoPausa) return;
        _pausando = true;
        if (animVentana) animVentana->SetBool("Pausa", true);
        _estadoPausa = true;
        if (musica) musica->Pausa(true);
        Invoke("DetenerTiempo", kRetrasoPausa, [this] {
            time().SetTimeScale(0);
            _pausando = false;
        });
    } else {
        if (animVentana) animVentana->SetBool("Pausa", false);
        time().SetTimeScale(1);
        if (musica) musica->Pausa(false);
        _estadoPausa = false;
    }
}

void LevelManager::SalirAEscena(const std::string& escena) {
    // Leaving while the window is still opening: the clock must not stop under the exit.
    CancelInvoke("DetenerTiempo");
    _pausando = false;
    _escenaDestino = escena;
    if (rt::Animator* anim = AnimadorNivel()) anim->SetTrigger("IrAEscena");
    Invoke("CargarEscenaDestino", kRetrasoSalida, [this] { scenes().LoadScene(_escenaDestino); });
}

int LevelManager::SegundosJugados() const {
    return static_cast<int>(std::floor(time().time() - _tiempoInicial));
}

int LevelManager::EstrellasEncendidas(int estrellasGanadas) {
    return std::clamp((3 * estrellasGanadas + 9) / 10, 1, 3);
}

void LevelManager::EscribirTiempoYEstrellas(float segundos, int estrellas, int encendidas) {
    // The panel may not be showing yet: its labels are found among inactive objects too.
    auto escribir = [&](const std::string& nombre, const std::string& texto) {
        gameObject().VisitTree(true, [&](rt::GameObject& o) {
            if (o.name() != nombre) return true;
            if (auto* t = o.GetComponent<rt::TextMesh>()) t->SetText(texto);
            return false;
        });
    };
    const int minutos = static_cast<int>(std::floor(segundos / 60.f));
    const int resto = static_cast<int>(std::floor(segundos - 60.f * static_cast<float>(minutos)));
    escribir("Minutos", std::to_string(minutos));
    escribir("Segundos", (resto <= 9 ? "0" : "") + std::to_string(resto));
    escribir("NumeroEstrellas", std::to_string(estrellas));
    if (auto* panel = gameObject().GetComponentInChildren<MuestraEstrellas>(true)) panel->Encender(encendidas);
}

rt::Animator* LevelManager::AnimadorNivel() const {
    return gameObject().GetComponent<rt::Animator>();
}

}  // namespace tiko
