// A frame of 1,000 objects, each with an updating component and a sprite: the runtime's own cost,
// first the logic alone, then logic plus drawing at 1280x720 with the software renderer.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "platform/Assets.h"
#include "platform/Backend.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"

namespace {

using namespace rt;

// Drifts round a small circle, as a flying bird or a floating balloon would.
class Drifter : public Component {
  public:
    float phase = 0;
    void Update() override {
        phase += engine().time().deltaTime();
        Vec3 p = transform().localPosition();
        p.x += std::cos(phase) * 0.01f;
        p.y += std::sin(phase) * 0.01f;
        transform().SetLocalPosition(p);
    }
};

std::unique_ptr<Engine> MakeScene(int objects) {
    EngineOptions o;
    o.seed = 1;
    auto engine = std::make_unique<Engine>(o, CreatePlatform(PlatformOptions{true, 1280, 720, false, "bench"}));
    engine->Build([&](Engine& e) {
        GameObject& cam = e.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetLocalPosition({0, 0, -10});
        cam.AddComponent<Camera>();
        SpriteRef star = e.assets().GetSprite("star");
        for (int i = 0; i < objects; ++i) {
            GameObject& g = e.CreateObject("Objeto");
            g.transform().SetLocalPosition(
                {static_cast<float>(i % 40) * 0.4f - 8.f, static_cast<float>(i / 40) * 0.36f - 4.5f, 0});
            g.transform().SetLocalScale({0.4f, 0.4f, 1});
            g.AddComponent<SpriteRenderer>().sprite = star;
            g.AddComponent<Drifter>().phase = static_cast<float>(i);
        }
    });
    engine->Step(1.f / 60.f);
    return engine;
}

void BM_FrameLogic1000(benchmark::State& state) {
    auto engine = MakeScene(1000);
    for (auto _ : state) engine->Step(1.f / 60.f);
}
BENCHMARK(BM_FrameLogic1000)->Unit(benchmark::kMillisecond);

void BM_FrameWithDrawing1000(benchmark::State& state) {
    auto engine = MakeScene(1000);
    for (auto _ : state) {
        engine->Step(1.f / 60.f);
        engine->Render();
        engine->platform().render->EndFrame();
    }
}
BENCHMARK(BM_FrameWithDrawing1000)->Unit(benchmark::kMillisecond);

}  // namespace
