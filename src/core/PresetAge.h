#pragma once

namespace rt {
class Engine;
}

namespace tiko {

// Saves an age and the level it gives before the first scene, as the age screen would (--age).
void PresetAge(rt::Engine& engine, int age);

}  // namespace tiko
