#pragma once
// The base of every tappable control. The input router offers it each press and release over its
// collider; an immediate button acts on the press, the others wait for the release and act only when
// the gesture was a quick, short tap (so a drag that starts on a button does not press it).

#include "platform/Component.h"
#include "platform/Math.h"

namespace tiko {

class BotonGenerico : public rt::Component {
  public:
    bool Immediate = true;     // act on the press; false: act on the release of a tap
    bool pressed = false;      // a press is waiting for its release
    float pressTime = 0;       // time since the scene was loaded, at the press
    rt::Vec3 pressPosition{};  // screen pixels of the press

    // The press or release reached this button; true when it was handled (the router then stops).
    bool ButtonDown(rt::Vec2 screenPosition);
    bool ButtonUp(rt::Vec2 screenPosition);

    // The button's action; true means "handled".
    virtual bool ProcesarPulsacion() { return false; }

    // Moves the object to the buttons' layer. A button with its own start replaces this, and its scene
    // puts it on that layer itself.
    void Start() override;

    // A tap may last under a second and move less than an eighth of the screen width, at less than a
    // screen width per second. A press and release within one frame (a touchpad tap, a quick click)
    // take no game time at all: a tap while the game's clock runs, never while it is stopped.
    static bool EsToque(float segundos, float distancia, float anchoPantalla, bool relojEnMarcha);
};

}  // namespace tiko
