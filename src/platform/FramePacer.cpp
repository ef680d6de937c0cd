#include "platform/FramePacer.h"

namespace rt {

double FramePacer::Next(double now, double period, double presentSeconds) {
    if (period <= 0) return 0;
    if (start_ < 0 || presentSeconds >= kWaitedShare * period) {
        start_ = now;  // in step with the display (or the first frame): the next frame starts now
        return 0;
    }
    const double next = start_ + period;
    // Kept on the planned beat, so a sleep that overslept a little is made up by the next one; a frame
    // half a period late or more starts a new beat.
    start_ = now - next >= 0.5 * period ? now : next;
    return start_ > now ? start_ - now : 0;
}

}  // namespace rt
