// The audio device's sample work: clips resampled to the device without audible error, louder
// copies without hard clipping.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/backend/sdl/ClipConversion.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;

rt::AudioClip Sine(int rate, double hz, double seconds, double amplitude) {
    rt::AudioClip clip;
    clip.sampleRate = rate;
    const int count = static_cast<int>(seconds * rate);
    for (int i = 0; i < count; ++i)
        clip.samples.push_back(static_cast<int16_t>(std::lround(amplitude * 32767 * std::sin(kTwoPi * hz * i / rate))));
    return clip;
}

TEST(ToDeviceFormat, KeepsPitchLengthAndShapeAtEveryRate) {
    struct Case {
        int from, to, channels;
    };
    // A 440 Hz tone at half scale. Holding each source sample would be off by up to 1000, a shift of
    // one output sample by up to 500, straight-line interpolation by 30 (22050 Hz) to 130 (11025 Hz).
    for (const Case c : {Case{22050, 44100, 2}, Case{22050, 48000, 2}, Case{11025, 44100, 2}, Case{44100, 44100, 1},
                         Case{22050, 44100, 1}}) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to) + " x" + std::to_string(c.channels));
        const rt::AudioClip clip = Sine(c.from, 440, 0.5, 0.5);
        const std::vector<int16_t> out = rt::ToDeviceFormat(clip, c.to, c.channels);
        const size_t frames = out.size() / static_cast<size_t>(c.channels);
        ASSERT_EQ(out.size() % static_cast<size_t>(c.channels), 0u);
        EXPECT_EQ(frames, static_cast<size_t>(std::ceil(clip.samples.size() * static_cast<double>(c.to) / c.from)));
        double worst = 0;
        // The first and last few frames lean on the clip's ends, where there is nothing beyond to
        // interpolate towards.
        for (size_t f = 8; f + 8 < frames; ++f) {
            const double ideal = 0.5 * 32767 * std::sin(kTwoPi * 440 * static_cast<double>(f) / c.to);
            for (int ch = 0; ch < c.channels; ++ch)
                worst = std::max(worst,
                                 std::fabs(out[f * static_cast<size_t>(c.channels) + static_cast<size_t>(ch)] - ideal));
        }
        EXPECT_LT(worst, 16.0);
    }
    EXPECT_TRUE(rt::ToDeviceFormat(rt::AudioClip{}, 44100, 2).empty());
}

TEST(Amplified, IsLouderWithoutHardClipping) {
    const rt::AudioClip tone = Sine(22050, 440, 0.2, 0.5);
    auto rms = [](const std::vector<int16_t>& s) {
        double sum = 0;
        for (int16_t v : s) sum += static_cast<double>(v) * v;
        return std::sqrt(sum / static_cast<double>(s.size()));
    };
    const std::vector<int16_t> twice = rt::Amplified(tone.samples, 2);
    EXPECT_GT(rms(twice), 1.5 * rms(tone.samples));
    // Peaks rounded off below full scale, and the waveform keeps its sign everywhere.
    int16_t peak = 0;
    for (size_t i = 0; i < twice.size(); ++i) {
        peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(twice[i])));
        ASSERT_TRUE((twice[i] >= 0) == (tone.samples[i] >= 0) || tone.samples[i] == 0) << i;
    }
    EXPECT_LT(peak, 32767);
    EXPECT_GT(peak, 30000);

    // Quiet parts are simply scaled; the curve is smooth and rising all the way to full scale.
    std::vector<int16_t> ramp;
    for (int v = -32768; v <= 32767; v += 64) ramp.push_back(static_cast<int16_t>(v));
    const std::vector<int16_t> loud = rt::Amplified(ramp, 3);
    for (size_t i = 0; i < ramp.size(); ++i) {
        if (std::abs(ramp[i]) * 3 < 0.7 * 32767) {
            EXPECT_NEAR(loud[i], ramp[i] * 3, 2) << ramp[i];
        }
        if (i > 0) {
            ASSERT_GE(loud[i], loud[i - 1]) << "at " << ramp[i];
            ASSERT_LE(loud[i] - loud[i - 1], 3 * 64 + 2) << "a jump at " << ramp[i];
        }
    }
    EXPECT_EQ(rt::Amplified(std::vector<int16_t>{1000, -1000}, 1), (std::vector<int16_t>{1000, -1000}));
}

}  // namespace
