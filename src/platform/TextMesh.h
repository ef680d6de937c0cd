#pragma once
// A label in the world. characterSize is the height of one em in world units. Text is always rasterized
// at the screen's resolution, so it stays sharp; fontSize is the designed rasterization size, kept for the
// game's own rules about languages (it does not change what is drawn). The fill runs from topColor at the top of each
// line to color at the bottom; an optional outline keeps light text readable on strong colours.

#include <memory>
#include <string>

#include "platform/Backend.h"
#include "platform/Font.h"
#include "platform/Renderer.h"

namespace rt {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class TextMesh : public Renderer {
  public:
    TextMesh();
    ~TextMesh() override;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    std::shared_ptr<const Font> font;  // null: the default font
    int fontSize = 48;
    float characterSize = 0.8f;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    float lineSpacing = 1.f;
    Color color = Color::Hex("#2b2d42");
    Color topColor = Color::Hex("#2b2d42");
    Color outlineColor = Color::Hex("#2b2d42");
    float outlineWidth = 0;  // world units; 0 = none
    float alpha = 1.f;       // opacity applied when drawn (fades need no new layout)
    // When above 0, text wider than this (world units at scale 1) is drawn smaller until it fits: a
    // translation longer than the designed text never runs into its neighbours.
    float maxWidth = 0;

    // Sets both fill colours.
    void SetColor(Color c) { color = topColor = c; }
    // Marks the label to be laid out again at the next draw (after changing font, size or colours).
    void Rebuild() { dirty_ = true; }
    // Whether the last layout found characters the font has no glyph for.
    bool missingGlyphs() const { return missingGlyphs_; }
    // World size of the laid-out text at scale 1 (lays it out now if needed).
    Vec2 worldSize();

    Bounds bounds() const override;
    void Collect(std::vector<RenderItem>& out, const Bounds& view) override;
    void Detached() override;

  private:
    void Layout();
    Vec2 AnchorOffset(Vec2 size) const;
    std::string text_;
    bool dirty_ = true;
    bool missingGlyphs_ = false;
    uint32_t texture_ = 0;
    int texW_ = 0, texH_ = 0;
    Vec2 size_{};  // world units at scale 1
    // What the current raster was made from, to raster again only when something changed.
    struct Recipe {
        std::string text, family;
        bool bold = false;
        int pixels = 0;
        Color top, bottom, outline;
        float outlineWidth = 0, spacing = 0, maxWidth = 0;
        TextAlignment alignment = TextAlignment::Center;
        bool operator==(const Recipe&) const = default;
    };
    Recipe built_;
};

}  // namespace rt
