#pragma once
// The balloon game's scene, "Globos".

namespace rt {
class Engine;
}

namespace tiko {

void BuildGlobosScene(rt::Engine& e);

}  // namespace tiko
