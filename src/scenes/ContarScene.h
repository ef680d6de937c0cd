#pragma once
// The counting game's scene, "Contar".

namespace rt {
class Engine;
}

namespace tiko {

void BuildContarScene(rt::Engine& e);

}  // namespace tiko
