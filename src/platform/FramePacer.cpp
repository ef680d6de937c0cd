#include "platform/FramePacer.h"

namespace rt {

double FramePacer::Next(double now, double period) {
    if (period <= 0) return 0;
    if (start_ < 0 || now - start_ >= kWholeShare * period) {
        start_ = now;  // a whole period went by (or the first frame): the next frame starts now
        return 0;
    }
    // Kept on the planned beat, so a sleep that overslept a little is made up by the next one.
    start_ += period;
    return start_ - now;
}

}  // namespace rt
