#include "core/ControlParental.h"

#include "core/MusicManager.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/TextMesh.h"

namespace tiko {

std::string ControlParental::Pregunta::Texto() const {
    return std::to_string(a) + " × " + std::to_string(b) + " = ?";
}

ControlParental::Pregunta ControlParental::Pregunta::Sortear(rt::Random& azar) {
    return {azar.Range(15, 26), azar.Range(7, 10)};
}

ControlParental::~ControlParental() {
    if (_instance == this) _instance = nullptr;
}

void ControlParental::Awake() {
    _instance = this;
    if (_panel && !_abierta) _panel->SetActive(false);
}

void ControlParental::Abrir(std::function<void()> alPasar, std::function<void()> alCerrar) {
    _alPasar = std::move(alPasar);
    _alCerrar = std::move(alCerrar);
    _fallos = 0;
    _abierta = true;
    NuevaPregunta();
    if (_panel) _panel->SetActive(true);
    if (_animator) _animator->SetTrigger("Abrir");
}

void ControlParental::Cerrar() {
    if (_abierta) Terminar(false);
}

ControlParental::Resultado ControlParental::Pulsar(const std::string& tecla) {
    if (!_abierta) return Resultado::Cierra;
    MusicManager* mm = MusicManager::Instance();
    if (tecla == "Cerrar") {
        if (mm) mm->PlayEfecto("Tap");
        Terminar(false);
        return Resultado::Cierra;
    }
    if (tecla == "Borrar") {
        if (mm) mm->PlayEfecto("Tap");
        _tecleado.clear();
        Mostrar();
        return Resultado::Sigue;
    }
    if (tecla.size() != 1 || tecla[0] < '0' || tecla[0] > '9') return Resultado::Sigue;
    _tecleado += tecla;
    Mostrar();
    if (static_cast<int>(_tecleado.size()) < kCifras) {
        if (mm) mm->PlayEfecto("Tap");
        return Resultado::Sigue;
    }
    if (std::stoi(_tecleado) == _pregunta.Resultado()) {
        if (mm) mm->PlayAcierto();
        Terminar(true);
        return Resultado::Pasa;
    }
    if (mm) mm->PlayError();
    if (++_fallos >= kIntentos) {
        Terminar(false);
        return Resultado::Cierra;
    }
    if (_animator) _animator->SetTrigger("Fallo");
    NuevaPregunta();
    return Resultado::Fallo;
}

void ControlParental::NuevaPregunta() {
    _pregunta = Pregunta::Sortear(random());
    _tecleado.clear();
    Mostrar();
}

void ControlParental::Mostrar() {
    if (_textoPregunta) _textoPregunta->SetText(_pregunta.Texto());
    if (_textoRespuesta) {
        // The answer's places, filled as they are typed.
        std::string texto = _tecleado;
        for (int i = static_cast<int>(_tecleado.size()); i < kCifras; ++i) texto += "_";
        _textoRespuesta->SetText(texto);
    }
}

void ControlParental::Terminar(bool pasa) {
    _abierta = false;
    _tecleado.clear();
    if (_animator)
        _animator->SetTrigger("Cerrar");
    else if (_panel)
        _panel->SetActive(false);
    // The callbacks may open another window or leave the scene: take them first.
    auto alPasar = std::move(_alPasar);
    auto alCerrar = std::move(_alCerrar);
    _alPasar = {};
    _alCerrar = {};
    if (pasa && alPasar) alPasar();
    if (!pasa && alCerrar) alCerrar();
}

}  // namespace tiko
