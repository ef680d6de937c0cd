#include "platform/backend/sdl/SdlImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/backend/BackendLog.h"
#include "platform/backend/sdl/SdlHandles.h"

namespace rt {
namespace {

// Any surface as straight-alpha RGBA rows from the top.
std::optional<Image> ToImage(SDL_Surface* loaded) {
    if (!loaded) return std::nullopt;
    SdlSurfacePtr owned(loaded);
    SdlSurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;
    Image image(rgba->w, rgba->h);
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    SDL_LockSurface(rgba.get());
    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.pixel(0, y), pixels + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch), row);
    SDL_UnlockSurface(rgba.get());
    return image;
}

// The document with its root element told to fill exactly width x height: SDL_image keeps a
// picture's aspect ratio, but a sprite's art is drawn for the box it is given. nanosvg reads
// attributes in order, so these, added last, win over the file's own. nullopt when the root has
// no viewBox and no plain width and height to make one from (the picture is then stretched after
// rasterizing).
std::optional<std::string> StretchedToFit(std::string_view svg, int width, int height) {
    size_t start = svg.find("<svg");
    while (start != std::string_view::npos && start + 4 < svg.size() &&
           std::strchr(" \t\r\n>/", svg[start + 4]) == nullptr)
        start = svg.find("<svg", start + 4);
    if (start == std::string_view::npos) return std::nullopt;
    size_t end = start + 4;
    for (char quote = 0; end < svg.size(); ++end) {
        const char c = svg[end];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            break;
        }
    }
    if (end >= svg.size()) return std::nullopt;
    const std::string_view tag = svg.substr(start, end - start);
    std::string extra = " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
                        "\" preserveAspectRatio=\"none\"";
    if (tag.find("viewBox") == std::string_view::npos) {
        auto number = [&tag](std::string_view name) {
            const size_t at = tag.find(name);
            if (at == std::string_view::npos) return 0.0;
            const std::string value(tag.substr(at + name.size(), 32));
            char* rest = nullptr;
            const double v = std::strtod(value.c_str(), &rest);
            return rest && (*rest == '"' || *rest == '\'' || std::strncmp(rest, "px", 2) == 0) ? v : 0.0;
        };
        const double w = number(" width=\""), h = number(" height=\"");
        if (w <= 0 || h <= 0) return std::nullopt;
        extra += " viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) + "\"";
    }
    const size_t insertAt = end > 0 && svg[end - 1] == '/' ? end - 1 : end;
    std::string out(svg.substr(0, insertAt));
    out += extra;
    out += svg.substr(insertAt);
    return out;
}

// Scaled (smoothly) to exactly width x height, when it is not that size already.
SDL_Surface* ToSize(SDL_Surface* surface, int width, int height) {
    if (!surface || (surface->w == width && surface->h == height)) return surface;
    SdlSurfacePtr source(surface);
    SdlSurfacePtr rgba(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0));
    SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!rgba || !sized) return sized;
    SDL_SetSurfaceBlendMode(rgba.get(), SDL_BLENDMODE_NONE);
    SDL_SoftStretchLinear(rgba.get(), nullptr, sized, nullptr);
    return sized;
}

SDL_RWops* ReadFrom(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

std::optional<Image> SdlImageCodec::RasterizeSvg(std::string_view svgText, int width, int height) {
    if (svgText.empty() || width <= 0 || height <= 0) return std::nullopt;
    // Text with no svg element is not a picture; SDL_image would fail on it too, losing a little memory.
    if (svgText.find("<svg") == std::string_view::npos) {
        BackendLog::Line("Cannot draw an SVG picture: the text holds no <svg> element");
        return std::nullopt;
    }
    const std::optional<std::string> stretched = StretchedToFit(svgText, width, height);
    SDL_RWops* source = ReadFrom(stretched ? std::string_view(*stretched) : svgText);
    if (!source) return std::nullopt;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
    SDL_RWclose(source);
    std::optional<Image> image = ToImage(ToSize(surface, width, height));
    if (!image) BackendLog::Line(std::string("Cannot draw an SVG picture: ") + SDL_GetError());
    return image;
}

std::optional<Image> SdlImageCodec::DecodePng(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    SDL_RWops* source = ReadFrom(bytes);
    if (!source) return std::nullopt;
    std::optional<Image> image = ToImage(IMG_LoadTyped_RW(source, 1, "PNG"));
    if (!image) BackendLog::Line(std::string("Cannot read a PNG picture: ") + SDL_GetError());
    return image;
}

bool SdlImageCodec::SavePng(const Image& image, const std::string& path) {
    if (image.empty()) return false;
    // SDL only reads the pixels through this surface; the const_cast does not lead to a write.
    SdlSurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                             image.height, 32, image.width * 4,
                                                             SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        BackendLog::Line("Cannot save " + path + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace rt
