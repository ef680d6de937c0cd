// Tiko: the program. The runtime runs the loop; the game registers its scenes.

#include "platform/Program.h"
#include "scenes/SceneCatalog.h"

int main(int argc, char** argv) {
    rt::GameHooks hooks;
    hooks.setup = [](rt::Engine& engine) { tiko::RegisterScenes(engine); };
    hooks.firstScene = "Carga";  // the loading scene; until it exists, --scene names the first scene
    return rt::RunProgram(argc, argv, hooks);
}
