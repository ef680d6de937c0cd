#pragma once
// The menu world: the main screen with Tiko, the play, level, language and settings buttons and their
// panels; the age keypad; five stages to the right, each with three game buttons; the stage controls,
// the star counter and the transition clouds.

#include <array>

namespace rt {
class Engine;
}

namespace tiko {

// One game button of the stages, as the scene places it.
struct JuegoEscenario {
    int orden;            // activation order, 0 to 14
    int escenario;        // stage, orden / 3
    const char* entrada;  // the menu entry of its game
    int tematica;         // theme handed to the game
    const char* dibujo;   // its picture
};

// The fifteen buttons in activation order: difficulty rises along the stages.
extern const std::array<JuegoEscenario, 15> kJuegosMenu;

void BuildMenuScene(rt::Engine& engine);

}  // namespace tiko
