#include "platform/backend/sdl/SdlWindow.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/backend/BackendLog.h"

namespace rt {
namespace {

// Whether SDL was told which video driver to use (then whatever it opens is what was asked for).
bool DriverChosen() {
    const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (hint && *hint) || std::getenv("SDL_VIDEODRIVER");
}

// SDL's stand-ins for a display: they "open" windows that nobody can see or touch.
bool IsInvisibleDriver(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

bool DrawsInSoftware(WindowRenderer renderer) {
    if (renderer != WindowRenderer::Automatic) return renderer == WindowRenderer::Software;
#if defined(__linux__)
    std::error_code error;
    return !std::filesystem::exists("/dev/dri", error);
#else
    return false;
#endif
}

}  // namespace

std::shared_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height, bool fullscreen,
                                           WindowRenderer renderer) {
    // A touch must reach the game as a touch only, and the mouse as the mouse only: the input layer
    // keeps the two apart and would otherwise see every tap twice. Set before video starts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Without this the window's own surface would still go through OpenGL and load it all.
    const bool software = DrawsInSoftware(renderer);
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
#if defined(__linux__)
    // On Linux a display announces itself in the environment; without one SDL would try each
    // driver in turn (the Wayland library printing its own complaint) and settle on an invisible one.
    if (!DriverChosen() && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        BackendLog::Line("Cannot open a window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
        return nullptr;
    }
#endif
    auto video = std::make_unique<SdlSubsystem>(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!video->ok()) {
        BackendLog::Line(std::string("Cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    if (!DriverChosen() && IsInvisibleDriver(SDL_GetCurrentVideoDriver())) {
        BackendLog::Line(std::string("Cannot open a window: no display (SDL found only its ") +
                         SDL_GetCurrentVideoDriver() + " driver)");
        return nullptr;
    }
    auto window = std::make_shared<SdlWindow>(std::move(video));
    window->software_ = software;
    window->automatic_ = renderer == WindowRenderer::Automatic;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window->window_.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags));
    if (!window->window_) {
        BackendLog::Line(std::string("Cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    return window;
}

void SdlWindow::DrawInSoftware() {
    software_ = true;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A window that OpenGL drew in keeps its library (and Mesa's some 40 MB) loaded while it lives: the
    // window is opened again without it, in its place and at its size.
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, w = 0, h = 0;
    SDL_GetWindowPosition(window_.get(), &x, &y);
    SDL_GetWindowSize(window_.get(), &w, &h);
    const Uint32 flags = SDL_GetWindowFlags(window_.get()) &
                         (SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_FULLSCREEN_DESKTOP);
    const std::string title = SDL_GetWindowTitle(window_.get());
    window_.reset();
    window_.reset(SDL_CreateWindow(title.c_str(), x, y, w, h, flags));
    if (!window_) BackendLog::Line(std::string("Cannot open the window again: ") + SDL_GetError());
}

void SdlWindow::PixelSize(int& width, int& height) const {
    SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
}

}  // namespace rt
