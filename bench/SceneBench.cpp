// Whole frames of the game's real scenes at 1920x1080 on the software renderer: logic and drawing of
// the busiest moments a child sees (the counting game in full flight, the menu's stages).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/OpcionesPrograma.h"
#include "core/PrefijarEdad.h"
#include "platform/Backend.h"
#include "platform/Dump.h"
#include "platform/Engine.h"
#include "platform/Gestures.h"
#include "platform/SceneManager.h"
#include "scenes/SceneCatalog.h"

namespace {

using namespace rt;

// Boots the game as it always starts and plays until the scene has been running for `seconds`, headless
// (the software renderer into memory) or in a real window.
std::unique_ptr<Engine> Boot(const std::string& scene, float seconds, bool autoplay, bool window = false) {
    EngineOptions o;
    o.seed = 3;
    o.launch.Set(tiko::kOpcionEscena, scene);
    if (autoplay) o.launch.Set(tiko::kOpcionJugadorAutomatico);
    // A window is drawn through OpenGL (on a machine without a graphics device that is Mesa's CPU
    // rasterizer, whose speed depends on the cores).
    auto platform = CreatePlatform(PlatformOptions{!window, 1920, 1080, false, "bench", WindowRenderer::Accelerated});
    if (!platform) return nullptr;
    auto e = std::make_unique<Engine>(o, std::move(platform));
    tiko::RegisterScenes(*e);
    tiko::PrefijarEdad(*e, 7);
    e->scenes().LoadScene("Carga");
    for (int i = 0; i < 60 * 10 && e->scenes().activeScene() != scene; ++i) e->Step(1.f / 60.f);
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) e->Step(1.f / 60.f);
    // Pictures raster at their first draw, and again at the scale they settle at: one-off costs that are
    // not a frame's.
    for (int i = 0; i < 30; ++i) {
        e->Step(1.f / 60.f);
        e->Render();
    }
    return e;
}

void Frames(benchmark::State& state, Engine& e) {
    for (auto _ : state) {
        e.Step(1.f / 60.f);
        e.Render();
        e.platform().render->EndFrame();
    }
}

// The counting game in a 1920x1080 window drawn through OpenGL. Needs a display; skipped without one.
void BM_ContarVentanaAcelerada(benchmark::State& state) {
    auto e = Boot("Contar", 20.f, true, true);
    if (!e) {
        state.SkipWithError("no display");
        return;
    }
    Frames(state, *e);
}
BENCHMARK(BM_ContarVentanaAcelerada)->Unit(benchmark::kMillisecond);

void BM_ContarEnJuego1080p(benchmark::State& state) {
    auto e = Boot("Contar", 20.f, true);  // past the tutorial: birds flying, nesting, the player dragging
    Frames(state, *e);
}
BENCHMARK(BM_ContarEnJuego1080p)->Unit(benchmark::kMillisecond);

void BM_MenuPrincipal1080p(benchmark::State& state) {
    auto e = Boot("Menu", 2.f, false);
    Frames(state, *e);
}
BENCHMARK(BM_MenuPrincipal1080p)->Unit(benchmark::kMillisecond);

}  // namespace
namespace {
// The first stage of the menu, reached as a child does: the play button on the main screen.
void BM_MenuEscenario1080p(benchmark::State& state) {
    auto e = Boot("Menu", 2.f, false);
    if (GameObject* play = e->Find("BotonPlay")) e->gestures().Tap(ObjectScreenPoint(*e, *play));
    for (int i = 0; i < 60 * 4; ++i) {
        e->Step(1.f / 60.f);
        e->Render();
    }
    Frames(state, *e);
}
BENCHMARK(BM_MenuEscenario1080p)->Unit(benchmark::kMillisecond);
}  // namespace
