#pragma once
// The page's events and the few services a browser gives: pointer and touch input with every finger
// (each pointer its own finger; a mouse is the mouse), the back gesture, back button and Escape as the
// back key, the page hidden or the window unfocused as focus lost, the canvas resized. Frames are run
// from the page's display callback (requestAnimationFrame), one a refresh, returning to the page
// between frames.
//
// Cannot do: quit (a page cannot close itself: the page is told and goes back in the history), or a
// screenshot key (the browser has its own).

#include <functional>
#include <vector>

#include "platform/Backend.h"
#include "platform/backend/BackendLog.h"

namespace rt {

class WebSystemPort : public SystemPort {
  public:
    void PollEvents(std::vector<InputEvent>& out) override;
    std::vector<std::string> PreferredLocales() override;
    void KeepScreenOn(bool on) override;
    bool OpenUrl(const std::string& url) override;
    void SetFullscreen(bool on) override;
    bool fullscreen() const override;
    bool hasWindow() const override { return true; }
    double Seconds() override;
    // The page's frame callback keeps the display's pace; the loop never sleeps.
    double RefreshRate() override { return 60; }
    void RunFrames(std::function<bool()> frame) override;

  private:
    static int Tick(void* port);

    std::function<bool()> frame_;
    BackendLog log_;
};

}  // namespace rt
