#pragma once
// Paces a loop in a window to a frame period by the clock, whatever the renderer claims about vsync:
// a frame starts one period after the one before it. A present that waited for the display (it took a
// good share of the period) has done the pacing already, so the next frame starts at once and in step
// with the display; a present that returned at once (SDL's software renderer reports vsync and does not
// wait, nor does a virtual display) is followed by a sleep. A frame that ran late starts the next one at
// once, and a frame far behind does not make the following ones hurry to catch up.

namespace rt {

class FramePacer {
  public:
    // Call when a frame's work is done. `now` in seconds of any steady clock, `period` the seconds one
    // frame should take, `presentSeconds` how long showing the frame took (0 when nothing was shown).
    // Returns how long to sleep before the next frame starts (0: start at once).
    double Next(double now, double period, double presentSeconds);

    // A present that took this share of the period or more has waited for the display.
    static constexpr double kWaitedShare = 0.25;

  private:
    double start_ = -1;  // when the current frame started, as planned
};

}  // namespace rt
