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

const Texture& SpriteRenderer::TextureToDraw(Vec2 want) {
    const Texture& picture = *sprite->texture();
    const Rect uv = sprite->uv();
    if (drawMode != DrawMode::Simple || !picture.fromSvg() || uv.x != 0 || uv.y != 0 || uv.w != 1 || uv.h != 1)
        return picture;
    steadyFrames_ = Near(want, lastScale_, 0.002f) ? steadyFrames_ + 1 : 0;
    lastScale_ = want;
    const bool newPicture = scaledSprite_ != sprite.get();
    // A pulsing button rests a moment at each end of its pulse; only a scale held for most of a second
    // counts as settled, so animations never start a raster.
    if (newPicture || (steadyFrames_ >= 45 && !Near(want, scaledFor_, 0.01f))) {
        scaledSprite_ = sprite.get();
        scaledFor_ = want;
        // Near 1 the picture itself serves; far off (a panel opening from nothing) wait until it settles.
        const bool plain =
            Near(want, {1, 1}, 0.01f) || want.x < 0.05f || want.y < 0.05f || want.x > 6.f || want.y > 6.f;
        scaled_ = plain ? nullptr : engine().assets().GetScaledTexture(sprite->texture(), want);
    }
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
    const Texture& tex = TextureToDraw({sx, sy});
    it.uv = sprite->uv();
    it.tint = color;
    // A flip swaps corners like a mirror does; the face stays the front.
    const bool flipped = flipX != flipY;
    it.mirrored = (transform().localToWorld().Determinant3() < 0) != flipped;
    if (drawMode == DrawMode::Simple || (sx <= 1.001f && sy <= 1.001f)) {
        AddTextured(it, tex, out);
        return;
    }
    // Repeat: tiles at the picture's own size over the scaled rectangle; the last ones cut short.
    const int nx = sx > 1.001f ? static_cast<int>(std::ceil(sx - 1e-3f)) : 1;
    const int ny = sy > 1.001f ? static_cast<int>(std::ceil(sy - 1e-3f)) : 1;
    const float stepX = sx > 1.001f ? 1.f / sx : 1.f, stepY = sy > 1.001f ? 1.f / sy : 1.f;  // in 0..1 of the rectangle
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
