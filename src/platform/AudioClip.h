#pragma once
// A sound in memory, as made by the synthesizer: mono float samples in -1..1.

#include <memory>
#include <string>
#include <vector>

namespace rt {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;  // mono

    float length() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.f; }
};

using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace rt
