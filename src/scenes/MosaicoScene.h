#pragma once
// The mosaic game's scene ("Mosaico"), opened from the sticker album with the sticker's picture.

namespace rt {
class Engine;
}

namespace tiko {

void BuildMosaicoScene(rt::Engine& engine);

}  // namespace tiko
