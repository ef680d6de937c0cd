#pragma once
// Where a label's letters are drawn on screen: the frame drawn with the label and drawn without it,
// compared pixel by pixel. What lies over or under the label (a plate, confetti) is the same in both
// frames, so only the label's own ink (its letters and their outline) is found.

#include <algorithm>
#include <cstdlib>

#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/TextMesh.h"

namespace rt::testing {

// A box in screen pixels, y up; x1 < x0 when the label draws nothing.
struct InkBox {
    int x0, y0, x1, y1;
    bool empty() const { return x1 < x0; }
};

inline InkBox LabelInk(Engine& e, TextMesh& label) {
    const Image con = e.Screenshot();
    label.SetEnabled(false);
    const Image sin = e.Screenshot();
    label.SetEnabled(true);
    InkBox b{con.width, con.height, -1, -1};
    for (int y = 0; y < con.height; ++y)
        for (int x = 0; x < con.width; ++x) {
            const uint8_t* p = con.pixel(x, y);
            const uint8_t* q = sin.pixel(x, y);
            int diferencia = 0;
            for (int c = 0; c < 3; ++c) diferencia = std::max(diferencia, std::abs(p[c] - q[c]));
            if (diferencia <= 24) continue;  // the faint edge of a letter's smoothing
            const int arriba = con.height - 1 - y;
            b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x);
            b.y0 = std::min(b.y0, arriba), b.y1 = std::max(b.y1, arriba);
        }
    return b;
}

}  // namespace rt::testing
