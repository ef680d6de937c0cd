#pragma once
// A picture uploaded to the render device. Pictures from SVG are rasterized at the screen's pixels per
// world unit and raster again when that changes (a resized window), so sprites cut from them keep their
// world size and stay sharp. The raster is made the first time the picture is drawn (or its device
// copy asked for), so a scene that lists many pictures opens without waiting for all of them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace rt {

class RenderDevice;

class Texture {
  public:
    Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    // Frees the device's copy, unless the device has already gone with the engine.
    ~Texture();

    const std::string& name() const { return name_; }
    // Scale of the raster relative to the picture's world size (1, 1 for the picture itself; another
    // value for a copy rastered at the size a sprite is drawn).
    Vec2 rasterScale() const { return rasterScale_; }
    bool fromSvg() const { return svgText_ != nullptr; }
    int width() const { return width_; }  // pixels of the current raster
    int height() const { return height_; }
    // World size of the whole picture (an SVG's viewBox / 100).
    Vec2 worldSize() const { return worldSize_; }
    float pixelsPerUnit() const { return worldSize_.x > 0 ? static_cast<float>(width_) / worldSize_.x : 100.f; }
    // The device's copy (the first piece, for a picture kept in pieces).
    uint32_t deviceId() const {
        EnsureRaster();
        return parts_.empty() ? 0 : parts_.front().id;
    }
    // A large picture is kept as horizontal pieces, so that a band with no transparency at all (the
    // solid bottom of a landscape) is copied rather than blended.
    struct Part {
        Rect pixels;  // where the piece lies in the raster
        uint32_t id = 0;
    };
    // What a renderer draws with; it also marks the picture as drawn this frame.
    const std::vector<Part>& parts() const;
    bool placeholder() const {
        EnsureRaster();
        return placeholder_;
    }
    // The part of the raster that is not fully transparent, in its pixels; only that part is kept on the
    // device, so drawing never blends empty margins.
    Rect trim() const;

  private:
    friend class Assets;
    void EnsureRaster() const;
    std::string name_;
    std::shared_ptr<const std::string> svgText_;  // null for pictures made in memory
    Vec2 rasterScale_{1, 1};
    std::vector<Part> parts_;
    int width_ = 0, height_ = 0;
    Vec2 worldSize_{};
    bool placeholder_ = false;
    RenderDevice* device_ = nullptr;
    class Assets* assets_ = nullptr;
    bool pending_ = false;              // an SVG raster is due
    mutable long long lastDrawn_ = -1;  // the frame of its last draw
    std::weak_ptr<const bool> deviceAlive_;
};

}  // namespace rt
