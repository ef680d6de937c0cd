#include "menu/StageManager.h"

#include "core/GameManager.h"
#include "menu/StageAlignment.h"
#include "platform/GameObject.h"

namespace tiko {

StageManager::~StageManager() {
    auto it = _stageManagers.find(_numeroRegistrado);
    if (it != _stageManagers.end() && it->second == this) _stageManagers.erase(it);
}

StageManager* StageManager::Buscar(int numero) {
    auto it = _stageManagers.find(numero);
    return it == _stageManagers.end() ? nullptr : it->second;
}

void StageManager::Awake() {
    _numeroRegistrado = stageNumber;
    _stageManagers[stageNumber] = this;
}

void StageManager::Start() {
    ComprobarDesbloqueo();
}

bool StageManager::ComprobarDesbloqueo() {
    SetDesbloqueado(GameManager::Instance() != nullptr);
    return Desbloqueado();
}

bool StageManager::IntentarAbrirJuego(int /*numeroJuego*/) {
    return Desbloqueado();
}

void StageManager::ColocarStage(rt::Vec3 cameraPosition, float screenWidth) {
    const float centro = cameraPosition.x + screenWidth * 0.5f;
    transform().SetPosition({centro, 0, 0});
    const float factor = screenWidth * 0.0625f;
    // Placed again (the window changed shape), the objects are spread from where the last placing put
    // them: their distances are scaled by the change of factor, so they end as if drawn and placed once.
    const float cambio = factor / _factorColocado;
    _factorColocado = factor;
    gameObject().VisitTree(false, [&](rt::GameObject& o) {
        if (o.GetComponent<StageAlignment>()) {
            rt::Vec3 p = o.transform().position();
            p.x = centro - cambio * (centro - p.x);
            o.transform().SetPosition(p);
        }
        return true;
    });
}

}  // namespace tiko
