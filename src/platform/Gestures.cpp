/*
 * Turns queued gestures into input events, a little per frame. The queuing methods only append;
 * Tick works on the front gesture alone, so gestures never overlap, and its progress lives in the
 * queue entry until its last event removes it. One gesture's release and the next one's press
 * therefore fall in different ticks.
 */
#include "platform/Gestures.h"

#include <algorithm>

#include "platform/Input.h"

namespace rt {

void Gestures::Tap(Vec2 screen, int finger, int holdFrames) {
    queue_.push_back({Gesture::Kind::Tap, false, finger, screen, screen, 0, std::max(1, holdFrames)});
}
void Gestures::Click(Vec2 screen, int holdFrames) {
    queue_.push_back({Gesture::Kind::Tap, true, 0, screen, screen, 0, std::max(1, holdFrames)});
}
void Gestures::Drag(Vec2 from, Vec2 to, float seconds, int finger) {
    queue_.push_back({Gesture::Kind::Drag, false, finger, from, to, std::max(0.f, seconds), 1});
}
void Gestures::MouseDrag(Vec2 from, Vec2 to, float seconds) {
    queue_.push_back({Gesture::Kind::Drag, true, 0, from, to, std::max(0.f, seconds), 1});
}
void Gestures::Back() {
    queue_.push_back({Gesture::Kind::Back, false, 0, {}, {}, 0, 1});
}

void Gestures::Tick(Input& input, float frameSeconds) {
    if (queue_.empty()) return;
    Gesture& g = queue_.front();
    using T = InputEvent::Type;
    auto send = [&](T touchType, T mouseType, Vec2 p) { input.Inject({g.mouse ? mouseType : touchType, g.finger, p}); };
    switch (g.kind) {
        case Gesture::Kind::Back:
            input.Inject({T::Back, 0, {}});
            queue_.pop_front();
            return;
        case Gesture::Kind::Tap:
            if (!g.pressed) {
                send(T::FingerDown, T::MouseDown, g.from);
                g.pressed = true;
                return;
            }
            // The press tick isn't counted: with holdFrames 3 the press goes out on tick 1 and the
            // release on tick 4.
            if (++g.frames >= g.holdFrames) {
                send(T::FingerUp, T::MouseUp, g.from);
                queue_.pop_front();
            }
            return;
        case Gesture::Kind::Drag: {
            if (!g.pressed) {
                send(T::FingerDown, T::MouseDown, g.from);
                g.pressed = true;
                return;
            }
            g.elapsed += frameSeconds;
            // A zero duration jumps straight to the end, which also avoids dividing by zero. With
            // 0.5 seconds and frames of 0.25, t is 0.5 and then 1.
            const float t = g.seconds > 0 ? std::min(1.f, g.elapsed / g.seconds) : 1.f;
            const Vec2 p = g.from + (g.to - g.from) * t;
            send(T::FingerMove, T::MouseMove, p);
            if (t >= 1.f) {
                // The first arrival raises frames to 1; the next tick sends the end position again
                // and then lifts.
                if (g.frames++ >= 1) {  // rest one frame at the end, then lift
                    send(T::FingerUp, T::MouseUp, g.to);
                    queue_.pop_front();
                }
            }
            return;
        }
    }
}

}  // namespace rt
