#pragma once
// Pictures through SDL2_image: SVG through its built-in rasterizer (the one the game's art is drawn
// for, so what it shows is what the picture looks like), PNG read and written through libpng.
//
// Cannot do: SVG text, filters, masks and CSS styling beyond what that rasterizer reads; such parts
// of a picture are not drawn.

#include "platform/Backend.h"

namespace rt {

class SdlImageCodec : public ImageCodec {
  public:
    std::optional<Image> RasterizeSvg(std::string_view svgText, int width, int height) override;
    std::optional<Image> DecodePng(std::string_view bytes) override;
    bool SavePng(const Image& image, const std::string& path) override;
};

}  // namespace rt
