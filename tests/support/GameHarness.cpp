/*
 * Puts the game on top of the runtime's harness: the game's options are translated into the
 * runtime's before the base class builds the engine, and the scenes are registered in the
 * constructor body, once that engine exists.
 */
#include "support/GameHarness.h"

#include "core/OpcionesPrograma.h"
#include "scenes/SceneCatalog.h"

namespace tiko::testing {

namespace {
rt::testing::HarnessOptions RuntimeOptions(const GameHarnessOptions& options) {
    rt::testing::HarnessOptions runtime{.seed = options.seed,
                                        .width = options.width,
                                        .height = options.height,
                                        .dataDir = options.dataDir,
                                        .language = options.language,
                                        .window = options.window,
                                        .pacedFrames = options.pacedFrames};
    // Autoplay has no field in the runtime's options, so it travels as a launch option.
    if (options.autoplay) runtime.launch.Set(kOpcionJugadorAutomatico);
    return runtime;
}
}  // namespace

GameHarness::GameHarness(GameHarnessOptions options) : Harness(RuntimeOptions(options)) {
    if (options.registerGameScenes) RegisterScenes(engine());
}

}  // namespace tiko::testing
