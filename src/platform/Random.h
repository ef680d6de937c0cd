#pragma once
// The one seeded generator of the game. Its own mapping from raw bits to ranges, so a seed gives
// the same draws on every compiler and standard library.

#include <cstdint>
#include <random>

#include "platform/Math.h"

namespace rt {

class Random {
  public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed) { engine_.seed(seed); }

    // Integer over [min, max): max excluded; min when the range is empty.
    int Range(int min, int max);
    // Float over [min, max]: both bounds included.
    float Range(float min, float max);
    // Float over [0, 1].
    float value();
    // A point inside the unit circle, uniform over its area.
    Vec2 insideUnitCircle();
    uint32_t NextBits() { return static_cast<uint32_t>(engine_()); }

  private:
    std::mt19937 engine_;
};

}  // namespace rt
