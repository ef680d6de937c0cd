#pragma once
// The game's files and made-in-code assets, by name:
// - pictures: assets/art/<name>.svg, rasterized at the screen's pixels per world unit;
// - text resources: resources/<path> with .xml, .txt or .json ("XML/cadenas");
// - fonts and sound clips registered by the game at start-up.
// A missing picture is logged once and drawn as a visible placeholder (magenta and white squares),
// never a crash.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/AudioClip.h"
#include "platform/Font.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"

namespace rt {

class ImageCodec;
class RenderDevice;

class Assets {
  public:
    Assets(std::string root, RenderDevice& device, ImageCodec& codec);
    ~Assets();

    const std::string& root() const { return root_; }

    std::shared_ptr<Texture> GetTexture(const std::string& name);
    // The same picture rastered at a scale of its world size, so a sprite drawn at that scale is a plain
    // copy and as sharp as the screen allows. Shared while in use; gone when no sprite draws it.
    std::shared_ptr<Texture> GetScaledTexture(const std::shared_ptr<Texture>& picture, Vec2 scale);
    // The whole picture as a sprite with its pivot in the centre.
    SpriteRef GetSprite(const std::string& name);
    bool HasPicture(const std::string& name) const;
    // The pixels of a picture at the current resolution, made afresh (for pictures that are cut up or
    // inspected); empty when the picture is missing.
    Image RasterizePicture(const std::string& name);
    // Rasters a picture now rather than at its first draw: a large panel that springs up mid-game costs
    // its raster while the scene opens, not in the frame it appears. It is kept until the next scene load.
    void RasterAhead(const std::string& name);
    // A picture made in memory (its world size given), for generated shapes and test patterns.
    std::shared_ptr<Texture> CreateTexture(const std::string& name, const Image& image, Vec2 worldSize);

    // Frees the device copy of every SVG picture not drawn since the given draw (it rasters again when it
    // is next drawn). The engine calls it at each scene load, so memory holds what the scene on screen
    // shows rather than everything seen since the start.
    void ReleaseNotDrawnSince(long long drawCount);
    long long drawCount() const { return drawCount_; }
    void CountDraw() { ++drawCount_; }

    // Pixels per world unit to rasterize at; changing it rasters every SVG texture again.
    void SetPixelsPerUnit(float ppu);
    float pixelsPerUnit() const { return ppu_; }

    std::optional<std::string> LoadText(std::string_view path) const;

    void RegisterFont(Font font);
    std::shared_ptr<const Font> GetFont(const std::string& name) const;
    std::shared_ptr<const Font> defaultFont() const { return defaultFont_; }

    // Sound clips are made by code; a provider makes a clip the first time its name is asked for.
    void SetClipProvider(std::function<ClipRef(std::string_view)> provider) { clipProvider_ = std::move(provider); }
    ClipRef GetClip(std::string_view name);

    // Every picture file name (without extension) under assets/art, sorted.
    std::vector<std::string> ListPictures() const;

  private:
    friend class Texture;
    void Rasterize(Texture& texture);
    void Schedule(Texture& texture);
    void Upload(Texture& texture, const Image& raster);
    void Release(Texture& texture);
    int RasterWidth(const Texture& texture) const;
    int RasterHeight(const Texture& texture) const;
    std::string root_;
    RenderDevice& device_;
    ImageCodec& codec_;
    float ppu_ = 80.f;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
    std::map<std::string, SpriteRef, std::less<>> sprites_;
    std::map<std::string, std::weak_ptr<Texture>, std::less<>> scaled_;
    std::vector<std::shared_ptr<Texture>> recentScaled_;
    long long drawCount_ = 0;  // the latest copies, kept a while after their last use
    std::map<std::string, std::shared_ptr<const Font>, std::less<>> fonts_;
    std::map<std::string, ClipRef, std::less<>> clips_;
    std::shared_ptr<const Font> defaultFont_;
    std::function<ClipRef(std::string_view)> clipProvider_;
    // Textures outlive the assets only as long as the device does; they check this before freeing.
    std::shared_ptr<const bool> deviceAlive_ = std::make_shared<const bool>(true);
    std::shared_ptr<Texture> NewTexture(const std::string& name);
};

}  // namespace rt
