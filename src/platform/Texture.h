#pragma once
// A picture uploaded to the render device. Pictures from SVG are rasterized at the screen's pixels per
// world unit and raster again when that changes (a resized window), so sprites cut from them keep their
// world size and stay sharp. The raster is made the first time the picture is drawn (or its device
// copy asked for), so a scene that lists many pictures opens without waiting for all of them.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Image.h"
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
    int width() const { return width_; }    // pixels of the current raster
    int height() const { return height_; }
    // World size of the whole picture (an SVG's viewBox / 100).
    Vec2 worldSize() const { return worldSize_; }
    float pixelsPerUnit() const { return worldSize_.x > 0 ? static_cast<float>(width_) / worldSize_.x : 100.f; }
    uint32_t deviceId() const {
        EnsureRaster();
        return deviceId_;
    }
    bool placeholder() const {
        EnsureRaster();
        return placeholder_;
    }
    // The raster in memory: kept only for pictures made in memory; SVG pictures live on the device
    // alone (ask Assets::RasterizePicture for their pixels).
    const Image& image() const { return image_; }

private:
    friend class Assets;
    void EnsureRaster() const;
    std::string name_;
    std::string svgText_;  // empty for pictures made in memory
    int width_ = 0, height_ = 0;
    Vec2 worldSize_{};
    uint32_t deviceId_ = 0;
    bool placeholder_ = false;
    float rasterPpu_ = 0;
    Image image_;
    RenderDevice* device_ = nullptr;
    class Assets* assets_ = nullptr;
    bool pending_ = false;  // an SVG raster is due
    std::weak_ptr<const bool> deviceAlive_;
};

}  // namespace rt
