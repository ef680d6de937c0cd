#pragma once
// Pictures through the browser: an SVG document is drawn by the browser itself at exactly the size
// asked, from the picture the page has read. A browser reads pictures only in the background (some 7 ms
// each, too long to wait for them all before the first frame): the page reads every file of assets/art
// from the start, and a picture the game asks for first is read next. Until then it is not Ready, and
// the runtime draws nothing for it.
//
// Cannot do: raster an SVG text that is not a file of assets/art, read or write PNG files (the game
// draws only SVG; screenshots are the test's, taken by the browser).

#include "platform/Backend.h"
#include "platform/backend/BackendLog.h"

namespace rt {

class WebImageCodec : public ImageCodec {
  public:
    std::optional<Image> RasterizeSvg(std::string_view svgText, int width, int height) override;
    bool Ready(std::string_view svgText) override;
    std::optional<Image> DecodePng(std::string_view bytes) override;
    bool SavePng(const Image& image, const std::string& path) override;

  private:
    BackendLog log_;
};

}  // namespace rt
