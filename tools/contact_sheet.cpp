// Draws every picture of assets/art on one page with its name, through the game's own renderer, so the
// art can be looked at together after each change:  contact_sheet OUT.png [columns [PREFIX ...]]
// With prefixes, only the pictures whose names begin with one of them (a closer look at a few).

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Assets.h"
#include "platform/Backend.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: contact_sheet OUT.png [columns [PREFIX ...]]\n");
        return 2;
    }
    const int columns = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    constexpr float kCell = 3.f, kPpu = 60.f;

    // A first engine only to list the pictures; the page size depends on how many there are.
    rt::EngineOptions options;
    options.seed = 1;
    std::vector<std::string> names;
    {
        rt::Engine probe(options, rt::CreatePlatform(rt::PlatformOptions{true, 64, 64, false, "sheet"}));
        for (const std::string& n : probe.assets().ListPictures()) {
            bool pedida = argc <= 3;
            for (int i = 3; i < argc && !pedida; ++i) pedida = n.rfind(argv[i], 0) == 0;
            if (pedida) names.push_back(n);
        }
    }
    const int rows = (static_cast<int>(names.size()) + columns - 1) / columns;
    const float worldW = static_cast<float>(columns) * kCell, worldH = static_cast<float>(rows) * kCell;
    const int pxW = static_cast<int>(worldW * kPpu), pxH = static_cast<int>(worldH * kPpu);
    rt::Engine engine(options, rt::CreatePlatform(rt::PlatformOptions{true, pxW, pxH, false, "sheet"}));
    engine.assets().SetPixelsPerUnit(kPpu);
    engine.Build([&](rt::Engine& e) {
        rt::GameObject& cam = e.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetLocalPosition({worldW * 0.5f, -worldH * 0.5f, -10});
        auto& c = cam.AddComponent<rt::Camera>();
        c.orthographicSize = worldH * 0.5f;
        c.backgroundColor = rt::Color::Hex("#dfe6ee");
        for (size_t i = 0; i < names.size(); ++i) {
            const float cx = (static_cast<float>(i % static_cast<size_t>(columns)) + 0.5f) * kCell;
            const float cy = -(static_cast<float>(i / static_cast<size_t>(columns)) + 0.45f) * kCell;
            rt::GameObject& pic = e.CreateObject(names[i]);
            auto& sr = pic.AddComponent<rt::SpriteRenderer>();
            sr.sprite = e.assets().GetSprite(names[i]);
            const rt::Vec2 size = sr.sprite->worldSize();
            const float fit = std::min(1.f, 2.3f / std::max(size.x, size.y));
            pic.transform().SetLocalPosition({cx, cy + 0.15f, 0});
            pic.transform().SetLocalScale({fit, fit, 1});
            rt::GameObject& label = e.CreateObject(names[i] + "_nombre");
            label.transform().SetLocalPosition({cx, cy - 1.25f, 0});
            auto& t = label.AddComponent<rt::TextMesh>();
            t.SetText(names[i]);
            t.characterSize = 0.26f;
            t.font = e.assets().GetFont("default");
        }
    });
    engine.Step(1.f / 60.f);
    if (!engine.SaveScreenshot(argv[1])) return 1;
    std::printf("%zu pictures on %s (%dx%d)\n", names.size(), argv[1], pxW, pxH);
    return 0;
}
