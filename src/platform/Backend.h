#pragma once
// The contract a backend meets. The runtime (everything in src/platform outside backend/) talks to
// the machine only through the interfaces below and the few free functions named here; a backend is
// a library target of its own that implements them and alone links the libraries it uses. The game
// and the runtime compile without any backend; the program picks one when it is linked.
//
// A backend provides:
// - CreatePlatform (below): the drawing surface (RenderDevice), picture codecs (ImageCodec), text
//   (TextRasterizer), sound (AudioDevice), window, input and the system (SystemPort), and the opener
//   of the saved-data store (Platform::openStore);
// - OpenStore and CreateMemoryStore (Store.h), Sha1 and Base64Encode (Crypto.h), ParseXml (Xml.h).
// src/platform/backend/ holds the one backend there is today (SDL2 with SDL2_image, SDL2_ttf,
// SDL2_mixer and fontconfig; SQLite; libcrypto; pugixml); NullBackend.h gives do-nothing devices.
//
// Rules for every implementation:
// - An operation the backend cannot do logs one plain line the first time and returns a harmless
//   default (an empty image, texture 0, voice 0, false). It never throws and never aborts.
// - Screen coordinates handed to RenderDevice are pixels with the origin at the TOP-left corner
//   (as in a screenshot). Input events carry pixels with the origin at the BOTTOM-left corner
//   (as the game's screen points). The backend converts window/pointer coordinates accordingly.
// - Everything is called from the frame loop's thread. An audio backend may mix on its own thread
//   but must copy or keep alive (ClipRef) what it plays.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/Image.h"
#include "platform/InputEvent.h"
#include "platform/Math.h"
#include "platform/Store.h"

namespace rt {

// ---------------------------------------------------------------- drawing

struct DeviceVertex {
    float x = 0, y = 0;  // pixels, top-left origin
    float u = 0, v = 0;  // 0..1, v from the top of the texture
    Color color;         // multiplies the texel
};

class RenderDevice {
  public:
    virtual ~RenderDevice() = default;
    // Size of the drawing surface in pixels (the window's drawable size, or the headless surface).
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Uploads a picture; returns 0 on failure. Textures are drawn with alpha blending and linear filtering.
    virtual uint32_t CreateTexture(const Image& image) = 0;
    virtual void DestroyTexture(uint32_t texture) = 0;
    virtual void BeginFrame(Color clear) = 0;
    // The fast path: a rectangle of a texture copied to a screen rectangle turned by angleDegrees
    // (clockwise on screen) about its centre, optionally mirrored, tinted (colour and opacity).
    virtual void DrawCopy(uint32_t texture, const Rect& sourcePixels, const Rect& destPixels, float angleDegrees,
                          bool flipX, bool flipY, Color tint) = 0;
    // The general path for shapes that are no longer rectangles on screen (a sheared, turned card).
    virtual void DrawTriangles(uint32_t texture, const DeviceVertex* vertices, int vertexCount, const int* indices,
                               int indexCount) = 0;
    virtual void FillRect(const Rect& destPixels, Color color) = 0;
    // The frame drawn so far.
    virtual Image ReadPixels() = 0;
    // Shows the frame (a window backend presents it; headless does nothing).
    virtual void EndFrame() = 0;

