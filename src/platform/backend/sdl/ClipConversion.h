#pragma once
// The sample work behind the audio device, kept apart from SDL so it can be checked on its own:
// a mono clip to the device's rate and channels, and a louder copy that stays free of hard clipping.

#include <cstdint>
#include <vector>

#include "platform/AudioClip.h"

namespace rt {

// Interleaved 16-bit frames at the given rate, every channel carrying the clip. Resampled with
// Catmull-Rom interpolation: smoother than straight lines between samples, which add an audible
// fizz to 22050 Hz music played at 44100 Hz.
std::vector<int16_t> ToDeviceFormat(const AudioClip& clip, int rate, int channels);

// The samples times gain, linear up to 70% of full scale and bent smoothly (tanh) towards full
// scale above it, so loud peaks round off instead of clipping into a square wave.
std::vector<int16_t> Amplified(const std::vector<int16_t>& samples, float gain);

}  // namespace rt
