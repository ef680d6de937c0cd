/*
 * Turns a press and its release into a call of ProcesarPulsacion. An immediate button makes it in
 * ButtonDown; otherwise ButtonDown records time and place, and ButtonUp measures the gesture and
 * lets EsToque decide.
 */
#include "core/BotonGenerico.h"

#include <cmath>

#include "core/Capas.h"
#include "platform/Engine.h"
#include "platform/Time.h"

namespace tiko {

void BotonGenerico::Start() {
    gameObject().SetLayer(Capas::Botones);
}

bool BotonGenerico::EsToque(float segundos, float distancia, float anchoPantalla, bool relojEnMarcha) {
    // With zero seconds the speed test below could never pass, so distance alone counts here.
    if (segundos <= 0) return relojEnMarcha && distancia < anchoPantalla * 0.125f;
    // On a screen 1000 pixels wide, a tap of 0.1 s must move less than 100 pixels.
    return segundos < 1.f && distancia < anchoPantalla * 0.125f && distancia < anchoPantalla * segundos;
}

bool BotonGenerico::ButtonDown(rt::Vec2 screenPosition) {
    if (Immediate) return ProcesarPulsacion();
    pressed = true;
    pressTime = time().timeSinceLevelLoad();
    pressPosition = {screenPosition.x, screenPosition.y, 0};
    return false;
}

bool BotonGenerico::ButtonUp(rt::Vec2 screenPosition) {
    if (Immediate || !pressed) {
        pressed = false;
        return false;
    }
    pressed = false;
    const float dx = screenPosition.x - pressPosition.x, dy = screenPosition.y - pressPosition.y;
    const float distancia = std::sqrt(dx * dx + dy * dy);
    const float segundos = time().timeSinceLevelLoad() - pressTime;
    if (!EsToque(segundos, distancia, static_cast<float>(engine().screenWidth()), time().timeScale() > 0)) return false;
    return ProcesarPulsacion();
}

}  // namespace tiko
