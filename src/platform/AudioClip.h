#pragma once
// A sound in memory, as made by the synthesizer: mono 16-bit samples.
// Music is kept at 22050 Hz so a whole bank of loops stays small in memory.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt {

struct AudioClip {
    std::string name;
    int sampleRate = 22050;
    std::vector<int16_t> samples;  // mono

    float length() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.f;
    }
};

using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace rt
