#include "scenes/SceneCatalog.h"

#include "platform/Engine.h"
#include "scenes/DemoScene.h"

namespace tiko {

void RegisterScenes(rt::Engine& engine) {
    engine.SetSortingLayers({"Fondo", "Default", "Juego", "FX", "UI", "Encima"});
    engine.scenes().Register("Demo", BuildDemoScene);
}

}  // namespace tiko
