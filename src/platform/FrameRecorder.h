#pragma once
// The render device the engine draws with, in front of the backend's. It records a frame's draws
// instead of making them, and when the frame is shown (or read back) compares them with the frame
// before: when nothing changed nothing is drawn or shown, and on a device that keeps its frame (SDL's
// software renderer) only the rectangles that changed are drawn again and shown. A still menu then
// costs almost nothing, and a game redraws the parts where something moves.
//
// What makes a mended frame the same as one drawn whole, pixel for pixel:
// - A draw is the same as last frame's when every value of it is (texture, its upload, rectangles,
//   angle, tint ...); the draws that stay are matched in their order, so any pixel outside the changed
//   rectangles was made by the same draws as before. Every draw that appears, goes, changes or moves
//   in the order marks its screen box (old and new) as changed.
// - Inside a changed rectangle the frame is cleared and every draw touching it is made again, in order,
//   clipped to it. A plain copy or fill gives the same pixels clipped or not; a stretched, turned or
//   mirrored copy or a triangle may sample differently when cut, so a changed rectangle that touches
//   one grows to hold it whole, and it is drawn uncut.
// Everything is decided by the draws themselves, so this holds for every scene without its help.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Backend.h"

namespace rt {

class FrameRecorder : public RenderDevice {
  public:
    explicit FrameRecorder(std::unique_ptr<RenderDevice> device);

    // False: every frame is drawn whole, as if nothing were kept (to compare the two).
    void SetMending(bool on) { mending_ = on; }

    struct Stats {
        long long framesDrawn = 0;  // frames in which anything was drawn
        long long framesShown = 0;  // frames shown (the others were the same as the one on screen)
        long long pixelsDrawn = 0;  // pixels drawn again (changed rectangles, or whole frames)
        long long pixelsShown = 0;  // pixels sent to the screen
        long long fullFrames = 0;   // frames drawn whole
        int lastRectangles = 0;     // changed rectangles of the last frame drawn
    };
    const Stats& stats() const { return stats_; }

    int width() const override { return device_->width(); }
    int height() const override { return device_->height(); }
    uint32_t CreateTexture(const Image& image) override;
    void DestroyTexture(uint32_t texture) override;
    void BeginFrame(Color clear) override;
    void DrawCopy(uint32_t texture, const Rect& sourcePixels, const Rect& destPixels, float angleDegrees, bool flipX,
                  bool flipY, Color tint) override;
    void DrawTriangles(uint32_t texture, const DeviceVertex* vertices, int vertexCount, const int* indices,
                       int indexCount) override;
    void FillRect(const Rect& destPixels, Color color) override;
    Image ReadPixels() override;
    void EndFrame() override;

    // Whole pixel rectangle, [x0, x1) x [y0, y1).
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
        long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
        bool Intersects(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
        bool Contains(const Box& o) const { return x0 <= o.x0 && y0 <= o.y0 && o.x1 <= x1 && o.y1 <= y1; }
        Box Union(const Box& o) const;
        bool operator==(const Box&) const = default;
    };

  private:
    enum class Kind : uint8_t { Copy, Triangles, Fill };
    struct Draw {
        Kind kind = Kind::Copy;
        bool flipX = false, flipY = false;
        bool cuttable = true;  // gives the same pixels when clipped
        uint32_t texture = 0;
        uint32_t upload = 0;  // which upload of that texture id
        Rect source, dest;
        float angle = 0;
        Color color;
        int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        uint64_t hash = 0;
        Box box;  // every pixel it may touch
    };
    struct Frame {
        std::vector<Draw> draws;
        std::vector<DeviceVertex> vertices;
        std::vector<int> indices;
        Color clear;
        int width = 0, height = 0;
        void Clear() {
            draws.clear();
            vertices.clear();
            indices.clear();
        }
    };

    void Record(Draw d);
    bool Same(const Frame& a, const Draw& x, const Frame& b, const Draw& y) const;
    // Draws the recorded frame into the device: whole, or the rectangles that changed since the frame
    // the device holds. `needPixels`: the device's frame must hold it afterwards (a read-back).
    void Compose(bool needPixels);
    std::vector<Box> Changed();
    void Replay(const Draw& d);
    void DrawWhole();

    std::unique_ptr<RenderDevice> device_;
    bool mending_ = true;
    bool recording_ = false;
    Frame current_, held_;      // the frame recorded, and the one the device's frame holds (or last held)
    bool holds_ = false;        // the device's frame holds `held_`
    bool shownHeld_ = false;    // the screen shows `held_`
    std::vector<Box> unshown_;  // drawn since last shown
    bool unshownWhole_ = false;
    std::vector<uint32_t> uploads_;  // by texture id: how many times it was uploaded
    Stats stats_;
};

}  // namespace rt
