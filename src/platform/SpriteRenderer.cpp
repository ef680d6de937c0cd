#include "platform/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace rt {

bool SpriteRenderer::WorldCorners(Vec3 out[4]) const {
    if (!sprite) return false;
    const Vec2 size = sprite->worldSize();
    const Vec2 pivot = sprite->pivot();
    float x0 = -pivot.x * size.x, x1 = (1.f - pivot.x) * size.x;
    float y0 = -pivot.y * size.y, y1 = (1.f - pivot.y) * size.y;
    if (flipX) std::swap(x0, x1);
    if (flipY) std::swap(y0, y1);
    const Mat4& m = transform().localToWorld();
    out[0] = m.MultiplyPoint({x0, y0, 0});
    out[1] = m.MultiplyPoint({x1, y0, 0});
    out[2] = m.MultiplyPoint({x1, y1, 0});
    out[3] = m.MultiplyPoint({x0, y1, 0});
    return true;
}

Bounds SpriteRenderer::bounds() const {
    Vec3 c[4];
    if (!WorldCorners(c)) {
        const Vec3 p = transform().position();
        return {p, p};
    }
    Bounds b{c[0], c[0]};
    for (int i = 1; i < 4; ++i) b.Encapsulate(c[i]);
    return b;
}

namespace {
bool Near(Vec2 a, Vec2 b, float tolerance) {
    return std::fabs(a.x - b.x) <= tolerance * std::max(1e-3f, b.x) &&
           std::fabs(a.y - b.y) <= tolerance * std::max(1e-3f, b.y);
}
}  // namespace

Vec2 SpriteRenderer::RasterScale(Vec2 scale) const {
    // A sprite may be made with its own pixels per unit: its picture then covers more or less of the
    // world than the picture's own size, and the raster must follow.
    const Texture& picture = *sprite->texture();
    const Rect uv = sprite->uv();
    const Vec2 world = picture.worldSize();
    const Vec2 own{world.x > 0 && uv.w > 0 ? sprite->worldSize().x / (world.x * uv.w) : 1.f,
                   world.y > 0 && uv.h > 0 ? sprite->worldSize().y / (world.y * uv.h) : 1.f};
    // Repeated along an axis, a tile is the sprite at its own size there.
    const bool repeatX = drawMode == DrawMode::Repeat && scale.x > 1.001f;
    const bool repeatY = drawMode == DrawMode::Repeat && scale.y > 1.001f;
    return {own.x * (repeatX ? 1.f : scale.x), own.y * (repeatY ? 1.f : scale.y)};
}

namespace {
// Beyond this a picture drawn larger than its raster looks soft.
constexpr float kLargestStretch = 1.15f;
// Rasters past this scale would cost more than stretching; such pictures stay stretched.
constexpr float kLargestRaster = 6.f;
// The fixed sizes a growing picture is rastered at: its own raster up to scale 1, then steps of the
// square root of two, so a pop costs a few rasters (shared by every sprite of the picture), not one
// per frame, and the raster is never more than that step larger than what it covers.
float SizeAhead(float scale) {
    if (scale <= 1.f) return 1.f;
    const float step = std::exp2(std::ceil(2.f * std::log2(scale) - 1e-3f) / 2.f);
    return std::min(step, std::max(scale, kLargestRaster));
}
}  // namespace

