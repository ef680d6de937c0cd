#include "platform/backend/sdl/SdlTextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace rt {
namespace {

constexpr uint32_t kInvalid = 0xFFFFFFFF;

// The next code point of UTF-8 text, advancing i; kInvalid for a malformed sequence (one byte skipped).
uint32_t NextCodePoint(std::string_view text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    const uint8_t lead = byte(i);
    int extra = 0;
    uint32_t cp = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07;
    } else {
        ++i;
        return kInvalid;
    }
    if (i + static_cast<size_t>(extra) >= text.size()) {  // cut short by the end of the text
        ++i;
        return kInvalid;
    }
    for (int k = 1; k <= extra; ++k) {
        const uint8_t next = byte(i + static_cast<size_t>(k));
        if ((next & 0xC0) != 0x80) {
            ++i;
            return kInvalid;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    static constexpr uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    i += static_cast<size_t>(extra) + 1;
    if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kInvalid;
    return cp;
}

bool HasAllGlyphs(TTF_Font* font, std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const uint32_t cp = NextCodePoint(text, i);
        if (cp == kInvalid) return false;
        if (cp < 0x20 || cp == 0x7F) continue;  // control characters draw nothing in any font
        if (!TTF_GlyphIsProvided32(font, cp)) return false;
    }
    return true;
}

bool FamilyMatches(FcPattern* match, const std::string& family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0) return true;
    return false;
}

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

}  // namespace

SdlTextRasterizer::SdlTextRasterizer() : ready_(TTF_Init() == 0), config_(FcInitLoadConfigAndFonts()) {
    if (!ready_) BackendLog::Line(std::string("Text cannot be drawn: ") + TTF_GetError());
    if (!config_) BackendLog::Line("Text cannot be drawn: fontconfig found no configuration");
}

SdlTextRasterizer::~SdlTextRasterizer() {
    fonts_.clear();  // every font closes before FreeType goes
    if (ready_) TTF_Quit();
}

const SdlTextRasterizer::Face* SdlTextRasterizer::FindFace(const std::string& family, bool bold) {
    const auto key = std::make_pair(family, bold);
    if (auto found = faces_.find(key); found != faces_.end())
        return found->second.file.empty() ? nullptr : &found->second;
    Face& face = faces_[key];  // remembered even when not found, so the search runs once
    if (!config_) return nullptr;
    PatternPtr pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config_.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(config_.get(), pattern.get(), &result));
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        BackendLog::Line("No font file for '" + family + "'");
        return nullptr;
    }
    face.file = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &face.index);
    // A family without a bold face matches a regular one, which fontconfig marks for emboldening
    // (and, depending on its configuration, may report at bold weight all the same).
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight);
    FcBool embolden = FcFalse;
    FcPatternGetBool(match.get(), FC_EMBOLDEN, 0, &embolden);
    face.emboldened = bold && (weight < FC_WEIGHT_DEMIBOLD || embolden == FcTrue);
    if (!FamilyMatches(match.get(), family))
        BackendLog::Line("Font family '" + family + "' is not installed; using " + face.file);
    return &face;
}

TTF_Font* SdlTextRasterizer::OpenFont(const Face& face, int pixelSize) {
    auto key = std::make_tuple(face.file, face.index, pixelSize, face.emboldened);
    if (auto found = fonts_.find(key); found != fonts_.end()) return found->second.get();
    // At SDL_ttf's 72 dpi a point is a pixel, so the size asked for is pixels per em.
    TtfFontPtr font(TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index));
    if (!font) {
        log_.Once("Cannot open " + face.file + ": " + TTF_GetError());
        return nullptr;
    }
    if (face.emboldened) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
    TTF_Font* raw = font.get();
    // Every open size keeps its own face and glyph cache (tens of kilobytes each); labels come in many
    // sizes, so only the most recent few stay open.
    if (fonts_.size() >= kOpenFonts) fonts_.erase(fonts_.begin());
    fonts_.emplace(std::move(key), std::move(font));
    return raw;
}

TextImage SdlTextRasterizer::Render(const std::string& family, bool bold, int pixelSize, std::string_view utf8,
                                    TextAlignment alignment, float lineSpacing) {
    TextImage out;
    if (!ready_ || pixelSize <= 0) return out;
    const Face* face = FindFace(family, bold);
    if (!face) return out;
    TTF_Font* font = OpenFont(*face, pixelSize);
    if (!font) return out;
    out.ascent = static_cast<float>(TTF_FontAscent(font));
    out.lineHeight = static_cast<float>(TTF_FontLineSkip(font)) * lineSpacing;
    if (utf8.empty()) return out;
    out.missingGlyphs = !HasAllGlyphs(font, utf8);

    // Each line drawn on its own; an empty line is only a gap.
    std::vector<SdlSurfacePtr> lines;
    int widest = 0;
    for (size_t start = 0;;) {
        const size_t end = utf8.find('\n', start);
        std::string line(utf8.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        SdlSurfacePtr surface;
        if (!line.empty()) {
            surface.reset(TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255}));
            if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
            if (surface) widest = std::max(widest, surface->w);
        }
        lines.push_back(std::move(surface));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    const float step = out.lineHeight;
    const int height = static_cast<int>(std::ceil(step * static_cast<float>(lines.size() - 1))) + TTF_FontHeight(font);
    if (widest == 0 || height <= 0) return out;

    // White everywhere, so that filtering at a glyph's edge blends towards white and never darkens it.
    out.image = Image(widest, height);
    for (size_t i = 0; i < out.image.rgba.size(); i += 4)
        out.image.rgba[i] = out.image.rgba[i + 1] = out.image.rgba[i + 2] = 255;
    for (size_t n = 0; n < lines.size(); ++n) {
        SDL_Surface* line = lines[n].get();
        if (!line) continue;
        const int top = static_cast<int>(std::lround(step * static_cast<float>(n)));
        int left = 0;
        if (alignment == TextAlignment::Center) left = (widest - line->w) / 2;
        if (alignment == TextAlignment::Right) left = widest - line->w;
        SDL_LockSurface(line);
        const auto* pixels = static_cast<const uint8_t*>(line->pixels);
        for (int y = 0; y < line->h; ++y) {
            const int ty = top + y;
            if (ty < 0 || ty >= height) continue;
            const uint8_t* row = pixels + static_cast<size_t>(y) * static_cast<size_t>(line->pitch);
            for (int x = 0; x < line->w; ++x) {
                uint8_t& alpha = out.image.pixel(left + x, ty)[3];
                alpha = std::max(alpha, row[x * 4 + 3]);  // lines set closer than their height overlap
            }
        }
        SDL_UnlockSurface(line);
    }
    return out;
}

}  // namespace rt
