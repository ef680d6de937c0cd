#include "platform/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "platform/Assets.h"
#include "platform/Backend.h"
#include "platform/Engine.h"

namespace rt {

TextMesh::TextMesh() {
    sortingOrder = 10;
}
TextMesh::~TextMesh() = default;

void TextMesh::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    dirty_ = true;
}

namespace {

uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

// Fill colour by height within each line, then an optional outline grown from the glyph coverage.
Image Colourize(const TextImage& src, Color top, Color bottom, Color outline, int outlinePx) {
    const Image& in = src.image;
    const int pad = outlinePx;
    Image out(in.width + pad * 2, in.height + pad * 2);
    const float lineH = src.lineHeight > 0 ? src.lineHeight : static_cast<float>(in.height);
    std::vector<uint8_t> grown;
    if (pad > 0) {
        // Coverage dilated by a disc of the outline's radius.
        grown.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height), 0);
        std::vector<int> offsets;
        for (int dy = -pad; dy <= pad; ++dy)
            for (int dx = -pad; dx <= pad; ++dx)
                if (dx * dx + dy * dy <= pad * pad) offsets.push_back(dy * out.width + dx);
        for (int y = 0; y < in.height; ++y)
            for (int x = 0; x < in.width; ++x) {
                const uint8_t a = in.pixel(x, y)[3];
                if (a == 0) continue;
                const int centre = (y + pad) * out.width + (x + pad);
                for (int o : offsets) {
                    uint8_t& g = grown[static_cast<size_t>(centre + o)];
                    if (g < a) g = a;
                }
            }
    }
    for (int y = 0; y < out.height; ++y) {
        const int iy = y - pad;
        const float within = iy < 0 ? 0.f : std::fmod(static_cast<float>(iy), lineH) / lineH;
        const Color fill = Color::Lerp(top, bottom, within);
        for (int x = 0; x < out.width; ++x) {
            const int ix = x - pad;
            float fa = 0;
            if (ix >= 0 && iy >= 0 && ix < in.width && iy < in.height)
                fa = static_cast<float>(in.pixel(ix, iy)[3]) / 255.f * fill.a;
            const float oa =
                pad > 0 ? static_cast<float>(grown[static_cast<size_t>(y * out.width + x)]) / 255.f * outline.a : 0.f;
            // Fill over outline.
            const float a = fa + oa * (1 - fa);
            uint8_t* p = out.pixel(x, y);
            if (a <= 0) {
                p[0] = p[1] = p[2] = p[3] = 0;
                continue;
            }
            p[0] = ToByte((fill.r * fa + outline.r * oa * (1 - fa)) / a);
            p[1] = ToByte((fill.g * fa + outline.g * oa * (1 - fa)) / a);
            p[2] = ToByte((fill.b * fa + outline.b * oa * (1 - fa)) / a);
            p[3] = ToByte(a);
        }
    }
    return out;
}

}  // namespace

void TextMesh::Layout() {
    Engine& e = engine();
    const Font& f = font ? *font : *e.assets().defaultFont();
    const float ppu = e.assets().pixelsPerUnit();
    const float scaleY = std::max(0.05f, std::fabs(transform().lossyScale().y));
    const int pixels = std::clamp(static_cast<int>(std::lround(characterSize * ppu * scaleY)), 6, 400);
    const int outlinePx =
        outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth * ppu * scaleY))) : 0;
    if (!dirty_ && texture_ && built_.pixels == pixels) return;
    dirty_ = false;
    Recipe recipe{text_,        f.family,     f.bold,      pixels,   topColor, color,
                  outlineColor, outlineWidth, lineSpacing, maxWidth, alignment};
    if (texture_ && recipe == built_) return;
    built_ = std::move(recipe);

    RenderDevice& device = *e.platform().render;
    if (texture_) device.DestroyTexture(texture_);
    texture_ = 0;
    texW_ = texH_ = 0;
    size_ = {};
    missingGlyphs_ = false;
    if (text_.empty()) return;
    TextImage img = e.platform().text->Render(f.family, f.bold, pixels, text_, alignment, lineSpacing);
    const float worldPerPixel = characterSize / static_cast<float>(pixels);
    if (maxWidth > 0 && !img.image.empty()) {
        auto width = [&] { return static_cast<float>(img.image.width + outlinePx * 2) * worldPerPixel; };
        if (width() > maxWidth) {
            int fitted = std::max(6, static_cast<int>(static_cast<float>(pixels) * maxWidth / width()));
            img = e.platform().text->Render(f.family, f.bold, fitted, text_, alignment, lineSpacing);
            // Glyphs do not shrink exactly in step with the size (their widths round to whole pixels):
            // a pixel smaller at a time until the text is inside its place.
            while (width() > maxWidth && fitted > 6 && !img.image.empty())
                img = e.platform().text->Render(f.family, f.bold, --fitted, text_, alignment, lineSpacing);
        }
    }
    missingGlyphs_ = img.missingGlyphs;
    if (img.image.empty()) return;
    Image coloured = Colourize(img, topColor, color, outlineColor, outlinePx);
    texture_ = device.CreateTexture(coloured);
    texW_ = coloured.width;
    texH_ = coloured.height;
    size_ = {static_cast<float>(texW_) * worldPerPixel, static_cast<float>(texH_) * worldPerPixel};
}

Vec2 TextMesh::worldSize() {
    Layout();
    return size_;
}

Vec2 TextMesh::AnchorOffset(Vec2 size) const {
    // Bottom-left corner of the text relative to the object's origin.
    const int a = static_cast<int>(anchor);
    const int col = a % 3, row = a / 3;
    const float x = col == 0 ? 0.f : (col == 1 ? -size.x * 0.5f : -size.x);
    const float y = row == 0 ? -size.y : (row == 1 ? -size.y * 0.5f : 0.f);
    return {x, y};
}

Bounds TextMesh::bounds() const {
    const Vec2 o = AnchorOffset(size_);
    const Mat4& m = transform().localToWorld();
    Bounds b{m.MultiplyPoint({o.x, o.y, 0}), m.MultiplyPoint({o.x, o.y, 0})};
    b.Encapsulate(m.MultiplyPoint({o.x + size_.x, o.y, 0}));
    b.Encapsulate(m.MultiplyPoint({o.x + size_.x, o.y + size_.y, 0}));
    b.Encapsulate(m.MultiplyPoint({o.x, o.y + size_.y, 0}));
    return b;
}

void TextMesh::Collect(std::vector<RenderItem>& out, const Bounds& view) {
    if (texture_ && !Overlaps(bounds(), view)) return;  // laid out before and out of sight
    Layout();
    if (!texture_) return;
    RenderItem it = MakeItem();
    const Vec2 o = AnchorOffset(size_);
    const Mat4& m = transform().localToWorld();
    it.corners[0] = m.MultiplyPoint({o.x, o.y, 0});
    it.corners[1] = m.MultiplyPoint({o.x + size_.x, o.y, 0});
    it.corners[2] = m.MultiplyPoint({o.x + size_.x, o.y + size_.y, 0});
    it.corners[3] = m.MultiplyPoint({o.x, o.y + size_.y, 0});
    it.texture = texture_;
    it.textureWidth = texW_;
    it.textureHeight = texH_;
    it.tint = Color{1, 1, 1, alpha};
    it.mirrored = m.Determinant3() < 0;
    out.push_back(it);
}

void TextMesh::Detached() {
    if (texture_) engine().platform().render->DestroyTexture(texture_);
    texture_ = 0;
    Renderer::Detached();
}

}  // namespace rt
