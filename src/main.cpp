// Tiko: the program. The runtime runs the loop; the game registers its scenes.

#include "core/PrefijarEdad.h"
#include "platform/Program.h"
#include "scenes/SceneCatalog.h"

int main(int argc, char** argv) {
    rt::GameHooks hooks;
    hooks.setup = [](rt::Engine& engine) { tiko::RegisterScenes(engine); };
    hooks.presetAge = [](rt::Engine& engine, int age) { tiko::PrefijarEdad(engine, age); };
    hooks.firstScene = "Carga";  // the loading scene; until it exists, --scene names the first scene
    return rt::RunProgram(argc, argv, hooks);
}
