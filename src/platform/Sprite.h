#pragma once
// A rectangle of a texture with a pivot: what a SpriteRenderer draws. Stored in normalised texture
// coordinates and world units, so it survives a texture being rasterized again at another resolution.

#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/Texture.h"

namespace rt {

class Sprite {
  public:
    // The whole texture, pivot in the centre.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, std::string name = {});
    // A rectangle in texture pixels (origin top-left of the picture), a pivot in 0..1 of that rectangle
    // (origin bottom-left, 0.5 0.5 = centre) and pixels per world unit.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect pixelRect, Vec2 pivot,
                                          float pixelsPerUnit, std::string name = {});

    const std::string& name() const { return name_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    Rect uv() const { return uv_; }           // normalised, origin top-left
    Vec2 pivot() const { return pivot_; }     // normalised, origin bottom-left
    Vec2 worldSize() const { return size_; }  // at scale 1
    // The rectangle in pixels of the texture's current raster.
    Rect pixelRect() const;

  private:
    std::string name_;
    std::shared_ptr<Texture> texture_;
    Rect uv_{0, 0, 1, 1};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 size_{1, 1};
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace rt
