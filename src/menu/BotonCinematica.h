#pragma once
// The intro's skip button. Hidden, it listens to the whole screen: a first tap anywhere shows it for a
// second, its touch area shrunk to the button; a tap on it within that second leaves for the menu.
// After the second it hides again and listens to the whole screen. A tap is always handled.

#include "core/BotonGenerico.h"
#include "platform/Math.h"

namespace rt {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace rt

namespace tiko {

class BotonCinematica : public BotonGenerico {
  public:
    static constexpr float kTiempoMostrado = 1.f;  // seconds the button stays up after the first tap
    static constexpr float kLadoBoton = 1.5f;      // its touch area while shown, world units

    bool mostrando = false;
    // Listens to the camera's whole view while hidden, whatever the screen's shape (laid out again on
    // every resize); false keeps the touch area the scene gave it.
    bool CubrirVista = true;

    bool ProcesarPulsacion() override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnScreenResized() override;

  private:
    void Ocultar();
    void MedirVista();

    rt::SpriteRenderer* _sr = nullptr;
    rt::BoxCollider2D* _collider = nullptr;
    float _tiempoMostrado = 0;
    rt::Vec2 _colliderOffset{};
    rt::Vec2 _colliderSize{};
};

}  // namespace tiko
