#pragma once
// Do-nothing versions of every backend interface: a render device that only keeps its size, codecs
// and a rasterizer that return empty pictures, a silent audio device and a system with no events.
// Used for logic-only benchmarks, for the web-toolchain build check, and by real backends for the
// parts a machine cannot offer (no sound card). Includes no library header.

#include <memory>

#include "platform/Backend.h"

namespace rt {

class NullRenderDevice : public RenderDevice {
  public:
    NullRenderDevice(int width, int height) : width_(width), height_(height) {}
    int width() const override { return width_; }
    int height() const override { return height_; }
    uint32_t CreateTexture(const Image&) override { return 0; }
    void DestroyTexture(uint32_t) override {}
    void BeginFrame(Color) override {}
    void DrawCopy(uint32_t, const Rect&, const Rect&, float, bool, bool, Color) override {}
    void DrawTriangles(uint32_t, const DeviceVertex*, int, const int*, int) override {}
    void FillRect(const Rect&, Color) override {}
    // A blank (transparent black) frame of the device's size, so screenshots still have a shape.
    Image ReadPixels() override { return Image(width_, height_); }
    void EndFrame() override {}

  private:
    int width_;
    int height_;
};

class NullImageCodec : public ImageCodec {
  public:
    std::optional<Image> RasterizeSvg(std::string_view, int, int) override { return std::nullopt; }
    std::optional<Image> DecodePng(std::string_view) override { return std::nullopt; }
    bool SavePng(const Image&, const std::string&) override { return false; }
};

class NullTextRasterizer : public TextRasterizer {
  public:
    TextImage Render(const std::string&, bool, int, std::string_view, TextAlignment, float) override { return {}; }
};

class NullAudioDevice : public AudioDevice {
  public:
    uint32_t Play(const ClipRef&, float, bool, float) override { return 0; }
    void SetGain(uint32_t, float) override {}
    void Pause(uint32_t) override {}
    void Resume(uint32_t) override {}
    void Stop(uint32_t) override {}
    void SetMuted(bool) override {}
};

class NullSystemPort : public SystemPort {
  public:
    void PollEvents(std::vector<InputEvent>&) override {}
    // From LANGUAGE (a colon-separated list) then LANG, as "es-ES" tags.
    std::vector<std::string> PreferredLocales() override;
    void KeepScreenOn(bool) override {}
    bool OpenUrl(const std::string&) override { return false; }
    void SetFullscreen(bool) override {}
    bool fullscreen() const override { return false; }
    bool hasWindow() const override { return false; }
    double Seconds() override;
};

// Turns a POSIX locale name ("pt_BR.UTF-8", "zh_TW", "C") into a language tag ("pt-BR", "zh-TW");
// empty for "C", "POSIX" and empty names, which name no language.
std::string LocaleNameToTag(std::string_view posixName);

// Language tags from the LANGUAGE and LANG environment variables, in order, without duplicates.
std::vector<std::string> LocalesFromEnvironment();

std::unique_ptr<Platform> CreateNullPlatform(int width, int height);

}  // namespace rt
