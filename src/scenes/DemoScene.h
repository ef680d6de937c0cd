#pragma once
// The runtime's own scene: shows in one screenshot that sprites, a turning card, text in Latin, Cyrillic,
// Chinese and Korean, an animation whose event reaches a component, and particles all draw.

namespace rt {
class Engine;
}

namespace tiko {

void BuildDemoScene(rt::Engine& engine);

}  // namespace tiko
