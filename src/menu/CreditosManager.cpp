#include "menu/CreditosManager.h"

#include "core/GameManager.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/SceneManager.h"

namespace tiko {

CreditosManager::~CreditosManager() {
    if (_instance == this) _instance = nullptr;
}

void CreditosManager::Awake() {
    _instance = this;
}

void CreditosManager::Start() {
    _animator = gameObject().GetComponent<rt::Animator>();
    // Opened on its own: the start-up makes the game state first, as for every scene.
    if (!GameManager::Instance()) scenes().LoadScene("company");
}

void CreditosManager::Update() {
    if (!_saliendo && input().GetBackKeyDown()) VolverAlMenu();
}

void CreditosManager::VolverAlMenu() {
    if (_animator) _animator->SetTrigger("IrAEscena");
    _escena = "Menu";
    Invoke("CargarEscena", kRetrasoSalida, [this] { CargarEscena(); });
    _saliendo = true;
}

void CreditosManager::CargarEscena() {
    scenes().LoadScene(_escena);
}

}  // namespace tiko
