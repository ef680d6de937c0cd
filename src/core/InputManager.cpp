#include "core/InputManager.h"

#include <vector>

#include "core/BotonGenerico.h"
#include "core/LevelManager.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Physics2D.h"
#include "platform/Physics3D.h"

namespace tiko {

namespace {
constexpr float kLargoRayo = 20.f;
}  // namespace

InputManager::InputManager() = default;

InputManager::~InputManager() {
    if (_instance == this) _instance = nullptr;
}

InputManager* InputManager::Instance() {
    return _instance;
}

void InputManager::Awake() {
    _instance = this;
}

void InputManager::Update() {
    rt::Engine& e = engine();
    const rt::Input& input = e.input();
    if (input.GetBackKeyDown())
        if (LevelManager* nivel = LevelManager::Instance()) nivel->EscapePulsado();

    if (input.GetMouseButtonDown() || input.GetMouseButtonUp()) {
        // Both, so a click pressed and released within one frame reaches its button twice.
        if (input.GetMouseButtonDown()) Despachar(input.mousePosition(), true);
        if (input.GetMouseButtonUp()) Despachar(input.mousePosition(), false);
        return;
    }
    // A copy: a handler may change what the input holds (it never should, but a load may follow).
    const std::vector<rt::Touch> toques = input.touches();
    for (const rt::Touch& t : toques) {
        if (t.phase == rt::TouchPhase::Began)
            Despachar(t.position, true);
        else if (t.phase == rt::TouchPhase::Ended)
            Despachar(t.position, false);
    }
}

bool InputManager::Despachar(rt::Vec2 pantalla, bool pulsacion) {
    rt::Engine& e = engine();
    rt::Camera* camara = e.mainCamera();
    if (!camara) return false;

    // Candidates in the order the queries give them: front-most (or nearest) first.
    std::vector<BotonGenerico*> botones;
    auto anadir = [&botones](rt::GameObject& o) {
        if (BotonGenerico* b = o.GetComponent<BotonGenerico>()) botones.push_back(b);
    };
    if (camara->orthographic) {
        const rt::Vec3 mundo = camara->ScreenToWorldPoint({pantalla.x, pantalla.y, 0});
        for (rt::Collider2D* c : e.physics2D().OverlapPointAll({mundo.x, mundo.y}, _mascaraBotones))
            anadir(c->gameObject());
    } else {
        const rt::Ray rayo = camara->ScreenPointToRay(pantalla);
        for (const rt::RaycastHit& h : e.physics3D().RaycastAll(rayo, kLargoRayo, _mascaraBotones))
            anadir(h.collider->gameObject());
    }

    for (BotonGenerico* b : botones) {
        // An earlier handler may have hidden or destroyed this one (a window that closed).
        if (!b->isActiveAndEnabled() || b->gameObject().destroyRequested()) continue;
        if (pulsacion ? b->ButtonDown(pantalla) : b->ButtonUp(pantalla)) return true;
    }
    return false;
}

}  // namespace tiko
