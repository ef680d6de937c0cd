#pragma once
// Text through SDL2_ttf (FreeType), with fonts found by family name through fontconfig. Renders
// each line anti-aliased in white and lays the lines out into one picture.
//
// Cannot do: shaping of complex scripts (Arabic joining, Indic clusters) or right-to-left text;
// the game's languages (Latin, Cyrillic, Chinese, Korean) need neither. No fallback to a second
// font: a character the family lacks is reported through missingGlyphs.

#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "platform/Backend.h"
#include "platform/backend/BackendLog.h"
#include "platform/backend/sdl/SdlHandles.h"

namespace rt {

class SdlTextRasterizer : public TextRasterizer {
  public:
    SdlTextRasterizer();
    ~SdlTextRasterizer() override;
    SdlTextRasterizer(const SdlTextRasterizer&) = delete;
    SdlTextRasterizer& operator=(const SdlTextRasterizer&) = delete;

    TextImage Render(const std::string& family, bool bold, int pixelSize, std::string_view utf8,
                     TextAlignment alignment, float lineSpacing) override;

  private:
    struct Face {
        std::string file;
        int index = 0;
        bool emboldened = false;  // bold asked for, but the family has no bold face: SDL_ttf thickens it
    };
    struct ConfigDeleter {
        void operator()(FcConfig* config) const { FcConfigDestroy(config); }
    };

    const Face* FindFace(const std::string& family, bool bold);
    TTF_Font* OpenFont(const Face& face, int pixelSize);

    bool ready_ = false;  // TTF_Init succeeded
    std::unique_ptr<FcConfig, ConfigDeleter> config_;
    std::map<std::pair<std::string, bool>, Face> faces_;  // by (family, bold)
    static constexpr size_t kOpenFonts = 12;
    std::map<std::tuple<std::string, int, int, bool>, TtfFontPtr> fonts_;  // by (file, index, size, emboldened)
    BackendLog log_;
};

}  // namespace rt
