/*
 * Hands SVG text to the page and takes RGBA pixels back in an Image. Ready tells whether the page
 * can draw a picture yet, and RasterizeSvg gives nothing until it can.
 */
#include "platform/backend/web/WebImageCodec.h"

#include "platform/backend/web/WebBrowser.h"

namespace rt {

std::optional<Image> WebImageCodec::RasterizeSvg(std::string_view svgText, int width, int height) {
    if (width <= 0 || height <= 0 || svgText.empty()) return std::nullopt;
    Image image(width, height);
    // The page writes straight into the image's buffer, so it is allocated at full size first and
    // dropped on failure.
    if (!tw_svg_raster(svgText.data(), static_cast<int>(svgText.size()), width, height, image.rgba.data())) {
        log_.Once("A picture the page has not read cannot be drawn");
        return std::nullopt;
    }
    return image;
}

bool WebImageCodec::Ready(std::string_view svgText) {
    return tw_svg_ready(svgText.data(), static_cast<int>(svgText.size())) != 0;
}

std::optional<Image> WebImageCodec::DecodePng(std::string_view) {
    log_.Once("PNG pictures are not read in the browser");
    return std::nullopt;
}

bool WebImageCodec::SavePng(const Image&, const std::string&) {
    log_.Once("Screenshots are not saved in the browser");
    return false;
}

}  // namespace rt
