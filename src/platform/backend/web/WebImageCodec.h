#pragma once
// Pictures through the browser: an SVG document is drawn by the browser itself at exactly the size
// asked, from the picture the page decoded before the game started (a browser decodes pictures only
// asynchronously, and the game asks for a raster in the middle of a frame).
//
// Cannot do: raster an SVG text the page did not decode beforehand (every file in assets/art is), read
// or write PNG files (the game draws only SVG; screenshots are the test's, taken by the browser).

#include "platform/Backend.h"
#include "platform/backend/BackendLog.h"

namespace rt {

class WebImageCodec : public ImageCodec {
  public:
    std::optional<Image> RasterizeSvg(std::string_view svgText, int width, int height) override;
    std::optional<Image> DecodePng(std::string_view bytes) override;
    bool SavePng(const Image& image, const std::string& path) override;

  private:
    BackendLog log_;
};

}  // namespace rt
