/*
 * Passes requests to the page and turns its answers into the runtime's types. Input is pulled:
 * PollEvents empties the page's queue when the runtime asks. Frames go the other way: RunFrames
 * stores the frame function and gives the page Tick with a pointer to this port, and the page
 * calls Tick until it returns 0.
 */
#include "platform/backend/web/WebSystemPort.h"

#include <cstdlib>
#include <string_view>

#include "platform/backend/web/WebBrowser.h"

namespace rt {
namespace {

// The page's event codes (web_backend.js).
constexpr int kFingerDown = 0, kFingerMove = 1, kFingerUp = 2, kMouseDown = 3, kMouseMove = 4, kMouseUp = 5, kBack = 6,
              kFocusLost = 7, kFocusGained = 8, kResized = 9;

// A malloc'd text from the page, freed once read.
std::string Take(char* text) {
    // No text from the page reads as an empty one, so callers need no null check.
    if (!text) return {};
    std::string out(text);
    std::free(text);
    return out;
}

}  // namespace

void WebSystemPort::PollEvents(std::vector<InputEvent>& out) {
    using Type = InputEvent::Type;
    constexpr int kBatch = 64;
    // Each event is four floats: code, finger, x and y. The page counts events, not floats, so 64
    // of them need 256.
    float events[kBatch * 4];
    for (;;) {
        const int n = tw_poll_events(events, kBatch);
        for (int i = 0; i < n; ++i) {
            const float* e = events + i * 4;
            const Vec2 at{e[2], e[3]};
            const int finger = static_cast<int>(e[1]);
            switch (static_cast<int>(e[0])) {
                case kFingerDown:
                    out.push_back({Type::FingerDown, finger, at});
                    break;
                case kFingerMove:
                    out.push_back({Type::FingerMove, finger, at});
                    break;
                case kFingerUp:
                    out.push_back({Type::FingerUp, finger, at});
                    break;
                case kMouseDown:
                    out.push_back({Type::MouseDown, 0, at});
                    break;
                case kMouseMove:
                    out.push_back({Type::MouseMove, 0, at});
                    break;
                case kMouseUp:
                    out.push_back({Type::MouseUp, 0, at});
                    break;
                case kBack:
                    out.push_back({Type::Back, 0, {}});
                    break;
                case kFocusLost:
                    out.push_back({Type::FocusLost, 0, {}});
                    break;
                case kFocusGained:
                    out.push_back({Type::FocusGained, 0, {}});
                    break;
                case kResized:
                    out.push_back({Type::Resized, 0, at});
                    break;
                default:
                    break;
            }
        }
        // A full batch may mean that more are waiting, so only a short one ends the loop. 130
        // events take three calls (64, 64, 2); exactly 128 also take three, the last one giving 0.
        // Events are added after what out already holds.
        if (n < kBatch) return;
    }
}

std::vector<std::string> WebSystemPort::PreferredLocales() {
    std::vector<std::string> tags;
    // The text is kept in a local because rest and tag only point into it.
    const std::string list = Take(tw_locales());
    std::string_view rest(list);
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        const std::string_view tag = rest.substr(0, comma);
        // Empty parts are skipped and the order is kept: "en-GB,,fr" gives en-GB, then fr.
        if (!tag.empty()) tags.emplace_back(tag);
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    }
    return tags;
}

void WebSystemPort::KeepScreenOn(bool on) {
    tw_keep_screen_on(on);
}

bool WebSystemPort::OpenUrl(const std::string& url) {
    if (tw_open_url(url.c_str())) return true;
    BackendLog::Line("The browser did not open " + url);
    return false;
}

void WebSystemPort::SetFullscreen(bool on) {
    tw_set_fullscreen(on);
}

bool WebSystemPort::fullscreen() const {
    return tw_fullscreen() != 0;
}

double WebSystemPort::Seconds() {
    return tw_seconds();
}

void WebSystemPort::RunFrames(std::function<bool()> frame) {
    // Stored before the page is given Tick, which reads it. The page holds a plain pointer to this
    // port, so the port must stay alive and in place as long as frames run.
    frame_ = std::move(frame);
    tw_run_frames(&WebSystemPort::Tick, this);
}

int WebSystemPort::Tick(void* port) {
    auto& self = *static_cast<WebSystemPort*>(port);
    // 1 asks for another frame. An empty frame function ends the run just as one returning false
    // does.
    if (self.frame_ && self.frame_()) return 1;
    // The run is over (the back key on the main screen): the frame function and the game stay as they
    // are, since this port belongs to them; the page takes it from here.
    tw_game_ended();
    return 0;
}

}  // namespace rt
