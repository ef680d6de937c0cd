// Frames of the game's real scenes at 1920x1080 on the software renderer: logic and drawing of the
// busiest moments a child sees (the counting game in full flight, the menu, the picture games).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/OpcionesPrograma.h"
#include "core/PrefijarEdad.h"
#include "platform/Backend.h"
#include "platform/Dump.h"
#include "platform/Engine.h"
#include "platform/FramePacer.h"
#include "platform/FrameRecorder.h"
#include "platform/Gestures.h"
#include "platform/InputEvent.h"
#include "platform/SceneManager.h"
#include "scenes/SceneCatalog.h"

namespace {

using namespace rt;

// Boots the game as it always starts and plays until the scene has been running for `seconds`, headless
// (the software renderer into memory) or in a real window.
std::unique_ptr<Engine> Boot(const std::string& scene, float seconds, bool autoplay, bool window = false,
                             WindowRenderer renderer = WindowRenderer::Accelerated) {
    EngineOptions o;
    o.seed = 3;
    o.launch.Set(tiko::kOpcionEscena, scene);
    if (autoplay) o.launch.Set(tiko::kOpcionJugadorAutomatico);
    // A window is drawn through OpenGL (on a machine without a graphics device that is Mesa's CPU
    // rasterizer, whose speed depends on the cores).
    auto platform = CreatePlatform(PlatformOptions{!window, 1920, 1080, false, "bench", renderer});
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
    const FrameRecorder::Stats before = e.frames().stats();
    double slowest = 0;  // a picture rastered mid-game shows here, not in the mean
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        e.Step(1.f / 60.f);
        e.Render();
        e.platform().render->EndFrame();
        slowest = std::max(slowest,
                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const FrameRecorder::Stats after = e.frames().stats();
    const double frames = static_cast<double>(state.iterations());
    state.counters["drawn_share"] =
        static_cast<double>(after.pixelsDrawn - before.pixelsDrawn) / (frames * e.screenWidth() * e.screenHeight());
    state.counters["slowest_ms"] = slowest;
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

// Each scene at its busiest, a frame as a window draws it (only what changed: drawn_share is the part of
// the screen drawn again), and drawn whole, as when everything moves (the camera sliding to a stage).
enum class Drawing { Mended, Whole };
void Scene(benchmark::State& state, const char* scene, float seconds, Drawing drawing) {
    auto e = Boot(scene, seconds, true);
    e->frames().SetMending(drawing == Drawing::Mended);
    Frames(state, *e);
}
// The counting game past the tutorial: birds flying, nesting, the player dragging.
BENCHMARK_CAPTURE(Scene, ContarEnJuego1080p, "Contar", 20.f, Drawing::Mended)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Scene, ContarEnJuego1080pEntero, "Contar", 20.f, Drawing::Whole)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Scene, MenuPrincipal1080p, "Menu", 2.f, Drawing::Mended)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Scene, MenuPrincipal1080pEntero, "Menu", 2.f, Drawing::Whole)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Scene, Memory1080pEntero, "Memory", 8.f, Drawing::Whole)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Scene, Puzzle1080pEntero, "Puzzle", 8.f, Drawing::Whole)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Scene, Rompecabezas1080pEntero, "Rompecabezas", 8.f, Drawing::Whole)->Unit(benchmark::kMillisecond);
// The balloon and the clock games played by their players: balloons rising and bursting, right marks
// springing up over them and going.
BENCHMARK_CAPTURE(Scene, Globos1080p, "Globos", 8.f, Drawing::Mended)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Scene, Reloj1080p, "reloj", 8.f, Drawing::Mended)->Unit(benchmark::kMillisecond);

// The game as it runs for a family: four seconds of real time, frames paced to 60 a second as the
// program paces them, in a real 1920x1080 window drawn by SDL's software renderer when there is a
// display (else headless, where nothing is shown). Counters: the share of one core taken (CPU seconds
// per second of wall time), frames drawn and pixels drawn and shown each second.
void Paced(benchmark::State& state, const char* scene, bool autoplay) {
    const bool display = std::getenv("DISPLAY") != nullptr;
    auto e = Boot(scene, 4.f, autoplay, display, WindowRenderer::Software);
    if (!e) {
        state.SkipWithError("no platform");
        return;
    }
    SystemPort& system = *e->platform().system;
    for (auto _ : state) {
        const FrameRecorder::Stats before = e->frames().stats();
        FramePacer pacer;
        const std::clock_t cpu0 = std::clock();
        const double start = system.Seconds();
        std::vector<InputEvent> events;
        while (system.Seconds() - start < 4.0) {
            events.clear();
            system.PollEvents(events);
            e->Step(1.f / 60.f);
            e->Render();
            e->platform().render->EndFrame();
            const double wait = pacer.Next(system.Seconds(), 1.0 / 60);
            if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
        const double wall = system.Seconds() - start;
        const double cpu = static_cast<double>(std::clock() - cpu0) / CLOCKS_PER_SEC;
        const FrameRecorder::Stats after = e->frames().stats();
        state.SetIterationTime(wall);
        state.counters["cpu_share"] = cpu / wall;
        state.counters["frames_drawn_s"] = static_cast<double>(after.framesDrawn - before.framesDrawn) / wall;
        state.counters["pixels_drawn_s"] = static_cast<double>(after.pixelsDrawn - before.pixelsDrawn) / wall;
        state.counters["pixels_shown_s"] = static_cast<double>(after.pixelsShown - before.pixelsShown) / wall;
        state.counters["window"] = display ? 1 : 0;
    }
}
BENCHMARK_CAPTURE(Paced, MenuQuieto, "Menu", false)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Paced, ContarEnJuego, "Contar", true)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The first stage of the menu, reached as a child does: the play button on the main screen.
void BM_MenuEscenario1080p(benchmark::State& state) {
    auto e = Boot("Menu", 2.f, false);
    if (GameObject* play = e->Find("BotonPlay")) e->gestures().Tap(ObjectScreenPoint(*e, *play));
    for (int i = 0; i < 60 * 4; ++i) {
        e->Step(1.f / 60.f);
        e->Render();
    }
    e->frames().SetMending(false);
    Frames(state, *e);
}
BENCHMARK(BM_MenuEscenario1080p)->Unit(benchmark::kMillisecond);

}  // namespace
