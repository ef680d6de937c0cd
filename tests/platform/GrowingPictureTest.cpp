// A picture that springs up from nothing (a right or wrong mark over a balloon) is as sharp as the art:
// once it rests it is drawn from a raster of the size it covers on screen, while it grows it is never
// stretched far past its raster, the pop costs a few rasters rather than one a frame, and shrinking
// away it keeps the raster it has.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/Backend.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/FrameRecorder.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "support/Harness.h"

namespace {

using namespace rt;
using rt::testing::Harness;

// What the engine asked of the devices: the copies of the frame last drawn, and the pictures rastered.
struct Seen {
    std::vector<std::pair<Rect, Rect>> copies;  // source, destination in pixels
    int rasters = 0;
};

class WatchedDevice : public RenderDevice {
  public:
    WatchedDevice(std::unique_ptr<RenderDevice> inner, Seen& seen) : inner_(std::move(inner)), seen_(seen) {}
    int width() const override { return inner_->width(); }
    int height() const override { return inner_->height(); }
    uint32_t CreateTexture(const Image& image) override { return inner_->CreateTexture(image); }
    void DestroyTexture(uint32_t texture) override { inner_->DestroyTexture(texture); }
    void BeginFrame(Color clear) override {
        seen_.copies.clear();
        inner_->BeginFrame(clear);
    }
    void DrawCopy(uint32_t texture, const Rect& source, const Rect& dest, float angle, bool flipX, bool flipY,
                  Color tint) override {
        seen_.copies.emplace_back(source, dest);
        inner_->DrawCopy(texture, source, dest, angle, flipX, flipY, tint);
    }
    void DrawTriangles(uint32_t texture, const DeviceVertex* vertices, int vertexCount, const int* indices,
                       int indexCount) override {
        inner_->DrawTriangles(texture, vertices, vertexCount, indices, indexCount);
    }
    void FillRect(const Rect& dest, Color color) override { inner_->FillRect(dest, color); }
    Image ReadPixels() override { return inner_->ReadPixels(); }
    void EndFrame() override { inner_->EndFrame(); }

  private:
    std::unique_ptr<RenderDevice> inner_;
    Seen& seen_;
};

class CountingCodec : public ImageCodec {
  public:
    CountingCodec(std::unique_ptr<ImageCodec> inner, Seen& seen) : inner_(std::move(inner)), seen_(seen) {}
    std::optional<Image> RasterizeSvg(std::string_view svg, int width, int height) override {
        ++seen_.rasters;
        return inner_->RasterizeSvg(svg, width, height);
    }
    bool Ready(std::string_view svg) override { return inner_->Ready(svg); }
    std::optional<Image> DecodePng(std::string_view bytes) override { return inner_->DecodePng(bytes); }
    bool SavePng(const Image& image, const std::string& path) override { return inner_->SavePng(image, path); }

  private:
    std::unique_ptr<ImageCodec> inner_;
    Seen& seen_;
};

struct Key {
    float time, scale;
};

// Eases its object's scale through the keys, as the game's springing clips do.
struct Spring : Component {
    std::vector<Key> keys;
    float start = -1;
    void Update() override {
        const float now = engine().time().time();
        if (start < 0) start = now;
        const float t = now - start;
        float s = keys.back().scale;
        for (size_t i = 1; i < keys.size(); ++i)
            if (t < keys[i].time) {
                const float u = (t - keys[i - 1].time) / (keys[i].time - keys[i - 1].time);
                s = keys[i - 1].scale + (keys[i].scale - keys[i - 1].scale) * u * u * (3.f - 2.f * u);
                break;
            }
        transform().SetLocalScale({s, s, 1});
    }
};

// How much larger than its raster the largest copy of the frame is drawn (1: a plain copy).
float Stretch(const Seen& seen, float& coveredPixels) {
    coveredPixels = 0;
    float stretch = 0;
    for (const auto& [source, dest] : seen.copies) {
        if (dest.w < coveredPixels) continue;
        coveredPixels = dest.w;
        stretch = std::max(dest.w / source.w, dest.h / source.h);
    }
    return stretch;
}

struct PopCase {
    const char* what;
    std::vector<Key> keys;
    float rest;    // from here on it must be drawn from a raster of its size: a little after it stops
    float shrink;  // the moment it starts to go (0: it stays)
};

TEST(GrowingPictureTest, APictureThatPopsInIsDrawnFromARasterOfItsSize) {
    const PopCase cases[] = {
        {"grows from a twentieth to its own size", {{0, 0.05f}, {0.3f, 1}, {1, 1}}, 0.45f, 0},
        // The game's marks: up past their size, back, a moment shown, gone.
        {"springs past its size and back, held 0.4 s, goes",
         {{0, 0}, {0.15f, 2.76f}, {0.3f, 2.3f}, {0.7f, 2.3f}, {0.9f, 0}},
         0.45f,
         0.7f},
        {"grows slowly to three times its size", {{0, 0.1f}, {1.2f, 3}, {2, 3}}, 1.35f, 0},
    };
    for (const PopCase& c : cases) {
        SCOPED_TRACE(c.what);
        Seen seen;
        Harness h{{.devices = [&seen](Platform& p) {
            p.render = std::make_unique<WatchedDevice>(std::move(p.render), seen);
            p.images = std::make_unique<CountingCodec>(std::move(p.images), seen);
        }}};
        h.engine().frames().SetMending(false);  // every frame drawn whole, so every copy is seen
        h.Build([&](Engine& e) {
            GameObject& cam = e.CreateObject("Main Camera");
            cam.SetTag("MainCamera");
            cam.transform().SetLocalPosition({0, 0, -10});
            cam.AddComponent<Camera>().backgroundColor = Color::White();
            GameObject& mark = e.CreateObject("Marca");
            mark.transform().SetLocalScale({0, 0, 1});
            mark.AddComponent<SpriteRenderer>().sprite = e.assets().GetSprite("tick");
            mark.AddComponent<Spring>().keys = c.keys;
        });
        const int before = seen.rasters;
        int restingRasters = -1;
        float growing = 0, resting = 0;  // the most it was stretched growing, and pixels it was off resting
        const float end = c.keys.back().time + 0.1f;
        for (float t = 0; t < end; t += Harness::kFrame) {
            h.Step();
            h.engine().Render();
            h.engine().platform().render->EndFrame();
            if (c.shrink > 0 && t >= c.shrink && restingRasters < 0) restingRasters = seen.rasters;
            float covered = 0;
            const float stretch = Stretch(seen, covered);
            if (covered < 24) continue;  // a few pixels across: rounding, not blur
            growing = std::max(growing, stretch);
            if (t >= c.rest && (c.shrink == 0 || t < c.shrink))
                resting = std::max(resting, std::fabs(stretch - 1.f) * covered);
        }
        // Growing, it may be stretched a little before a larger raster comes.
        EXPECT_LE(growing, 1.16f);
        EXPECT_LE(resting, 1.5f) << "pixels between its raster and what it covers at rest";
        EXPECT_LE(seen.rasters - before, 6) << "a few rasters for the whole pop, not one a frame";
        if (restingRasters >= 0) EXPECT_EQ(seen.rasters, restingRasters) << "shrinking keeps its raster";
    }
}

}  // namespace
