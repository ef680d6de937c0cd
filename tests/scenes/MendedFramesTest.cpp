// Every built scene, played as a child plays it, drawn twice: once mending each frame from the
// rectangles that changed, once drawing every frame whole. Each frame must be the same to the pixel.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/DatosJuego.h"
#include "core/PrefijarEdad.h"
#include "platform/Backend.h"
#include "platform/Engine.h"
#include "platform/FrameRecorder.h"
#include "platform/Image.h"
#include "platform/SceneManager.h"
#include "support/GameHarness.h"

namespace {

using tiko::testing::GameHarness;

struct Session {
    const char* scene;  // opened from the menu as its game button would ("Menu": stay there)
    float seconds;
    // Taps and drags a child makes, by the frame (counted from the scene's opening).
    std::function<void(GameHarness&, int frame)> play;
};

uint64_t Digest(const rt::Image& image) {
    uint64_t h = 1469598103934665603ull;
    for (uint8_t b : image.rgba) h = (h ^ b) * 1099511628211ull;
    return h;
}

std::vector<uint64_t> Play(const Session& s, bool mending, rt::FrameRecorder::Stats& stats) {
    GameHarness h({.width = 640, .height = 360, .autoplay = true});
    rt::Engine& e = h.engine();
    e.frames().SetMending(mending);
    tiko::DatosJuego::SetCinematica(true);
    tiko::PrefijarEdad(e, 7);
    h.Load("company");
    EXPECT_TRUE(h.StepUntilScene("Menu", 5));
    if (std::string(s.scene) != "Menu") {
        h.Load(s.scene);
        EXPECT_TRUE(h.StepUntilScene(s.scene, 3));
    }
    std::vector<uint64_t> digests;
    for (int frame = 0; frame < static_cast<int>(s.seconds * 60); ++frame) {
        if (s.play) s.play(h, frame);
        h.Step();
        e.Render();
        digests.push_back(Digest(e.platform().render->ReadPixels()));
        e.platform().render->EndFrame();
    }
    stats = e.frames().stats();
    return digests;
}

TEST(MendedFramesTest, EveryScenePlayedIsTheSameMendedAsDrawnWhole) {
    const Session sessions[] = {
        {"Menu", 9,
         [](GameHarness& h, int frame) {
             if (frame == 120) h.Tap("BotonPlay");                  // to the stages
             if (frame == 300) h.DragWorld({5, 0}, {-3, 0}, 0.4f);  // the next stage
             if (frame == 420) h.Tap("FlechaIzquierda");            // and back
         }},
        {"Contar", 12, {}},  // the built-in player drags birds into the nest
        {"Memory", 10, {}},
        {"Puzzle", 10, {}},
        {"Rompecabezas", 10, {}},
    };
    for (const Session& s : sessions) {
        rt::FrameRecorder::Stats whole, mended;
        const std::vector<uint64_t> a = Play(s, false, whole), b = Play(s, true, mended);
        ASSERT_EQ(a.size(), b.size()) << s.scene;
        size_t differing = 0, first = a.size();
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) {
                ++differing;
                first = std::min(first, i);
            }
        EXPECT_EQ(differing, 0u) << s.scene << ": first at frame " << first;
        EXPECT_LT(mended.pixelsDrawn, whole.pixelsDrawn) << s.scene << " was never mended";
    }
}

}  // namespace
