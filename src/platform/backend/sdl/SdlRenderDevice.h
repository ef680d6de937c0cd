#pragma once
// Drawing through SDL_Renderer: into the window (accelerated with vsync when the machine offers
// it, else SDL's software renderer), or headless into an RGBA memory surface with the software
// renderer, which needs no display at all.
//
// Cannot do: keep textures across a lost graphics device (SDL_RENDER_DEVICE_RESET); after one,
// pictures already uploaded draw as nothing until they are uploaded again. The software renderer's
// filtered rotation costs five times its unfiltered one (83 ms against 16 ms for 100 turned 200x160
// sprites over a 1080p background), more than a frame: a picture turned at its own size is turned once
// per whole degree with filtering (by the CPU) and kept (up to 16 MB of such copies, the longest unused going
// first); a picture turned while it is stretched (growing, shrinking) is sampled without filtering.

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/Backend.h"
#include "platform/backend/BackendLog.h"
#include "platform/backend/sdl/SdlHandles.h"
#include "platform/backend/sdl/SdlWindow.h"

namespace rt {

class SdlRenderDevice : public RenderDevice {
  public:
    // nullptr (with a logged line) when SDL cannot make the surface or the renderer.
    static std::unique_ptr<SdlRenderDevice> CreateHeadless(int width, int height);
    static std::unique_ptr<SdlRenderDevice> CreateForWindow(std::shared_ptr<SdlWindow> window);

    SdlRenderDevice() = default;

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
    void EndFrame() override;
    bool keepsFrame() const override { return software_; }
    void SetClip(const Rect* pixels) override;
    void ClearRect(const Rect& pixels, Color color) override;
    void EndFrameChanged(const std::vector<Rect>& changed) override;
    bool TakeLostFrame() override;

  private:
    struct Texture {
        SdlTexturePtr texture;
        bool opaque = false;  // every texel has full alpha: drawn at full opacity it is a plain copy
        bool solid = false;   // every texel is the same: a copy is a fill of that colour
        Color colour;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_ScaleMode scale = SDL_ScaleModeLinear;
    };
    // A picture turned, mirrored or stretched once with filtering, kept while it is drawn now and then.
    struct Turned {
        uint32_t id = 0;
        SDL_Rect source{};
        int degrees = 0;
        int flip = 0;
        int drawnWidth = 0, drawnHeight = 0;  // the size it is drawn at, before turning
        SdlTexturePtr texture;
        int width = 0, height = 0;
        size_t bytes = 0;
        long long lastUsed = 0;
        // The picture turned by whole degrees (clockwise on screen), mirrored first, into a box of
        // width x height centred on it, filtered.
        static Image Turn(const Image& picture, int degrees, bool flipX, bool flipY, int drawnWidth, int drawnHeight,
                          int width, int height);
    };
    static constexpr size_t kTurnedBytes = 16u << 20;   // memory kept for turned copies
    static constexpr int kStretchedPixels = 300 * 300;  // the largest picture kept stretched
    // The copy of a picture turned, mirrored and drawn at a size (made on first use), or null.
    const Turned* Turn(uint32_t id, Texture& entry, const SDL_Rect& source, float angle, int flip, int drawnWidth,
                       int drawnHeight);
    Texture* Find(uint32_t texture);
    // Sets only what changed since the texture's last draw.
    static void Use(Texture& texture, SDL_BlendMode blend, SDL_ScaleMode scale);

    // Declaration order is release order reversed: textures, then the renderer, then what it draws on.
    std::shared_ptr<SdlWindow> window_;  // empty when headless
    SdlSurfacePtr surface_;              // the headless frame
    SdlRendererPtr renderer_;
    std::vector<Texture> textures_;  // texture id n is slot n - 1
    std::vector<uint32_t> freeIds_;
    std::vector<SDL_Vertex> vertices_;  // reused by DrawTriangles so that a draw allocates nothing
    std::vector<SDL_Rect> shown_;       // reused by EndFrameChanged
    std::vector<Turned> turned_;        // the software renderer's turned pictures
    size_t turnedBytes_ = 0;
    long long turnClock_ = 0;
    bool software_ = true;  // SDL's own renderer (headless, or a window without a graphics driver)
    BackendLog log_;
};

}  // namespace rt
