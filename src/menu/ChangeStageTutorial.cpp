#include "menu/ChangeStageTutorial.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/InputManager.h"
#include "core/MusicManager.h"
#include "menu/MenuManager.h"
#include "menu/TouchCamera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace tiko {

namespace {
float Hacia(float desde, float hasta, float paso) {
    return desde < hasta ? std::min(desde + paso, hasta) : std::max(desde - paso, hasta);
}
int EscenarioActual() {
    const GameManager* gm = GameManager::Instance();
    return gm ? gm->Escenario() : -1;
}
}  // namespace

ChangeStageTutorial::~ChangeStageTutorial() {
    if (_instance == this) _instance = nullptr;
}

void ChangeStageTutorial::Awake() {
    _instance = this;
}

void ChangeStageTutorial::Mostrar(bool visible) {
    if (_spriteForeground) _spriteForeground->SetActive(visible);
    if (_spriteFinger) _spriteFinger->gameObject().SetActive(visible);
}

void ChangeStageTutorial::StartTutorial() {
    rt::Log("El tuto ya está aquí");
    if (Running()) return;
    if (MusicManager* mm = MusicManager::Instance()) mm->PlayEfecto("Deslizar");
    _sinArrastrar = 0;
    _tarea = StartSequence(rt::Sequence()
                               .Do([this] {
                                   if (InputManager* router = InputManager::Instance()) router->SetEnabled(false);
                                   Mostrar(true);
                                   if (!_spriteFinger) return;
                                   rt::Transform& dedo = _spriteFinger->transform();
                                   rt::Vec3 p = dedo.localPosition();
                                   dedo.SetLocalPosition({kInicioDedo, p.y, p.z});
                                   _spriteFinger->color = _spriteFinger->color.WithAlpha(1);
                               })
                               .While([this] { return Paso(); }));
}

bool ChangeStageTutorial::Paso() {
    const float dt = time().deltaTime();
    if (_spriteFinger) {
        rt::Transform& dedo = _spriteFinger->transform();
        rt::Vec3 p = dedo.localPosition();
        float alpha = _spriteFinger->color.a;
        p.x = Hacia(p.x, kFinDedo, 5.f * dt);
        if (p.x < kFundido) {
            alpha = Hacia(alpha, 0, 2.f * dt);
            if (alpha < 0.01f) p.x = kInicioDedo;  // the swipe starts again
        } else {
            alpha = Hacia(alpha, 1, 10.f * dt);
        }
        dedo.SetLocalPosition(p);
        _spriteFinger->color = _spriteFinger->color.WithAlpha(alpha);
    }
    if (EscenarioActual() != 0) {
        Terminar();
        return false;
    }
    // Nobody is stuck: without a drag for a while, the camera shows the way to the next stage.
    const TouchCamera* camara = TouchCamera::Instance();
    _sinArrastrar = camara && camara->fingerId >= 0 ? 0.f : _sinArrastrar + dt;
    if (_sinArrastrar >= kSinArrastrar) {
        _sinArrastrar = 0;
        if (MenuManager* menu = MenuManager::Instance()) menu->MoverAEscenario(1);
        if (EscenarioActual() == 0) {  // there is no stage to go to
            Terminar();
            return false;
        }
    }
    return true;
}

void ChangeStageTutorial::Terminar() {
    Mostrar(false);
    if (InputManager* router = InputManager::Instance()) router->SetEnabled(true);
}

}  // namespace tiko
