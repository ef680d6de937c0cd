#pragma once
// Text through the browser's fonts: the page loads the game's families (DejaVu Sans, WenQuanYi Micro
// Hei) as web fonts before the start, and a label is drawn in the family it names, the page's other
// family next, then the browser's own fonts for a character neither has. Lines are laid out as the
// desktop lays them out: the font's ascent and descent make a line, lineSpacing scales the step.
//
// Cannot do: tell a glyph missing from a family the page did not load (it is reported as present).

#include "platform/Backend.h"

namespace rt {

class WebTextRasterizer : public TextRasterizer {
  public:
    TextImage Render(const std::string& family, bool bold, int pixelSize, std::string_view utf8,
                     TextAlignment alignment, float lineSpacing) override;
};

}  // namespace rt
