#pragma once
// Small finger ids for touches. SDL names a finger by its device and a large, arbitrary number;
// the game wants 0 for the first finger down, 1 for a second one held with it, and so on: each new
// finger takes the lowest id not held by a finger still down.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace rt {

class FingerIds {
  public:
    using Key = std::pair<int64_t, int64_t>;  // (touch device, finger) as SDL gives them

    // The finger's id, taking the lowest free one if it has none yet.
    int Acquire(Key finger);
    // The finger's id, or -1 when it holds none.
    int Find(Key finger) const;
    // Frees the finger's id for the next finger down.
    void Release(Key finger);

  private:
    std::vector<Key> keys_;  // index is the id
    std::vector<bool> held_;
};

}  // namespace rt
