#include "scenes/SceneCatalog.h"

#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "scenes/CinematicaScene.h"
#include "scenes/ColeccionScene.h"
#include "scenes/ContarScene.h"
#include "scenes/CreditosScene.h"
#include "scenes/DemoScene.h"
#include "scenes/GlobosScene.h"
#include "scenes/MemoryScene.h"
#include "scenes/MenuScene.h"
#include "scenes/MosaicoScene.h"
#include "scenes/PuzzleScene.h"
#include "scenes/RelojScene.h"
#include "scenes/RompecabezasScene.h"
#include "scenes/StartupScenes.h"

namespace tiko {

void RegisterScenes(rt::Engine& engine) {
    engine.SetSortingLayers({"Fondo", "Default", "Juego", "FX", "UI", "Encima"});
    engine.scenes().Register("Demo", BuildDemoScene);
    RegisterStartupScenes(engine);  // "Carga", "company" and the sound bank
    engine.scenes().Register("Cinematica", BuildCinematicaScene);
    engine.scenes().Register("Menu", BuildMenuScene);
    engine.scenes().Register("creditos", BuildCreditosScene);
    engine.scenes().Register("Coleccion", BuildColeccionScene);
    engine.scenes().Register("Contar", BuildContarScene);
    engine.scenes().Register("Puzzle", BuildPuzzleScene);
    engine.scenes().Register("Rompecabezas", BuildRompecabezasScene);
    engine.scenes().Register("Memory", BuildMemoryScene);
    engine.scenes().Register("Mosaico", BuildMosaicoScene);
    engine.scenes().Register("Globos", BuildGlobosScene);
    engine.scenes().Register("reloj", BuildRelojScene);
}

}  // namespace tiko
