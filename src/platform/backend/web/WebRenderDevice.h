#pragma once
// Drawing on the page's canvas through its 2D context. The canvas fills the page; its pixels are the
// page's size times the device's pixel ratio, so pictures rastered at the size they cover stay sharp.
//
// Why a 2D canvas and not WebGL, measured in Debian's Chromium 156 headless on the development machine
// (bench/web/draw.mjs: a 1080p background and 100 sprites of 200x160, the frame bench/RenderBench.cpp
// draws): a 2D canvas draws it in 3.4 ms straight, 28 ms with every sprite turned and 2.3 ms tinted;
// WebGL, which without a graphics device runs on Chromium's software GL, takes 84, 87 and 70 ms. On a
// tablet both are drawn by its graphics chip. The 2D canvas also keeps what it drew between frames, so
// a frame in which little moved is mended in its changed rectangles instead of drawn whole.
//
// Cannot do: a tint that is not white on a triangle's vertices varies across it (each triangle takes the
// mean of its three vertex colours); a tinted copy costs an extra picture per tint in use.

#include "platform/Backend.h"
#include "platform/backend/BackendLog.h"

namespace rt {

class WebRenderDevice : public RenderDevice {
  public:
    WebRenderDevice();

    int width() const override;
    int height() const override;
    uint32_t CreateTexture(const Image& image) override;
    void DestroyTexture(uint32_t texture) override;
    void BeginFrame(Color clear) override;
    void DrawCopy(uint32_t texture, const Rect& sourcePixels, const Rect& destPixels, float angleDegrees, bool flipX,
                  bool flipY, Color tint) override;
    void DrawTriangles(uint32_t texture, const DeviceVertex* vertices, int vertexCount, const int* indices,
                       int indexCount) override;
    void FillRect(const Rect& destPixels, Color color) override;
    Image ReadPixels() override;
    void EndFrame() override {}  // the page shows the canvas when the frame callback returns
    // The canvas keeps its frame: only what changed is drawn again.
    bool keepsFrame() const override { return true; }
    void SetClip(const Rect* pixels) override;
    void ClearRect(const Rect& pixels, Color color) override;
    bool TakeLostFrame() override;

  private:
    BackendLog log_;
};

}  // namespace rt
