#pragma once
// Window events, input and the few services the operating system gives the game, through SDL.
// Headless (no window) there are no events, the screen saver is left alone and links are not
// opened: a test run must never start a browser.
//
// Cannot do: report more than the primary mouse button, or key presses other than the back,
// full-screen and screenshot keys; the game needs no others.

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/Backend.h"
#include "platform/backend/BackendLog.h"
#include "platform/backend/sdl/FingerIds.h"
#include "platform/backend/sdl/SdlWindow.h"

namespace rt {

class SdlSystemPort : public SystemPort {
  public:
    // window is null for a headless run, whose events (fed through Translate) are placed on a
    // width x height frame.
    explicit SdlSystemPort(std::shared_ptr<SdlWindow> window, int width = 0, int height = 0);

    void PollEvents(std::vector<InputEvent>& out) override;
    std::vector<std::string> PreferredLocales() override;
    void KeepScreenOn(bool on) override;
    bool OpenUrl(const std::string& url) override;
    void SetFullscreen(bool on) override;
    void SetWindowSize(int width, int height) override;
    bool WindowSize(int& width, int& height) const override;
    bool fullscreen() const override;
    bool hasWindow() const override { return window_ != nullptr; }
    void BringToFront() override;
    double Seconds() override;
    double RefreshRate() override;
    void Sleep(double seconds) override;

    // One SDL event as the game's input events (none, one, or two); public so that tests can feed
    // events without a display.
    void Translate(const SDL_Event& event, std::vector<InputEvent>& out);

  private:
    Vec2 MousePixels(int x, int y) const;
    void Focus(bool focused, std::vector<InputEvent>& out);
    void PixelSize(int& width, int& height) const;

    std::shared_ptr<SdlWindow> window_;
    int headlessWidth_, headlessHeight_;
    FingerIds fingers_;
    bool focused_ = true;
    bool quitSent_ = false;
    int lastWidth_ = 0, lastHeight_ = 0;
    Uint64 start_;
    BackendLog log_;
};

}  // namespace rt
