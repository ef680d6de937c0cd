#pragma once
// The game's one window, shared by the render device (which draws into it) and the system port
// (which reads its events and switches it to full screen). Keeps the video subsystem up while
// either of them holds it.

#include <SDL.h>

#include <memory>
#include <string>
#include <utility>

#include "platform/Backend.h"
#include "platform/backend/sdl/SdlHandles.h"
#include "platform/backend/sdl/SdlSubsystem.h"

namespace rt {

class SdlWindow {
  public:
    // nullptr with a logged line when there is no display to open a window on.
    static std::shared_ptr<SdlWindow> Open(const std::string& title, int width, int height, bool fullscreen,
                                           WindowRenderer renderer);

    explicit SdlWindow(std::unique_ptr<SdlSubsystem> video) : video_(std::move(video)) {}

    // Whether the window is drawn by SDL's own software renderer rather than through OpenGL: so when
    // the machine has no graphics device (OpenGL would then be Mesa's CPU rasterizer, which takes some
    // 80 MB of memory for itself while the game's drawing is built for the software path), or when
    // the program asks for it; WindowRenderer::Accelerated forces OpenGL.
    bool drawsInSoftware() const { return software_; }
    // Whether the program left the choice to the machine (WindowRenderer::Automatic).
    bool mayChooseRenderer() const { return automatic_; }
    // Turns to the software renderer after OpenGL turned out to be drawn by the CPU; called before the
    // window's surface is first asked for.
    void DrawInSoftware();

    SDL_Window* get() const { return window_.get(); }
    // The window was uncovered or resized: what it showed must be shown again whole. Told by the system
    // port, which reads the window's events; taken by the render device.
    void MarkExposed() { exposed_ = true; }
    bool TakeExposed() { return std::exchange(exposed_, false); }
    // The drawable size in pixels (larger than the size in screen points on a high-DPI display).
    void PixelSize(int& width, int& height) const;

  private:
    std::unique_ptr<SdlSubsystem> video_;  // first: outlives the window
    SdlWindowPtr window_;
    bool software_ = false;
    bool automatic_ = true;
    bool exposed_ = false;
};

}  // namespace rt
