#include "core/LoadCompany.h"

#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"

namespace tiko {

LoadCompany::LoadCompany() {
    Expose("CargaRetardada", [this] { CargaRetardada(); });
}

void LoadCompany::Start() {
    _carga = scenes().LoadSceneAsync(kEscenaLogo);
    _carga->allowSceneActivation = false;
}

void LoadCompany::Update() {
    if (!_loading) return;
    rt::Vec3 giro = _loading->localEulerAngles();
    giro.z += rotateSpeed * time().deltaTime();
    _loading->SetLocalEulerAngles(giro);
}

void LoadCompany::CargaRetardada() {
    if (_carga) _carga->allowSceneActivation = true;
}

}  // namespace tiko
