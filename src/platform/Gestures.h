#pragma once
// Synthetic touches played out over frames, as a child's finger would: a tap presses, holds a few
// frames and lifts; a drag presses, moves a little every frame and lifts at the end. Scripts, the
// built-in players and tests all play their input through this, so the game sees nothing but touches.

#include <deque>

#include "platform/InputEvent.h"
#include "platform/Math.h"

namespace rt {

class Input;

class Gestures {
  public:
    // Screen points in pixels, origin bottom-left.
    void Tap(Vec2 screen, int finger = 0, int holdFrames = 3);
    void Drag(Vec2 from, Vec2 to, float seconds, int finger = 0);
    // The same with the mouse's primary button.
    void Click(Vec2 screen, int holdFrames = 3);
    void MouseDrag(Vec2 from, Vec2 to, float seconds);
    void Back();
    // Nothing queued or in progress.
    bool idle() const { return queue_.empty(); }
    void Clear() { queue_.clear(); }

    // Feeds this frame's events into the input (called by the engine before it gathers input).
    void Tick(Input& input, float frameSeconds);

  private:
    struct Gesture {
        enum class Kind { Tap, Drag, Back } kind;
        bool mouse = false;
        int finger = 0;
        Vec2 from{}, to{};
        float seconds = 0;
        int holdFrames = 3;
        // progress
        bool pressed = false;
        int frames = 0;
        float elapsed = 0;
    };
    std::deque<Gesture> queue_;
};

}  // namespace rt
