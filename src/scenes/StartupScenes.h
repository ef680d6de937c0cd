#pragma once
// The start-up scenes: the loading scene "Carga" (a spinning icon while the logo scene loads) and the
// logo scene "company" (the studio's logo, jingle and voice; it makes the two objects that live for
// the whole run, GameManager and MusicManager).

namespace rt {
class Engine;
}

namespace tiko {

// Registers both scenes and gives the runtime the game's sound bank as its clip provider.
void RegisterStartupScenes(rt::Engine& engine);

void BuildCargaScene(rt::Engine& e);
void BuildCompanyScene(rt::Engine& e);

}  // namespace tiko
