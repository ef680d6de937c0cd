#pragma once
// The common level shell every game scene adds: the input router, the pause button, the pause window
// "VentanaPausa", the end panels "BienTotal" and "PartidaPerdida", the exit transition and, for the
// games with lives, the lives display. A game's builder makes its manager object (the level animator's
// object), gives it an Animator with the game's own states, and calls BuildLevelShell.
//
// The shell's animations live on a layer of their own in the level animator ("Nivel"), so they merge
// with any tutorial a game has on its other layers. The level animator gets the triggers "BienTotal",
// "PartidaPerdida" and "IrAEscena" and the bool "Terminado" (which the shell only declares, for a
// game's own transitions to test). Pieces keyed by the level animator are children of the manager's
// object, which therefore stays at the origin, under a camera at x = 0.
//
// Names the games rely on: "VentanaPausa" (animator bool "Pausa"), "Minutos", "Segundos",
// "NumeroEstrellas" (labels of the victory panel), "BotonPausa", "BotonVictoria", "Vidas". The lost
// panel shows the lives as they are and offers home ("BotonVolver") and the game again ("BotonOtraVez").

#include <string>

#include "platform/Math.h"

namespace rt {
struct AnimatorController;
class Engine;
class GameObject;
class Transform;
}  // namespace rt

namespace tiko {

class InputManager;

struct LevelShellOptions {
    std::string victoryScene = "Menu";  // where the victory panel's button goes
    std::string lostScene = "Menu";     // where the lost panel's button goes
    std::string quitScene = "Menu";     // where the pause window's exit goes
    std::string replayScene{};          // the lost panel's "play again": "" the scene being built
    bool lives = false;                 // the game has lives: show the lives display
};

struct LevelShellParts {
    InputManager* input = nullptr;
    rt::GameObject* pauseButton = nullptr;
    rt::GameObject* pauseWindow = nullptr;
    rt::GameObject* victoryPanel = nullptr;
    rt::GameObject* lostPanel = nullptr;
    rt::GameObject* transition = nullptr;
    rt::GameObject* lives = nullptr;  // null without lives
};

inline constexpr const char* kLevelShellLayer = "Nivel";

// Adds the shell's parameters and, on a layer of its own, its states ("Juego" by default, then
// "BienTotal", "PartidaPerdida", "IrAEscena") and their transitions. Calling it again changes nothing.
// Returns the shell's layer.
int AddLevelShellStates(rt::AnimatorController& controller);

// Builds the shell in the scene under construction; `managerObject` is the game manager's object. Gives it
// an Animator when it has none, and the shell's states when its controller lacks them.
LevelShellParts BuildLevelShell(rt::Engine& e, rt::GameObject& managerObject, const LevelShellOptions& options = {});

// The lives display: "Vidas" with three "Vida" icons in a row, left to right.
rt::GameObject& BuildLives(rt::Engine& e, rt::Vec3 position, rt::Transform* parent = nullptr);

// The solved exercise's label ("MuestraResultado", with its child "Tick"), shown and hidden through
// its animator's bool "Visible".
rt::GameObject& BuildResultDisplay(rt::Engine& e, rt::Vec3 position, rt::Transform* parent = nullptr);

}  // namespace tiko
