// What Chinese and Korean labels cost the text rasterizer, by the face that draws them: the bold face
// the game uses, the regular face it replaced, and that regular face thickened by the rasterizer (the
// other way to draw them bold). A label at the size a 1080p title has (60 px) and at a small label's
// (28 px), once its font is open; and the first label of a face, which opens it (a fresh rasterizer
// each time, so fontconfig's set-up is counted too, as at start-up), with the resident memory the first
// one adds.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>

#include "platform/Backend.h"

namespace {

struct Cara {
    const char* familia;
    bool negrita;
};
constexpr Cara kNotoNegrita{"Noto Sans CJK KR", true};
constexpr Cara kWenQuanYi{"WenQuanYi Micro Hei", false};
constexpr Cara kWenQuanYiEngrosada{"WenQuanYi Micro Hei", true};  // no bold face: thickened

constexpr const char* kTexto = "함께 놀아 줘서 고마워요! 你几岁了？";

double MegasResidentes() {
    std::ifstream f("/proc/self/statm");
    long total = 0, residentes = 0;
    f >> total >> residentes;
    return static_cast<double>(residentes) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void Etiqueta(benchmark::State& state, Cara cara, int pixeles) {
    auto platform = rt::CreatePlatform({});
    if (!platform) {
        state.SkipWithError("no platform");
        return;
    }
    rt::TextRasterizer& texto = *platform->text;
    texto.Render(cara.familia, cara.negrita, pixeles, kTexto, rt::TextAlignment::Center, 1.f);
    for (auto _ : state) {
        rt::TextImage img = texto.Render(cara.familia, cara.negrita, pixeles, kTexto, rt::TextAlignment::Center, 1.f);
        benchmark::DoNotOptimize(img.image.rgba.data());
    }
}

void PrimeraEtiqueta(benchmark::State& state, Cara cara) {
    const double antes = MegasResidentes();
    bool primera = true;
    for (auto _ : state) {
        auto platform = rt::CreatePlatform({});
        if (!platform) {
            state.SkipWithError("no platform");
            return;
        }
        rt::TextImage img =
            platform->text->Render(cara.familia, cara.negrita, 60, kTexto, rt::TextAlignment::Center, 1.f);
        benchmark::DoNotOptimize(img.image.rgba.data());
        // The memory the first label adds (run one face per process to read it for that face).
        if (primera) state.counters["added_MB"] = MegasResidentes() - antes;
        primera = false;
    }
}

}  // namespace

BENCHMARK_CAPTURE(Etiqueta, NotoBold60, kNotoNegrita, 60)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Etiqueta, WenQuanYi60, kWenQuanYi, 60)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Etiqueta, WenQuanYiThickened60, kWenQuanYiEngrosada, 60)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Etiqueta, NotoBold28, kNotoNegrita, 28)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Etiqueta, WenQuanYi28, kWenQuanYi, 28)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PrimeraEtiqueta, NotoBold, kNotoNegrita)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(PrimeraEtiqueta, WenQuanYi, kWenQuanYi)->Unit(benchmark::kMillisecond)->Iterations(5);
