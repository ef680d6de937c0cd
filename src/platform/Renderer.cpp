#include "platform/Renderer.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Texture.h"

namespace rt {

void Renderer::Attached() {
    engine().renderers_.push_back(this);
}
void Renderer::Detached() {
    std::erase(engine().renderers_, this);
}

void AddTextured(const RenderItem& item, const Texture& tex, std::vector<RenderItem>& out) {
    const float w = static_cast<float>(tex.width()), h = static_cast<float>(tex.height());
    if (w <= 0 || h <= 0) return;
    // The item's rectangle in picture pixels.
    const float u0 = item.uv.x * w, u1 = (item.uv.x + item.uv.w) * w, v0 = item.uv.y * h,
                v1 = (item.uv.y + item.uv.h) * h;
    if (u1 <= u0 || v1 <= v0) return;
    const Vec3 c0 = item.corners[0], ex = item.corners[1] - item.corners[0], ey = item.corners[3] - item.corners[0];
    for (const Texture::Part& part : tex.parts()) {
        const Rect p = part.pixels;
        const float cu0 = std::max(u0, p.x), cu1 = std::min(u1, p.x + p.w);
        const float cv0 = std::max(v0, p.y), cv1 = std::min(v1, p.y + p.h);
        if (cu1 <= cu0 || cv1 <= cv0) continue;
        // Fractions of the item's quad this piece covers: a along its width, b up its height (v runs down).
        const float a0 = (cu0 - u0) / (u1 - u0), a1 = (cu1 - u0) / (u1 - u0);
        const float b0 = (v1 - cv1) / (v1 - v0), b1 = (v1 - cv0) / (v1 - v0);
        RenderItem it = item;
        it.texture = part.id;
        it.textureWidth = static_cast<int>(p.w);
        it.textureHeight = static_cast<int>(p.h);
        it.corners[0] = c0 + ex * a0 + ey * b0;
        it.corners[1] = c0 + ex * a1 + ey * b0;
        it.corners[2] = c0 + ex * a1 + ey * b1;
        it.corners[3] = c0 + ex * a0 + ey * b1;
        it.uv = {(cu0 - p.x) / p.w, (cv0 - p.y) / p.h, (cu1 - cu0) / p.w, (cv1 - cv0) / p.h};
        out.push_back(it);
    }
}

RenderItem Renderer::MakeItem() const {
    RenderItem it;
    it.layer = engine().SortingLayerIndex(sortingLayer);
    it.order = sortingOrder;
    it.serial = gameObject().serial();
    return it;
}

}  // namespace rt
