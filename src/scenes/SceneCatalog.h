#pragma once
// Every scene of the game by name, and the sorting layers they draw in.

namespace rt {
class Engine;
}

namespace tiko {

void RegisterScenes(rt::Engine& engine);

}  // namespace tiko
