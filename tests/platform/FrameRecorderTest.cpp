// Frames mended from the rectangles that changed are the frames drawn whole, pixel for pixel, through
// everything a scene does to its pictures: moving by fractions of a pixel, turning, pulsing, fading,
// shearing into triangles, changing order, coming and going, being rastered again, and an overlay.
// And a still scene is not drawn again at all, while a small moving picture redraws a small part.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/Backend.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/FrameRecorder.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "platform/Time.h"
#include "support/Harness.h"

namespace {

using namespace rt;
using rt::testing::Harness;

// Moves its object each frame in one of the ways the game's pictures move.
struct Motion : Component {
    enum class Kind { Drift, Turn, Pulse, Fade, Shear, Reorder, Blink, Recount } kind = Kind::Drift;
    float phase = 0;
    Vec3 home;
    int frame = 0;
    void Start() override { home = transform().localPosition(); }
    void Update() override {
        const float t = engine().time().time() + phase;
        ++frame;
        switch (kind) {
            case Kind::Drift:  // a fraction of a pixel a frame, as a cloud drifts
                transform().SetLocalPosition(home + Vec3{std::sin(t * 0.7f) * 3.f, std::cos(t * 1.3f) * 1.5f, 0});
                break;
            case Kind::Turn:
                transform().SetLocalEulerAngles({0, 0, t * 40.f});
                break;
            case Kind::Pulse: {
                const float s = 1.f + 0.15f * std::sin(t * 5.f);
                transform().SetLocalScale({s, s, 1});
                break;
            }
            case Kind::Fade:
                gameObject().GetComponent<SpriteRenderer>()->color.a = 0.5f + 0.5f * std::sin(t * 2.f);
                break;
            case Kind::Shear:  // turned about two axes: no longer a rectangle on screen
                transform().SetLocalEulerAngles({t * 30.f, 40.f, 20.f});
                break;
            case Kind::Reorder:  // jumps in front of the others and back
                gameObject().GetComponent<SpriteRenderer>()->sortingOrder = (frame / 20) % 2 ? 10 : -10;
                break;
            case Kind::Blink:  // comes and goes
                gameObject().GetComponent<SpriteRenderer>()->SetEnabled((frame / 15) % 3 != 0);
                break;
            case Kind::Recount:  // a label whose text changes, rastered again each time
                gameObject().GetComponent<TextMesh>()->SetText(std::to_string(frame / 10));
                break;
        }
    }
};

// A veil fading in and out over the whole screen now and then.
struct Veil : Component {
    void OnGUI() override {
        const float a = std::sin(engine().time().time() * 1.5f) * 5.f - 4.f;
        if (a > 0)
            engine().DrawOverlay(nullptr, {0, 0, float(engine().screenWidth()), float(engine().screenHeight())},
                                 Color(0.1f, 0.1f, 0.3f, a * 0.6f));
    }
};

void BuildBusyScene(Harness& h) {
    h.Build([](Engine& e) {
        GameObject& cam = e.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetLocalPosition({0, 0, -10});
        cam.AddComponent<Camera>().backgroundColor = Color(0.74f, 0.88f, 1.f);
        GameObject& back = e.CreateObject("Fondo");
        back.AddComponent<SpriteRenderer>().sprite = e.assets().GetSprite("stage_prado_ground");
        const char* pictures[] = {"star", "contar_bird_songbird_blue_1", "button_play", "animals_cat"};
        GameObject& things = e.CreateObject("Cosas");
        things.transform().SetLocalScale({0.5f, 0.5f, 1});
        int n = 0;
        for (Motion::Kind kind : {Motion::Kind::Drift, Motion::Kind::Turn, Motion::Kind::Pulse, Motion::Kind::Fade,
                                  Motion::Kind::Shear, Motion::Kind::Reorder, Motion::Kind::Blink})
            for (int copy = 0; copy < 3; ++copy, ++n) {
                GameObject& o = e.CreateObject("Cosa" + std::to_string(n), &things.transform());
                o.transform().SetLocalPosition(
                    {static_cast<float>(n % 7) * 4.2f - 12.6f, static_cast<float>(n / 7) * 5.2f - 5.2f, 0});
                auto& r = o.AddComponent<SpriteRenderer>();
                r.sprite = e.assets().GetSprite(pictures[n % 4]);
                r.sortingOrder = n % 3;
                auto& m = o.AddComponent<Motion>();
                m.kind = kind;
                m.phase = static_cast<float>(n);
            }
        // Still pictures that the moving ones pass over: turned, mirrored, and stretched (a piece cut from
        // its picture is never rastered at its scale), each drawn in a way that a cut could change.
        auto texture = e.assets().GetTexture("animals_cat");
        const Rect half{0, 0, static_cast<float>(texture->width()) / 2, static_cast<float>(texture->height())};
        const SpriteRef piece = Sprite::Create(texture, half, {0.5f, 0.5f}, texture->pixelsPerUnit());
        for (int i = 0; i < 6; ++i) {
            GameObject& o = e.CreateObject("Quieta" + std::to_string(i), &things.transform());
            o.transform().SetLocalPosition({static_cast<float>(i) * 4.2f - 10.5f, i % 2 ? 2.6f : -2.6f, 0});
            auto& r = o.AddComponent<SpriteRenderer>();
            r.sprite = i % 3 == 2 ? piece : e.assets().GetSprite(pictures[i % 4]);
            r.sortingOrder = 1;
            if (i % 3 == 0) o.transform().SetLocalEulerAngles({0, 0, 25});
            if (i % 3 == 1) r.flipX = true;
            if (i % 3 == 2) o.transform().SetLocalScale({1.7f, 1.3f, 1});
        }
        GameObject& label = e.CreateObject("Cuenta");
        label.transform().SetLocalPosition({0, 3.6f, 0});
        label.AddComponent<TextMesh>().SetText("0");
        label.AddComponent<Motion>().kind = Motion::Kind::Recount;
        e.CreateObject("Velo").AddComponent<Veil>();
    });
}

uint64_t Digest(const Image& image) {
    uint64_t h = 1469598103934665603ull;
    for (uint8_t b : image.rgba) h = (h ^ b) * 1099511628211ull;
    return h;
}

// Digests of `frames` frames, each drawn and shown as a window would.
std::vector<uint64_t> Play(bool mending, int frames, const std::function<void(Harness&)>& duringFrame,
                           FrameRecorder::Stats& stats) {
    Harness h{{.width = 480, .height = 270}};
    h.engine().frames().SetMending(mending);
    BuildBusyScene(h);
    std::vector<uint64_t> digests;
    for (int i = 0; i < frames; ++i) {
        h.Step();
        if (duringFrame) duringFrame(h);
        h.engine().Render();
        digests.push_back(Digest(h.engine().platform().render->ReadPixels()));
        h.engine().platform().render->EndFrame();
    }
    stats = h.engine().frames().stats();
    return digests;
}

TEST(FrameRecorderTest, MendedFramesAreTheFramesDrawnWhole) {
    // A resize half-way rasters every picture again at the new scale.
    auto resize = [](Harness& h) {
        if (h.engine().time().frameCount() == 200) h.engine().assets().SetPixelsPerUnit(40);
    };
    FrameRecorder::Stats wholeStats, mendedStats;
    const std::vector<uint64_t> whole = Play(false, 300, resize, wholeStats);
    const std::vector<uint64_t> mended = Play(true, 300, resize, mendedStats);
    ASSERT_EQ(whole.size(), mended.size());
    for (size_t i = 0; i < whole.size(); ++i) ASSERT_EQ(whole[i], mended[i]) << "frame " << i << " differs";
    // And it was mended: a good part of the frames drew only some rectangles (so busy a screen is drawn
    // whole when most of it moves).
    EXPECT_EQ(wholeStats.fullFrames, 300);
    EXPECT_LT(mendedStats.fullFrames, 250);
    EXPECT_LT(mendedStats.pixelsDrawn, wholeStats.pixelsDrawn);
}

TEST(FrameRecorderTest, AStillSceneIsNotDrawnAgainAndASmallMoveRedrawsLittle) {
    Harness h{{.width = 640, .height = 360}};
    GameObject* star = nullptr;
    h.Build([&](Engine& e) {
        GameObject& cam = e.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetLocalPosition({0, 0, -10});
        cam.AddComponent<Camera>();
        e.CreateObject("Fondo").AddComponent<SpriteRenderer>().sprite = e.assets().GetSprite("stage_prado_ground");
        star = &e.CreateObject("Estrella");
        star->AddComponent<SpriteRenderer>().sprite = e.assets().GetSprite("star");
    });
    FrameRecorder& frames = h.engine().frames();
    auto frame = [&] {
        h.Step();
        h.engine().Render();
        h.engine().platform().render->EndFrame();
    };
    for (int i = 0; i < 10; ++i) frame();
    const FrameRecorder::Stats still = frames.stats();
    EXPECT_EQ(still.framesDrawn, 1);
    EXPECT_EQ(still.framesShown, 1);
    for (int i = 0; i < 10; ++i) {
        star->transform().SetLocalPosition({0.05f * static_cast<float>(i + 1), 0, 0});  // two pixels a frame
        frame();
    }
    const FrameRecorder::Stats moving = frames.stats();
    EXPECT_EQ(moving.framesDrawn - still.framesDrawn, 10);
    EXPECT_EQ(moving.fullFrames, still.fullFrames);
    // The star covers about a twentieth of the screen: its old and new place are redrawn, no more.
    EXPECT_LT(moving.pixelsShown - still.pixelsShown, 10 * 640 * 360 / 8);
    EXPECT_GT(moving.pixelsShown - still.pixelsShown, 0);
}

}  // namespace
