#pragma once
// The piece-count selector's panel, as every picture game's scene places it: the plate with its pieces
// icon, the number, the fewer and more buttons ("BtnBajarPiezas", "BtnSubirPiezas") and the play button
// ("BotonPlay"), each with a 3D box for the selector's ray, and the SelectorPiezas on the panel. It is
// made with the runtime alone, so any scene can build it whatever its other helpers.
//
// The panel hangs below the game manager's object, whose level animator shows and hides it: trigger
// "ElegirNivel" brings it in (state "ElegirNivel"), trigger "FinElegirNivel" takes it away (state
// "FinElegirNivel", whose end calls the scene's own timeline hook, e.g. "PrepararPuzle").

#include <functional>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace rt {
struct AnimationClip;
struct AnimatorController;
class Engine;
class GameObject;
class Transform;
}  // namespace rt

namespace tiko {

class SelectorPiezas;

inline constexpr const char* kPieceSelectorName = "SelectorPiezas";
// The layer of the panel's buttons: the selector's own, away from the level's buttons.
inline constexpr int kPieceSelectorButtonLayer = 12;

struct PieceSelectorPanelOptions {
    std::vector<int> options;        // the piece counts the game makes of each option index
    rt::Vec3 position{0, -0.3f, 0};  // of the panel, below the manager's object
    float scale = 1.f;
    std::string sortingLayer = "UI";
    int sortingOrder = 30;  // the panel's plate; what sits on it draws above
};

// Builds the panel (inactive until "ElegirNivel" shows it) and returns its selector.
SelectorPiezas& BuildPieceSelectorPanel(rt::Engine& e, rt::Transform& managerObject,
                                        const PieceSelectorPanelOptions& options);

struct PieceSelectorStates {
    std::string panelPath = kPieceSelectorName;  // below the animator's object
    int layer = 0;
    std::string openFrom{};    // the state in which "ElegirNivel" brings the panel in (the opening)
    std::string closeTo{};     // the state the layer goes on to once the panel has gone
    std::string afterClose{};  // the operation the closing clip calls at its end (empty: none)
    // The scene's own keys on the two clips (what else shows or goes with the panel).
    std::function<void(rt::AnimationClip& entrance, rt::AnimationClip& exit)> moreKeys{};
};

// Adds the triggers "ElegirNivel" and "FinElegirNivel" and the states "ElegirNivel" (the panel pops in
// and stays) and "FinElegirNivel" (it shrinks away) with their transitions. The play button pulses
// while the panel waits, so the way on is plain without words.
void AddPieceSelectorStates(rt::AnimatorController& controller, const PieceSelectorStates& states);

}  // namespace tiko
