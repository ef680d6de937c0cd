#pragma once

namespace rt {
class Engine;
}

namespace tiko {

// Saves an age and the level it gives before the first scene, as the age screen would (--age).
void PrefijarEdad(rt::Engine& engine, int edad);

}  // namespace tiko
