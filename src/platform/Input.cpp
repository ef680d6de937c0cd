/*
 * Keeps per-frame touch, mouse and back-button state, built from a stream of events. BeginFrame
 * first ages last frame's state, then runs deferred, device and injected events through Apply in
 * that order. A finger shows one phase per frame, so a press or release that would hide the phase
 * already set is put off to the next BeginFrame.
 */
#include "platform/Input.h"

#include <algorithm>

namespace rt {

const Touch* Input::FindTouch(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void Input::BeginFrame(const std::vector<InputEvent>& deviceEvents) {
    // Fingers that ended last frame are gone; the rest start the frame at rest.
    std::erase_if(touches_,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // These flags last one frame; mouseHeld_ is left alone because it spans the frames between
    // press and release.
    mouseDown_ = mouseUp_ = backDown_ = false;

    std::vector<InputEvent> pending;
    pending.swap(deferred_);
    // Deferred events are older than this frame's, so they go first: a put-off release has to be
    // applied before a new press of the same finger.
    pending.insert(pending.end(), deviceEvents.begin(), deviceEvents.end());
    pending.insert(pending.end(), injected_.begin(), injected_.end());
    injected_.clear();

    std::vector<InputEvent> nextFrame;
    for (const InputEvent& e : pending) Apply(e, nextFrame);
    deferred_ = std::move(nextFrame);
}

void Input::Apply(const InputEvent& e, std::vector<InputEvent>& deferred) {
    auto touch = [&](int finger) -> Touch* {
        for (Touch& t : touches_)
            if (t.fingerId == finger) return &t;
        return nullptr;
    };
    auto followsPointer = [&](int finger) {
        // The pointer follows the first finger down, as a phone reports it.
        return !touches_.empty() && touches_.front().fingerId == finger;
    };
    switch (e.type) {
        case InputEvent::Type::FingerDown: {
            if (Touch* t = touch(e.finger)) {
                // The ended touch is erased at the start of the next frame, so the deferred press
                // then creates a fresh one.
                if (t->phase == TouchPhase::Ended) {  // lifted and pressed again in one frame
                    deferred.push_back(e);
                    return;
                }
                return;  // already down
            }
            touches_.push_back({e.finger, TouchPhase::Began, e.position, {}});
            if (followsPointer(e.finger)) mousePosition_ = e.position;
            return;
        }
        case InputEvent::Type::FingerMove: {
            Touch* t = touch(e.finger);
            if (!t) return;
            if (t->phase == TouchPhase::Ended) return;
            // Deltas add up within a frame: moves from 10 to 13 and then to 18 leave 8.
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            // Began has to survive a move in the same frame: FingerUp relies on it to put the
            // release off, and the press would otherwise go unseen.
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            if (followsPointer(e.finger)) mousePosition_ = e.position;
            return;
        }
        case InputEvent::Type::FingerUp: {
            Touch* t = touch(e.finger);
            if (!t) return;
            if (t->phase == TouchPhase::Began) {
                // A press and release in one frame: the press is seen now, the release next frame.
                deferred.push_back(e);
                return;
            }
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            t->phase = TouchPhase::Ended;
            if (followsPointer(e.finger)) mousePosition_ = e.position;
            return;
        }
        case InputEvent::Type::MouseDown:
            mouseDown_ = true;
            mouseHeld_ = true;
            mousePosition_ = e.position;
            return;
        case InputEvent::Type::MouseMove:
            mousePosition_ = e.position;
            return;
        case InputEvent::Type::MouseUp:
            // A release with no press on record is dropped, so mouseUp_ isn't raised and the
            // pointer stays put.
            if (!mouseHeld_) return;
            mouseUp_ = true;
            mouseHeld_ = false;
            mousePosition_ = e.position;
            return;
        case InputEvent::Type::Back:
            backDown_ = true;
            return;
        default:
            return;  // window events are the engine's
    }
}

}  // namespace rt
