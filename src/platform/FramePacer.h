#pragma once
// Paces a loop in a window to a frame period by the clock, whatever the renderer claims about vsync:
// a frame starts one period after the one before it. A frame that took (nearly) a whole period on its
// own, because presenting it waited for the display or because it was slow, is followed at once, so a
// present that truly waits keeps the loop in step with the display; a present that returned at once
// (SDL's software renderer reports vsync and does not wait, nor does a virtual display) is followed by
// a sleep. A frame far behind does not make the following ones hurry to catch up.

namespace rt {

class FramePacer {
  public:
    // Call when a frame's work (and its present) is done. `now` in seconds of any steady clock, `period`
    // the seconds one frame should take. Returns how long to sleep before the next frame starts.
    double Next(double now, double period);

    // A frame that took this much less than its period or more is not slept after.
    static constexpr double kWholeShare = 0.9;

  private:
    double start_ = -1;  // when the current frame started, as planned
};

}  // namespace rt