const Texture& SpriteRenderer::TextureToDraw(Vec2 want) {
    const Texture& picture = *sprite->texture();
    const Rect uv = sprite->uv();
    if (!picture.fromSvg() || uv.x != 0 || uv.y != 0 || uv.w != 1 || uv.h != 1) return picture;
    steadyFrames_ = Near(want, lastScale_, 0.002f) ? steadyFrames_ + 1 : 0;
    lastScale_ = want;
    const bool newPicture = scaledSprite_ != sprite.get();
    // Off by less than a pixel from the picture's own raster, the picture itself serves.
    const float w = static_cast<float>(picture.width()), h = static_cast<float>(picture.height());
    auto offByPixels = [&](Vec2 a, Vec2 b) { return std::max(std::fabs(a.x - b.x) * w, std::fabs(a.y - b.y) * h); };
    auto raster = [&](Vec2 scale, bool ahead) {
        scaledSprite_ = sprite.get();
        scaledFor_ = scale;
        scaledAhead_ = ahead;
        // Far off (a panel opening from nothing) wait until it settles.
        const bool plain = offByPixels(scale, {1, 1}) <= 0.5f || scale.x < 0.05f || scale.y < 0.05f ||
                           scale.x > kLargestRaster || scale.y > kLargestRaster;
        scaled_ = plain ? nullptr : engine().assets().GetScaledTexture(sprite->texture(), scale);
    };
    const Vec2 held = scaled_ && !newPicture ? scaled_->rasterScale() : Vec2{1, 1};
    const bool outgrown = !newPicture && (want.x > held.x * kLargestStretch || want.y > held.y * kLargestStretch) &&
                          want.x <= kLargestRaster && want.y <= kLargestRaster;
    // A pulsing button rests a moment at each end of its pulse; only a scale held for most of a second
    // counts as settled, so animations never start a raster. A picture that has just grown into a
    // raster ahead of it settles sooner: it costs one raster more, once, and the mark it shows is up
    // for well under a second.
    const int settle = scaledAhead_ ? 6 : 45;
    if (newPicture)
        raster(want, false);
    else if (outgrown)
        raster({SizeAhead(want.x), SizeAhead(want.y)}, true);
    else if (steadyFrames_ >= settle && offByPixels(want, scaledFor_) > 0.5f)
        raster(want, false);
    return scaled_ ? *scaled_ : picture;
}

void SpriteRenderer::Collect(std::vector<RenderItem>& out, const Bounds& view) {
    if (!sprite || !sprite->texture() || color.a <= 0.f) return;
    RenderItem it = MakeItem();
    if (!WorldCorners(it.corners)) return;
    Bounds b{it.corners[0], it.corners[0]};
    for (int i = 1; i < 4; ++i) b.Encapsulate(it.corners[i]);
    // Out of sight, or folded to nothing (a closed panel scaled to zero): nothing to raster or draw.
    if (!Overlaps(b, view) || b.max.x - b.min.x < 1e-4f || b.max.y - b.min.y < 1e-4f) return;
    const Vec3 scale = transform().lossyScale();
    const float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
    const Texture& tex = TextureToDraw(RasterScale({sx, sy}));
    it.uv = sprite->uv();
    it.tint = color;
    // A flip swaps corners like a mirror does; the face stays the front.
    const bool flipped = flipX != flipY;
    it.mirrored = (transform().localToWorld().Determinant3() < 0) != flipped;
    if (drawMode == DrawMode::Simple || (sx <= 1.001f && sy <= 1.001f)) {
        AddTextured(it, tex, out);
        return;
    }
    // Repeat: tiles at the sprite's own size over the scaled rectangle; the last ones cut short. A tile
    // is a whole number of pixels on screen (as its raster is), not the sprite's width times the pixels
    // per unit, which has a fraction: tiles placed at that fraction would leave a seam now and then.
    const float ppu = engine().assets().pixelsPerUnit();
    const Vec2 size = sprite->worldSize();
    auto step = [ppu](float scale, float world) {  // a tile, in 0..1 of the rectangle
        if (scale <= 1.001f || world <= 0) return 1.f;
        const float tile = ppu > 0 ? std::max(1.f, std::round(world * ppu)) / ppu : world;
        return std::clamp(tile / (world * scale), 1e-3f, 1.f);
    };
    const float stepX = step(sx, size.x), stepY = step(sy, size.y);
    const int nx = static_cast<int>(std::ceil(1.f / stepX - 1e-3f)),
              ny = static_cast<int>(std::ceil(1.f / stepY - 1e-3f));
    const Vec3 c0 = it.corners[0], ex = it.corners[1] - it.corners[0], ey = it.corners[3] - it.corners[0];
    const Rect uv = it.uv;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const float a0 = static_cast<float>(i) * stepX, a1 = std::min(1.f, a0 + stepX);
            const float b0 = static_cast<float>(j) * stepY, b1 = std::min(1.f, b0 + stepY);
            RenderItem t = it;
            t.corners[0] = c0 + ex * a0 + ey * b0;
            t.corners[1] = c0 + ex * a1 + ey * b0;
            t.corners[2] = c0 + ex * a1 + ey * b1;
            t.corners[3] = c0 + ex * a0 + ey * b1;
            // uv runs top-down while b runs bottom-up.
            const float fu = (a1 - a0) / stepX, fv = (b1 - b0) / stepY;
            t.uv = {uv.x, uv.y + uv.h * (1.f - fv), uv.w * fu, uv.h * fv};
            AddTextured(t, tex, out);
        }
}

}  // namespace rt
