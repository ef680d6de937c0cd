#pragma once
// The clock game's scene, "reloj".

namespace rt {
class Engine;
}

namespace tiko {

void BuildRelojScene(rt::Engine& e);

}  // namespace tiko
