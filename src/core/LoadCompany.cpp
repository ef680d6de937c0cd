#include "core/LoadCompany.h"

#include "platform/Engine.h"

namespace tiko {

LoadCompany::LoadCompany() {
    Expose("CargaRetardada", [this] { CargaRetardada(); });
}

void LoadCompany::Start() {
    _carga = engine().scenes().LoadSceneAsync(kEscenaLogo);
    _carga->allowSceneActivation = false;
}

void LoadCompany::Update() {
    if (!_loading) return;
    rt::Vec3 giro = _loading->localEulerAngles();
    giro.z += rotateSpeed * engine().time().deltaTime();
    _loading->SetLocalEulerAngles(giro);
}

void LoadCompany::CargaRetardada() {
    if (_carga) _carga->allowSceneActivation = true;
}

}  // namespace tiko
