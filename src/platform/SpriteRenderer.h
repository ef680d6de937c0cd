#pragma once
// Draws a sprite as a quad through the object's transform: turned about its vertical axis it narrows,
// and when its face is turned away from the camera it is not drawn (a card shows its other side).

#include "platform/Renderer.h"
#include "platform/Sprite.h"

namespace rt {

class SpriteRenderer : public Renderer {
  public:
    // Simple: the picture is stretched with its object's scale. Repeat: along an axis scaled up, the
    // picture is repeated at its own size instead of enlarged (a sky strip widened to a whole stage
    // stays sharp and costs plain copies, not a screen-sized stretch).
    enum class DrawMode { Simple, Repeat };

    SpriteRef sprite;
    DrawMode drawMode = DrawMode::Simple;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    Bounds bounds() const override;
    void Collect(std::vector<RenderItem>& out, const Bounds& view) override;
    // The four world corners of the sprite (bottom-left, bottom-right, top-right, top-left).
    bool WorldCorners(Vec3 out[4]) const;

  private:
    // A picture drawn at a steady scale other than 1 is rastered at that scale, so it is drawn as a
    // plain copy and stays sharp. While its scale animates, a picture that grows well past its raster
    // (a mark springing up from nothing) is rastered at once at the next of a few fixed sizes above it,
    // and at its own size as soon as it rests; one that shrinks keeps its larger raster.
    const Texture& TextureToDraw(Vec2 rasterScale);
    // The scale of its picture's raster at which the sprite, drawn with this scale, is a plain copy.
    Vec2 RasterScale(Vec2 scale) const;
    std::shared_ptr<Texture> scaled_;
    const Sprite* scaledSprite_ = nullptr;
    Vec2 scaledFor_{1, 1};
    Vec2 lastScale_{1, 1};
    int steadyFrames_ = 0;
    bool scaledAhead_ = false;  // the raster is one of the fixed sizes a growing picture takes
};

}  // namespace rt
