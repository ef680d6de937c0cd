#pragma once
// The arrows that point at the next game to play. They stay hidden until a locked game is tapped (or a
// game has just opened); then they appear over the next game's button and the camera glides to its stage.
// The next game is recorded across menu loads; a button from an earlier load is gone and counts as unset.

#include <vector>

#include "platform/Component.h"
#include "platform/Weak.h"

namespace rt {
class Animator;
class GameObject;
class SpriteRenderer;
}  // namespace rt

namespace tiko {

class IndicadorUltimoJuego : public rt::Component {
  public:
    ~IndicadorUltimoJuego() override;

    static IndicadorUltimoJuego* Instance() { return _instance; }
    // The next game's stage (0 until a button records itself) and its button.
    static int EscenarioUltimoJuego() { return _escenarioUltimoJuego; }
    static rt::GameObject* BotonUltimoJuego() { return _botonUltimoJuego.get(); }
    static void RegistrarUltimoJuego(rt::GameObject& boton, int escenario);

    std::vector<rt::SpriteRenderer*> spriteRenderers;
    rt::Animator* animator = nullptr;

    void ActivateArrows();

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    // A new screen shape lays the stages out again: the arrows go with their button once it has moved.
    void OnScreenResized() override { _recolocar = true; }
    void LateUpdate() override;

  private:
    void IrAlBoton();

    bool _recolocar = false;

    static inline IndicadorUltimoJuego* _instance = nullptr;
    static inline int _escenarioUltimoJuego = 0;
    static inline rt::Weak<rt::GameObject> _botonUltimoJuego;
};

}  // namespace tiko
