#pragma once

namespace rt {
class Engine;
}

namespace tiko {

// "creditos": who made the game and the libraries it is built with, and the way back to the menu.
void BuildCreditosScene(rt::Engine& engine);

}  // namespace tiko
