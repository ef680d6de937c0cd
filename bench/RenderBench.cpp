// One headless 1080p frame as the game draws it: a full-screen background and 100 sprites of
// 200x160 pixels with soft edges, through each of the render device's paths. The software
// renderer's cost of each path decides which one the sprite renderer uses for which shape.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "platform/Backend.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080, kSprites = 100, kSpriteW = 200, kSpriteH = 160;

enum class Path { Copy, RotatedCopy, Triangles };

// An opaque gradient background and a sprite that is a filled ellipse: transparent corners and an
// anti-aliased rim, like the game's art.
struct Scene {
    std::unique_ptr<rt::Platform> platform;
    uint32_t background = 0, sprite = 0;

    Scene() {
        rt::PlatformOptions options;
        options.width = kWidth;
        options.height = kHeight;
        platform = rt::CreatePlatform(options);
        if (!platform) return;
        rt::Image back(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                uint8_t* p = back.pixel(x, y);
                p[0] = static_cast<uint8_t>(x * 255 / kWidth);
                p[1] = static_cast<uint8_t>(y * 255 / kHeight);
                p[2] = 160;
                p[3] = 255;
            }
        rt::Image art(kSpriteW, kSpriteH);
        for (int y = 0; y < kSpriteH; ++y)
            for (int x = 0; x < kSpriteW; ++x) {
                const float dx = (static_cast<float>(x) + 0.5f) / (kSpriteW / 2.f) - 1;
                const float dy = (static_cast<float>(y) + 0.5f) / (kSpriteH / 2.f) - 1;
                const float edge = (1 - std::sqrt(dx * dx + dy * dy)) * kSpriteH / 2.f;  // pixels inside the rim
                uint8_t* p = art.pixel(x, y);
                p[0] = 240;
                p[1] = static_cast<uint8_t>(80 + y);
                p[2] = 40;
                p[3] = static_cast<uint8_t>(std::clamp(edge, 0.f, 1.f) * 255);
            }
        background = platform->render->CreateTexture(back);
        sprite = platform->render->CreateTexture(art);
    }
};

void DrawFrame(benchmark::State& state, Path path) {
    Scene scene;
    if (!scene.platform || !scene.background || !scene.sprite) {
        state.SkipWithError("no headless platform");
        return;
    }
    rt::RenderDevice& render = *scene.platform->render;
    for (auto _ : state) {
        render.BeginFrame(rt::Color::Black());
        render.DrawCopy(scene.background, {0, 0, kWidth, kHeight}, {0, 0, kWidth, kHeight}, 0, false, false,
                        rt::Color::White());
        for (int i = 0; i < kSprites; ++i) {
            const float x = static_cast<float>((i % 10) * 172 + 20), y = static_cast<float>((i / 10) * 92 + 10);
            const float angle = path == Path::Copy ? 0.f : static_cast<float>(i * 7 % 60 - 30);
            if (path != Path::Triangles) {
                render.DrawCopy(scene.sprite, {0, 0, kSpriteW, kSpriteH}, {x, y, kSpriteW, kSpriteH}, angle, false,
                                false, rt::Color::White());
                continue;
            }
            // The same turned rectangle as two triangles.
            const float c = std::cos(angle * rt::kDeg2Rad), s = std::sin(angle * rt::kDeg2Rad);
            const float cx = x + kSpriteW / 2.f, cy = y + kSpriteH / 2.f;
            auto corner = [&](float ox, float oy, float u, float v) {
                return rt::DeviceVertex{cx + ox * c - oy * s, cy + ox * s + oy * c, u, v, rt::Color::White()};
            };
            const rt::DeviceVertex quad[] = {
                corner(-kSpriteW / 2.f, -kSpriteH / 2.f, 0, 0), corner(kSpriteW / 2.f, -kSpriteH / 2.f, 1, 0),
                corner(kSpriteW / 2.f, kSpriteH / 2.f, 1, 1), corner(-kSpriteW / 2.f, kSpriteH / 2.f, 0, 1)};
            static constexpr int kIndices[] = {0, 1, 2, 0, 2, 3};
            render.DrawTriangles(scene.sprite, quad, 4, kIndices, 6);
        }
        render.EndFrame();
    }
}

BENCHMARK_CAPTURE(DrawFrame, PlainCopies, Path::Copy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawFrame, RotatedCopies, Path::RotatedCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawFrame, Triangles, Path::Triangles)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
