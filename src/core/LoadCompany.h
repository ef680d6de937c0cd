#pragma once
// The loading scene's controller: spins the loading icon and loads the logo scene in the background,
// holding it back until the scene's animation calls CargaRetardada (so the icon is seen a moment).

#include <memory>

#include "platform/Component.h"

namespace rt {
class AsyncSceneLoad;
class Transform;
}  // namespace rt

namespace tiko {

class LoadCompany : public rt::Component {
  public:
    static constexpr const char* kEscenaLogo = "company";

    LoadCompany();

    float rotateSpeed = 80.f;           // degrees per second
    rt::Transform* _loading = nullptr;  // the icon to spin (set in the scene)

    // Lets the loaded logo scene replace this one (a timeline hook of the loading scene).
    void CargaRetardada();
    bool Cargando() const { return _carga != nullptr; }

    void Start() override;
    void Update() override;

  private:
    std::shared_ptr<rt::AsyncSceneLoad> _carga;
};

}  // namespace tiko
