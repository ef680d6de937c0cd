#pragma once
// The turning tiles' scene, "Rompecabezas".

namespace rt {
class Engine;
}

namespace tiko {

void BuildRompecabezasScene(rt::Engine& e);

}  // namespace tiko