    // Mending a frame instead of drawing it again (the engine's FrameRecorder does it for every device):
    // Whether what was drawn stays in the frame after it is shown (a software surface), so that the next
    // frame needs only its changed rectangles drawn again. A device that answers false is drawn whole.
    virtual bool keepsFrame() const { return false; }
    // Draws only inside this rectangle of pixels until called with nullptr.
    virtual void SetClip(const Rect* pixels) { (void)pixels; }
    // Fills a rectangle with a colour, replacing what is there (the clear of a part of the frame).
    virtual void ClearRect(const Rect& pixels, Color color) { FillRect(pixels, color); }
    // Ends the frame as EndFrame does, when only these rectangles changed since the frame last shown:
    // a device that can shows just them.
    virtual void EndFrameChanged(const std::vector<Rect>& changed) {
        (void)changed;
        EndFrame();
    }
    // Whether the screen lost what it showed since the last call (a window uncovered or resized): the
    // next frame is then drawn and shown whole.
    virtual bool TakeLostFrame() { return false; }
};

class ImageCodec {
  public:
    virtual ~ImageCodec() = default;
    // Rasterizes an SVG document to exactly width x height pixels (the viewBox stretched to fit).
    virtual std::optional<Image> RasterizeSvg(std::string_view svgText, int width, int height) = 0;
    // Whether RasterizeSvg can draw this document now. A browser reads its pictures in the background
    // and answers false until it has read this one: the runtime then draws nothing for the picture and
    // asks again at its next draw. A codec that reads a document at once is always ready.
    virtual bool Ready(std::string_view svgText) {
        (void)svgText;
        return true;
    }
    virtual std::optional<Image> DecodePng(std::string_view bytes) = 0;
    virtual bool SavePng(const Image& image, const std::string& path) = 0;
};

enum class TextAlignment { Left, Center, Right };

struct TextImage {
    Image image;                 // white glyphs, coverage in alpha; lines laid out with the alignment
    bool missingGlyphs = false;  // some character had no glyph in the font
    float ascent = 0;            // pixels from the top of a line to its baseline
    float lineHeight = 0;        // pixels from one line's top to the next
};

class TextRasterizer {
  public:
    virtual ~TextRasterizer() = default;
    // Renders UTF-8 text ('\n' separates lines) with the font family found by name (fontconfig),
    // at pixelSize pixels per em. An empty text gives an empty image.
    virtual TextImage Render(const std::string& family, bool bold, int pixelSize, std::string_view utf8,
                             TextAlignment alignment, float lineSpacing) = 0;
};

// ---------------------------------------------------------------- sound

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    // Starts playing a clip from startSeconds; gain may exceed 1 (louder than the clip, kept free of
    // harsh clipping by the backend). Returns a voice id, 0 when nothing plays.
    virtual uint32_t Play(const ClipRef& clip, float gain, bool loop, float startSeconds) = 0;
    virtual void SetGain(uint32_t voice, float gain) = 0;
    virtual void Pause(uint32_t voice) = 0;
    virtual void Resume(uint32_t voice) = 0;
    virtual void Stop(uint32_t voice) = 0;
    // Silences (true) or restores (false) everything, as when the window is minimised.
    virtual void SetMuted(bool muted) = 0;
};

// ---------------------------------------------------------------- window, input and the system

class SystemPort {
  public:
    virtual ~SystemPort() = default;
    // Appends the events that arrived since the last call, in order.
    virtual void PollEvents(std::vector<InputEvent>& out) = 0;
    // Language tags in order of preference ("es-ES", "zh-Hant-TW", "en").
    virtual std::vector<std::string> PreferredLocales() = 0;
    virtual void KeepScreenOn(bool on) = 0;
    // Opens an address in the user's browser or store app; false when it could not.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual void SetFullscreen(bool on) = 0;
    // Asks the window for a new size in screen points (a Resized event follows); headless ignores it.
    virtual void SetWindowSize(int width, int height) {
        (void)width;
        (void)height;
    }
    // The window's size in screen points; false headless.
    virtual bool WindowSize(int& width, int& height) const {
        (void)width;
        (void)height;
        return false;
    }
    virtual bool fullscreen() const = 0;
    virtual bool hasWindow() const = 0;
    // Brings the window in front of the others, restored when it was minimized (another start of the
    // program asked for it); headless, nothing.
    virtual void BringToFront() {}
    // Seconds since some fixed point, for pacing real-time play; never used by game code.
    virtual double Seconds() = 0;
    // Refreshes per second of the display the window is on; 0 headless (nothing to keep pace with).
    virtual double RefreshRate() { return 0; }
    // Sleeps the frame loop's thread (between paced frames).
    virtual void Sleep(double seconds) { (void)seconds; }
    // Runs the program's frames, one call of `frame` each, until it returns false. Here that is a plain
    // loop that returns after the last frame. A browser's page must get control back after every
    // frame: its backend keeps `frame` and calls it from the page's frame callback, returning at once,
    // so `frame` must own everything it uses.
    virtual void RunFrames(std::function<bool()> frame) {
        while (frame()) {
        }
    }
};

struct Platform {
    std::unique_ptr<RenderDevice> render;
    std::unique_ptr<ImageCodec> images;
    std::unique_ptr<TextRasterizer> text;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<SystemPort> system;
    // Opens the saved-data store of a data directory (see OpenStore in Store.h); never null.
    std::function<std::unique_ptr<Store>(const std::string& dataDirectory, const LogSink& log,
                                         const std::string& commitTrace)>
        openStore;
};

// How a window is drawn: through the graphics device, or by the backend's own software renderer.
// Automatic takes the software renderer on a machine without a graphics device.
enum class WindowRenderer { Automatic, Accelerated, Software };

struct PlatformOptions {
    bool headless = true;  // draw into a memory surface; no window, no sound card
    int width = 1280;      // headless surface, or the window's first size in screen points
    int height = 720;
    bool fullscreen = false;
    std::string title;  // the window's title
    WindowRenderer renderer = WindowRenderer::Automatic;
};

// Implemented by the chosen backend. When a window cannot be opened it logs why and returns nullptr;
// the caller may then fall back to headless.
std::unique_ptr<Platform> CreatePlatform(const PlatformOptions& options);

}  // namespace rt
