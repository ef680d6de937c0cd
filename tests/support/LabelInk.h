#pragma once
// Where a label's letters are drawn on screen: the frame drawn with the label, its letters and outline
// painted for the moment in a colour nothing else wears, and drawn without it, compared pixel by pixel.
// What lies over or under the label (a plate and its edge, confetti) is the same in both frames, so only
// the label's own ink is found, also where it runs onto an edge of its own colour.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "support/Harness.h"

namespace rt::testing {

// A box in screen pixels, y up; x1 < x0 when the label draws nothing.
struct InkBox {
    int x0, y0, x1, y1;
    bool empty() const { return x1 < x0; }
};

inline InkBox LabelInk(Engine& e, TextMesh& label) {
    const Color fill = label.color, top = label.topColor, outline = label.outlineColor;
    label.color = label.topColor = label.outlineColor = Color{1, 0, 1};
    label.Rebuild();
    const Image with = e.Screenshot();
    label.color = fill, label.topColor = top, label.outlineColor = outline;
    label.Rebuild();
    label.SetEnabled(false);
    const Image without = e.Screenshot();
    label.SetEnabled(true);
    InkBox b{with.width, with.height, -1, -1};
    for (int y = 0; y < with.height; ++y)
        for (int x = 0; x < with.width; ++x) {
            const uint8_t* p = with.pixel(x, y);
            const uint8_t* q = without.pixel(x, y);
            int difference = 0;
            for (int c = 0; c < 3; ++c) difference = std::max(difference, std::abs(p[c] - q[c]));
            if (difference <= 24) continue;  // the faint edge of a letter's smoothing
            const int up = with.height - 1 - y;
            b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x);
            b.y0 = std::min(b.y0, up), b.y1 = std::max(b.y1, up);
        }
    return b;
}

// A place on screen in pixels, y up; `height` caps how tall what it holds may be.
struct ScreenBox {
    float x0, y0, x1, y1;
    float height = 1e9f;
};

// Two labels' inks do not touch: a line of clear pixels at least lies between them.
inline bool InkApart(const InkBox& a, const InkBox& b) {
    return a.x1 + 1 < b.x0 || b.x1 + 1 < a.x0 || a.y1 + 1 < b.y0 || b.y1 + 1 < a.y0;
}

// Part of a picture as drawn, from x0, y0 to x1, y1 in the art's units counted from its top left (the
// picture is `w` x `h` of them).
inline ScreenBox PicturePart(const Harness& h, const SpriteRenderer& picture, float w, float hgt, float x0, float y0,
                             float x1, float y1) {
    const Bounds b = picture.bounds();
    const Vec2 a = h.WorldToScreen(b.min), c = h.WorldToScreen(b.max);
    const float px = (c.x - a.x) / w, py = (c.y - a.y) / hgt;
    return {a.x + x0 * px, c.y - y1 * py, a.x + x1 * px, c.y - y0 * py};
}

// The label's ink keeps to its place, a pixel of smoothing aside.
inline void ExpectInkWithin(const InkBox& ink, const ScreenBox& place, const std::string& what) {
    ASSERT_FALSE(ink.empty()) << what << ": nothing drawn";
    EXPECT_GE(ink.x0 + 1, place.x0) << what;
    EXPECT_LE(ink.x1 - 1, place.x1) << what;
    EXPECT_GE(ink.y0 + 1, place.y0) << what;
    EXPECT_LE(ink.y1 - 1, place.y1) << what;
    EXPECT_LE(ink.y1 - ink.y0, place.height) << what;
}

// The front of a ribbon as the art draws it, centred in its picture (`picture` on screen, `w` x `h` in the
// art's units): between its folded ends, 556 long, an arch 80 high whose top edge runs `topAtEnds` below
// the picture's top at the ends and 13 higher in the middle, each edge drawn 6 wide (a letter's outline may
// lie on it). Letters keep within the arch where they end, and no taller than it.
inline ScreenBox RibbonFront(const ScreenBox& picture, float w, float h, float topAtEnds, const InkBox& ink) {
    const float px = (picture.x1 - picture.x0) / w, py = (picture.y1 - picture.y0) / h;
    const float centre = (picture.x0 + picture.x1) / 2;
    const float far = std::max(centre - static_cast<float>(ink.x0), static_cast<float>(ink.x1) - centre) / px;
    const float u = std::clamp(0.5f - far / 556, 0.f, 0.5f);  // along the front, where the letters end
    const float top = topAtEnds - 52 * u * (1 - u);
    return {centre - 278 * px, picture.y1 - (top + 86) * py, centre + 278 * px, picture.y1 - (top - 6) * py, 92 * py};
}

}  // namespace rt::testing
