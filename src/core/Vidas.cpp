#include "core/Vidas.h"

#include "core/Vida.h"
#include "platform/GameObject.h"

namespace tiko {

Vidas::Vidas() = default;

Vidas::~Vidas() {
    if (_instance == this) _instance = nullptr;
}

Vidas* Vidas::Instance() {
    return _instance;
}

void Vidas::Awake() {
    _instance = this;
}

int Vidas::QuitarVida() {
    if (_vidasRestantes <= 0 || _sinVidas) return _vidasRestantes;
    --_vidasRestantes;
    const auto indice = static_cast<size_t>(_vidasRestantes);
    if (indice < _vidas.size() && _vidas[indice]) _vidas[indice]->Caer();
    return _vidasRestantes;
}

void Vidas::SetSinVidas(bool valor) {
    _sinVidas = valor;
    for (size_t i = 0; i < _vidas.size(); ++i)
        if (_vidas[i]) _vidas[i]->gameObject().SetActive(!valor && static_cast<int>(i) < _vidasRestantes);
}

}  // namespace tiko
