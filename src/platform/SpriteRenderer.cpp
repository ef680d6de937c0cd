#include "platform/SpriteRenderer.h"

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

void SpriteRenderer::Collect(std::vector<RenderItem>& out) {
    if (!sprite || !sprite->texture() || color.a <= 0.f) return;
    RenderItem it = MakeItem();
    if (!WorldCorners(it.corners)) return;
    const Texture& tex = *sprite->texture();
    it.texture = tex.deviceId();
    it.textureWidth = tex.width();
    it.textureHeight = tex.height();
    it.uv = sprite->uv();
    it.tint = color;
    // A flip swaps corners like a mirror does; the face stays the front.
    const bool flipped = flipX != flipY;
    it.mirrored = (transform().localToWorld().Determinant3() < 0) != flipped;
    out.push_back(it);
}

}  // namespace rt
