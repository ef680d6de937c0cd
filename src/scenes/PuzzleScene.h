#pragma once
// The shape puzzle's scene, "Puzzle".

namespace rt {
class Engine;
}

namespace tiko {

void BuildPuzzleScene(rt::Engine& e);

}  // namespace tiko
