#include "platform/backend/sdl/SdlSystemPort.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "platform/NullBackend.h"

namespace rt {

SdlSystemPort::SdlSystemPort(std::shared_ptr<SdlWindow> window, int width, int height)
    : window_(std::move(window)), headlessWidth_(width), headlessHeight_(height), start_(SDL_GetPerformanceCounter()) {
    if (window_) PixelSize(lastWidth_, lastHeight_);
}

void SdlSystemPort::PixelSize(int& width, int& height) const {
    width = headlessWidth_;
    height = headlessHeight_;
    if (window_) window_->PixelSize(width, height);
}

void SdlSystemPort::PollEvents(std::vector<InputEvent>& out) {
    if (!window_) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) Translate(event, out);
}

Vec2 SdlSystemPort::MousePixels(int x, int y) const {
    // Mouse events come in window points; on a high-DPI display the drawable has more pixels.
    int pointsW = 0, pointsH = 0, pixelsW = 0, pixelsH = 0;
    if (window_) SDL_GetWindowSize(window_->get(), &pointsW, &pointsH);
    PixelSize(pixelsW, pixelsH);
    const float sx = pointsW > 0 ? static_cast<float>(pixelsW) / static_cast<float>(pointsW) : 1.f;
    const float sy = pointsH > 0 ? static_cast<float>(pixelsH) / static_cast<float>(pointsH) : 1.f;
    // Bottom-left origin; the pixel's centre, so the top row is height - 0.5, not height.
    return {(static_cast<float>(x) + 0.5f) * sx, static_cast<float>(pixelsH) - (static_cast<float>(y) + 0.5f) * sy};
}

void SdlSystemPort::Focus(bool focused, std::vector<InputEvent>& out) {
    // Losing focus and being minimised often come together; the game hears of it once.
    if (focused == focused_) return;
    focused_ = focused;
    out.push_back({focused ? InputEvent::Type::FocusGained : InputEvent::Type::FocusLost, 0, {}});
}

void SdlSystemPort::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
    using Type = InputEvent::Type;
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& t = event.tfinger;
            // A move from a finger whose press we never saw (it went down before the window had
            // focus) still gets an id, so the game sees a consistent finger.
            const FingerIds::Key key{t.touchId, t.fingerId};
            const int id = event.type == SDL_FINGERUP ? fingers_.Find(key) : fingers_.Acquire(key);
            if (id < 0) return;
            int w = 0, h = 0;
            PixelSize(w, h);
            const Vec2 position{t.x * static_cast<float>(w), (1.f - t.y) * static_cast<float>(h)};
            const Type type = event.type == SDL_FINGERDOWN ? Type::FingerDown
                              : event.type == SDL_FINGERUP ? Type::FingerUp
                                                           : Type::FingerMove;
            out.push_back({type, id, position});
            if (event.type == SDL_FINGERUP) fingers_.Release(key);
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // A touch turned into a mouse event (the hint should stop these; some drivers still send them).
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            out.push_back({event.type == SDL_MOUSEBUTTONDOWN ? Type::MouseDown : Type::MouseUp, 0,
                           MousePixels(event.button.x, event.button.y)});
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            out.push_back({Type::MouseMove, 0, MousePixels(event.motion.x, event.motion.y)});
            return;
        case SDL_KEYDOWN:
            if (event.key.repeat) return;
            switch (event.key.keysym.scancode) {
                case SDL_SCANCODE_ESCAPE:
                case SDL_SCANCODE_AC_BACK:
                    out.push_back({Type::Back, 0, {}});
                    return;
                case SDL_SCANCODE_F11:
                    out.push_back({Type::ToggleFullscreen, 0, {}});
                    return;
                case SDL_SCANCODE_F12:
                    out.push_back({Type::Screenshot, 0, {}});
                    return;
                default:
                    return;
            }
        case SDL_QUIT:
            if (!quitSent_) out.push_back({Type::Quit, 0, {}});
            quitSent_ = true;
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            Focus(false, out);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            Focus(true, out);
            return;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    if (!quitSent_) out.push_back({Type::Quit, 0, {}});
                    quitSent_ = true;
                    return;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    Focus(false, out);
                    return;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    Focus(true, out);
                    return;
                case SDL_WINDOWEVENT_EXPOSED:
                    if (window_) window_->MarkExposed();
                    return;
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    if (window_) window_->MarkExposed();
                    int w = 0, h = 0;
                    PixelSize(w, h);
                    if (w == lastWidth_ && h == lastHeight_) return;  // a move between displays of one scale
                    lastWidth_ = w;
                    lastHeight_ = h;
                    out.push_back({Type::Resized, 0, {static_cast<float>(w), static_cast<float>(h)}});
                    return;
                }
                default:
                    return;
            }
        default:
            return;
    }
}

std::vector<std::string> SdlSystemPort::PreferredLocales() {
    std::vector<std::string> tags;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        for (const SDL_Locale* l = locales; l->language; ++l) {
            std::string tag = l->language;
            if (l->country) tag += std::string("-") + l->country;
            if (std::find(tags.begin(), tags.end(), tag) == tags.end()) tags.push_back(std::move(tag));
        }
        SDL_free(locales);
    }
    return tags.empty() ? LocalesFromEnvironment() : tags;
}

void SdlSystemPort::KeepScreenOn(bool on) {
    if (!window_) return;
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

bool SdlSystemPort::OpenUrl(const std::string& url) {
    if (!window_) {
        log_.Once("Links are not opened in a headless run");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        BackendLog::Line("Cannot open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void SdlSystemPort::SetFullscreen(bool on) {
    if (!window_) return;
    if (SDL_SetWindowFullscreen(window_->get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        log_.Once(std::string("Cannot change to or from full screen: ") + SDL_GetError());
}

void SdlSystemPort::BringToFront() {
    if (!window_) return;
    // Only a minimized window is restored: a maximized or full-screen one stays as the child left it.
    if (SDL_GetWindowFlags(window_->get()) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window_->get());
    SDL_RaiseWindow(window_->get());
}

bool SdlSystemPort::WindowSize(int& width, int& height) const {
    if (!window_) return false;
    SDL_GetWindowSize(window_->get(), &width, &height);
    return true;
}

void SdlSystemPort::SetWindowSize(int width, int height) {
    if (!window_) return;
    SDL_SetWindowSize(window_->get(), width, height);
}

bool SdlSystemPort::fullscreen() const {
    return window_ &&
           (SDL_GetWindowFlags(window_->get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

double SdlSystemPort::Seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter() - start_) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

double SdlSystemPort::RefreshRate() {
    if (!window_) return 0;  // headless runs as fast as it can
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_->get());
    // A display that does not say (a virtual one reports 0) is taken as the common 60 Hz.
    return display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate
                                                                                                   : 60.0;
}

void SdlSystemPort::Sleep(double seconds) {
    // Finer than SDL_Delay's whole milliseconds, which would make a 60 Hz frame 16 or 17 ms.
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace rt
