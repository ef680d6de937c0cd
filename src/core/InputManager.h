#pragma once
// The one router of taps to the game's buttons. Each frame it takes the mouse (when its button went
// down or up this frame) or else every touch that began or ended, finds the buttons under the point
// on the buttons' layers (2D overlap with an orthographic camera, a 3D ray otherwise), front-most
// first, and offers the press or release to each until one handles it. The back key goes to the
// level's EscapePulsado.

#include "core/Capas.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace tiko {

class BotonGenerico;

class InputManager : public rt::Component {
  public:
    InputManager();
    ~InputManager() override;
    InputManager(const InputManager&) = delete;
    InputManager& operator=(const InputManager&) = delete;

    static InputManager* Instance();

    // Set in the scene: the layers searched for buttons.
    int _mascaraBotones = Capas::MascaraBotones;

    void Awake() override;
    void Update() override;

  private:
    // Offers one press (or release) at a screen point; true when a button handled it.
    bool Despachar(rt::Vec2 pantalla, bool pulsacion);

    static inline InputManager* _instance = nullptr;
};

}  // namespace tiko
