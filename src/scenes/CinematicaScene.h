#pragma once

namespace rt {
class Engine;
}

namespace tiko {

// "Cinematica": the intro story, then the menu.
void BuildCinematicaScene(rt::Engine& engine);

}  // namespace tiko
