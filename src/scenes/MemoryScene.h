#pragma once
// The memory game's scene, "Memory": picture pairs from the album, fruit or instrument pairs and
// operations with their results from the menu.

namespace rt {
class Engine;
}

namespace tiko {

void BuildMemoryScene(rt::Engine& e);

}  // namespace tiko
