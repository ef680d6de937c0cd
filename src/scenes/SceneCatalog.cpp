#include "scenes/SceneCatalog.h"

#include "platform/Engine.h"
#include "scenes/ContarScene.h"
#include "scenes/DemoScene.h"
#include "scenes/PlaceholderScene.h"
#include "scenes/StartupScenes.h"

namespace tiko {

void RegisterScenes(rt::Engine& engine) {
    engine.SetSortingLayers({"Fondo", "Default", "Juego", "FX", "UI", "Encima"});
    engine.scenes().Register("Demo", BuildDemoScene);
    RegisterStartupScenes(engine);  // "Carga", "company" and the sound bank
    // Stand-ins until the intro and the menu have their own scenes.
    engine.scenes().Register("Cinematica", BuildCinematicaPlaceholder);
    engine.scenes().Register("Menu", BuildMenuPlaceholder);
    engine.scenes().Register("Contar", BuildContarScene);
}

}  // namespace tiko
