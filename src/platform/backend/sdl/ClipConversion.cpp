#include "platform/backend/sdl/ClipConversion.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

int16_t ToSample(float v) {
    return static_cast<int16_t>(std::lround(std::clamp(v, -32768.f, 32767.f)));
}

}  // namespace

std::vector<int16_t> ToDeviceFormat(const AudioClip& clip, int rate, int channels) {
    const std::vector<int16_t>& in = clip.samples;
    if (in.empty() || clip.sampleRate <= 0 || rate <= 0 || channels <= 0) return {};
    const long long count = static_cast<long long>(in.size());
    const size_t frames =
        static_cast<size_t>(std::ceil(static_cast<double>(count) * rate / static_cast<double>(clip.sampleRate)));
    const size_t width = static_cast<size_t>(channels);
    std::vector<int16_t> out(frames * width);
    const double step = static_cast<double>(clip.sampleRate) / rate;
    auto at = [&](long long i) { return static_cast<float>(in[static_cast<size_t>(std::clamp(i, 0LL, count - 1))]); };
    for (size_t f = 0; f < frames; ++f) {
        const double position = static_cast<double>(f) * step;
        const long long i = static_cast<long long>(position);
        const float t = static_cast<float>(position - static_cast<double>(i));
        const float p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        const float value =
            p1 + 0.5f * t * (p2 - p0 + t * (2 * p0 - 5 * p1 + 4 * p2 - p3 + t * (3 * (p1 - p2) + p3 - p0)));
        std::fill_n(out.begin() + static_cast<std::ptrdiff_t>(f * width), width, ToSample(value));
    }
    return out;
}

std::vector<int16_t> Amplified(const std::vector<int16_t>& samples, float gain) {
    constexpr float kKnee = 0.7f;
    std::vector<int16_t> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        const float x = static_cast<float>(samples[i]) / 32768.f * gain;
        float magnitude = std::fabs(x);
        if (magnitude > kKnee) magnitude = kKnee + (1 - kKnee) * std::tanh((magnitude - kKnee) / (1 - kKnee));
        out[i] = ToSample(std::copysign(magnitude, x) * 32767.f);
    }
    return out;
}

}  // namespace rt
