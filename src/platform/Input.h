#pragma once
// What the player did this frame: touches, the primary mouse button, the back key.
// Screen points are pixels with the origin at the bottom-left corner.
// Touches are never turned into mouse events, but the mouse position follows the first finger, as on a
// phone, so code that reads the pointer position during a touch sees where the finger is.

#include <vector>

#include "platform/InputEvent.h"
#include "platform/Math.h"

namespace rt {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
    Vec2 deltaPosition{};
};

class Input {
  public:
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch* FindTouch(int fingerId) const;

    // Primary button (button 0) only.
    bool GetMouseButtonDown(int button = 0) const { return button == 0 && mouseDown_; }
    bool GetMouseButton(int button = 0) const { return button == 0 && mouseHeld_; }
    bool GetMouseButtonUp(int button = 0) const { return button == 0 && mouseUp_; }
    Vec2 mousePosition() const { return mousePosition_; }
    bool GetBackKeyDown() const { return backDown_; }

    // Synthetic input for scripts, built-in players and tests, taken in at the start of the next frame
    // exactly like the device's own events.
    void Inject(const InputEvent& event) { injected_.push_back(event); }

  private:
    friend class Engine;
    // Builds this frame's state from the events that arrived since the previous frame.
    void BeginFrame(const std::vector<InputEvent>& deviceEvents);
    void Apply(const InputEvent& e, std::vector<InputEvent>& deferred);

    std::vector<Touch> touches_;
    std::vector<InputEvent> injected_;
    std::vector<InputEvent> deferred_;  // releases that arrived in the frame of their press
    bool mouseDown_ = false, mouseHeld_ = false, mouseUp_ = false, backDown_ = false;
    Vec2 mousePosition_{};
};

}  // namespace rt
