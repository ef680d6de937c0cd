/*
 * Draws a label in two steps: the page first renders it and reports its measures, then copies its
 * pixels into an image made to that size. The second call names no label, so it must follow its
 * own render with no other in between.
 */
#include "platform/backend/web/WebTextRasterizer.h"

#include "platform/backend/web/WebBrowser.h"

namespace rt {

TextImage WebTextRasterizer::Render(const std::string& family, bool bold, int pixelSize, std::string_view utf8,
                                    TextAlignment alignment, float lineSpacing) {
    TextImage out;
    if (pixelSize <= 0) return out;
    float info[5] = {};  // width, height, ascent, line height, missing glyphs
    const int align = alignment == TextAlignment::Center ? 1 : alignment == TextAlignment::Right ? 2 : 0;
    tw_text_render(family.c_str(), bold, pixelSize, utf8.data(), static_cast<int>(utf8.size()), align, lineSpacing,
                   info);
    out.ascent = info[2];
    out.lineHeight = info[3];
    out.missingGlyphs = info[4] != 0;
    const int width = static_cast<int>(info[0]), height = static_cast<int>(info[1]);
    // Text without any area still returns its line measures, with an empty image.
    if (width <= 0 || height <= 0) return out;
    out.image = Image(width, height);
    tw_text_pixels(out.image.rgba.data());
    return out;
}

}  // namespace rt
