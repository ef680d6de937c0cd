#pragma once
// The grown-ups' gate as every scene that leads out of the game places it: over a veil, a panel with
// its title, a line for the grown-up, the question, the answer's places, a keypad and a close key, all
// on the gate's own layer. The gate (ControlParental) sits on the object "ControlParental" and shows the
// panel while it is open; its animator pops the panel in, shakes it at a wrong answer and shrinks it away.

#include <string>

#include "platform/Math.h"

namespace rt {
class Engine;
class GameObject;
}  // namespace rt

namespace tiko {

class ControlParental;

struct ParentalGateParams {
    rt::Vec3 position{};
    rt::GameObject* parent = nullptr;  // the camera in a scene that moves it (then 10 units before it)
    std::string layer = "UI";
    int order = 90;  // the veil; the panel and its keys draw above
};
ControlParental& BuildParentalGate(rt::Engine& e, const ParentalGateParams& p);

}  // namespace tiko
