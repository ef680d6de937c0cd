#include "core/VentanaModal.h"

#include "core/InputManager.h"

namespace tiko {

void VentanaModal::OnEnable() {
    InputManager* router = InputManager::Instance();
    if (!router || _abierta) return;
    _mascaraAnterior = router->_mascaraBotones;
    router->_mascaraBotones = 1 << capa;
    _abierta = true;
}

void VentanaModal::OnDisable() {
    if (!_abierta) return;
    _abierta = false;
    if (InputManager* router = InputManager::Instance()) router->_mascaraBotones = _mascaraAnterior;
}

}  // namespace tiko
