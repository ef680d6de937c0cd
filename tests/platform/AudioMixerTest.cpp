// The mixer as the listener meets it: a loop that runs on through its restart, levels that glide
// instead of ticking when a sound stops, pauses, fades in or is muted, a held place kept through a
// pause or a mute, and a loud mix that stays under full scale.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/AudioMixer.h"

namespace {

using rt::AudioMixer;

constexpr int kRate = 1000;  // one frame a millisecond: a fade of 40 ms is 40 frames
const int kFadeFrames = static_cast<int>(std::lround(AudioMixer::kFade * kRate));

AudioMixer::Samples Clip(std::vector<int16_t> samples) {
    return std::make_shared<const std::vector<int16_t>>(std::move(samples));
}

// `frames` frames of output, mixed in blocks of `block`.
std::vector<int16_t> Mix(AudioMixer& m, size_t frames, int channels = 1, size_t block = 64) {
    std::vector<int16_t> out(frames * static_cast<size_t>(channels));
    for (size_t at = 0; at < frames; at += block) {
        const size_t n = std::min(block, frames - at);
        m.Mix(out.data() + at * static_cast<size_t>(channels), n);
    }
    return out;
}

int LargestStep(const std::vector<int16_t>& s) {
    int step = 0;
    for (size_t i = 1; i < s.size(); ++i) step = std::max(step, std::abs(s[i] - s[i - 1]));
    return step;
}

TEST(AudioMixer, LoopsRunFromTheirLastFrameIntoTheirFirst) {
    struct Case {
        int channels;
        size_t start;
        size_t block;  // the device's buffer: the restart falls anywhere within one
    };
    const Case cases[] = {{1, 0, 512}, {1, 250, 37}, {1, 999, 1}, {2, 0, 100}, {2, 640, 333}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.channels << " channel(s) from frame " << c.start << ", blocks of "
                                        << c.block);
        const size_t frames = 1000;
        std::vector<int16_t> clip;
        for (size_t f = 0; f < frames; ++f)
            for (int ch = 0; ch < c.channels; ++ch)
                clip.push_back(static_cast<int16_t>((f * 37 % 2000) * 7 - ch * 900));
        AudioMixer m(kRate, c.channels);
        ASSERT_NE(m.Play(Clip(clip), 1.f, true, c.start, false), 0u);
        const std::vector<int16_t> out = Mix(m, 3 * frames, c.channels, c.block);
        int worst = 0;
        for (size_t k = 0; k < 3 * frames; ++k)
            for (int ch = 0; ch < c.channels; ++ch) {
                const size_t want =
                    ((c.start + k) % frames) * static_cast<size_t>(c.channels) + static_cast<size_t>(ch);
                worst = std::max(
                    worst, std::abs(out[k * static_cast<size_t>(c.channels) + static_cast<size_t>(ch)] - clip[want]));
            }
        EXPECT_LE(worst, 1) << "the output leaves the loop's own samples (a gap or a jump at its restart)";
    }
}

// A steady sound whose level is changed: the output moves in a straight line over the fade and settles
// where it should, never in one step.
TEST(AudioMixer, LevelsGlideInsteadOfStepping) {
    enum class Change { Stop, Pause, Mute, Quieter, FadeIn };
    struct Case {
        Change change;
        int frames;   // how long the change takes
        int settled;  // the output once it is over
    };
    const int kGlideFrames = static_cast<int>(std::lround(AudioMixer::kGlide * kRate));
    const Case cases[] = {
        {Change::Stop, kFadeFrames, 0},        {Change::Pause, kFadeFrames, 0},      {Change::Mute, kFadeFrames, 0},
        {Change::Quieter, kGlideFrames, 2000}, {Change::FadeIn, kFadeFrames, 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.change));
        AudioMixer m(kRate, 1);
        const auto steady = Clip(std::vector<int16_t>(5000, 10000));
        const uint32_t voice = m.Play(steady, 1.f, true, 0, c.change == Change::FadeIn);
        std::vector<int16_t> out;
        if (c.change != Change::FadeIn) {
            out = Mix(m, 100);
            ASSERT_EQ(out.back(), 10000);
        }
        switch (c.change) {
            case Change::Stop:
                m.Stop(voice);
                break;
            case Change::Pause:
                m.Pause(voice);
                break;
            case Change::Mute:
                m.SetMuted(true);
                break;
            case Change::Quieter:
                m.SetGain(voice, 0.2f);
                break;
            case Change::FadeIn:
                break;
        }
        const std::vector<int16_t> after = Mix(m, 200, 1, 7);
        out.insert(out.end(), after.begin(), after.end());
        EXPECT_LE(LargestStep(out), 10000 / c.frames + 2) << "a step: the change ticks";
        const size_t begun = c.change == Change::FadeIn ? 0 : 100;
        EXPECT_NE(out[begun + static_cast<size_t>(c.frames) / 2], c.settled) << "over at once";
        for (size_t i = begun + static_cast<size_t>(c.frames); i < out.size(); ++i) ASSERT_EQ(out[i], c.settled) << i;
    }
}

TEST(AudioMixer, PauseAndMuteKeepThePlace) {
    // A clip that counts its frames, so the output tells where playback stands.
    std::vector<int16_t> counting(3000);
    for (size_t i = 0; i < counting.size(); ++i) counting[i] = static_cast<int16_t>(i * 5);
    for (bool mute : {false, true}) {
        SCOPED_TRACE(mute ? "muted" : "paused");
        AudioMixer m(kRate, 1);
        const uint32_t voice = m.Play(Clip(counting), 1.f, false, 0, false);
        Mix(m, 100);
        mute ? m.SetMuted(true) : m.Pause(voice);
        Mix(m, static_cast<size_t>(kFadeFrames));  // the fade plays on: frames 100 to 139
        EXPECT_EQ(Mix(m, 500), std::vector<int16_t>(500, 0));
        mute ? m.SetMuted(false) : m.Resume(voice);
        const std::vector<int16_t> back = Mix(m, 200);
        // Once faded back in, it plays on from the frame where it fell silent.
        const size_t held = 100 + static_cast<size_t>(kFadeFrames);
        EXPECT_NEAR(back[150], counting[held + 150], 1);
        EXPECT_EQ(m.Voices(), 1);
    }
    // What is stopped while muted is gone, not kept for later.
    AudioMixer m(kRate, 1);
    const uint32_t voice = m.Play(Clip(counting), 1.f, true, 0, false);
    m.SetMuted(true);
    Mix(m, 100);
    m.Stop(voice);
    Mix(m, 10);
    EXPECT_EQ(m.Voices(), 0);
    EXPECT_FALSE(m.Sounding(voice));
}

TEST(AudioMixer, OneShotsEndAndFreeTheirVoice) {
    AudioMixer m(kRate, 1);
    const auto shot = Clip(std::vector<int16_t>(50, 3000));
    EXPECT_EQ(m.Play(shot, 1.f, false, 50, false), 0u) << "starts past its end";
    const uint32_t voice = m.Play(shot, 1.f, false, 0, false);
    const std::vector<int16_t> out = Mix(m, 80);
    EXPECT_EQ(out[49], 3000);
    EXPECT_EQ(out[50], 0);
    EXPECT_FALSE(m.Sounding(voice));
}

TEST(AudioMixer, ALoudMixStaysUnderFullScale) {
    AudioMixer m(kRate, 1);
    std::vector<int16_t> square(200);
    for (size_t i = 0; i < square.size(); ++i) square[i] = (i / 10) % 2 ? 32767 : -32768;
    for (int i = 0; i < AudioMixer::kVoices; ++i) ASSERT_NE(m.Play(Clip(square), 2.f, true, 0, false), 0u);
    EXPECT_EQ(m.Play(Clip(square), 1.f, true, 0, false), 0u) << "every voice is busy";
    const std::vector<int16_t> out = Mix(m, 400);
    const auto [low, high] = std::minmax_element(out.begin(), out.end());
    EXPECT_LT(*high, 32767);
    EXPECT_GT(*low, -32767);
    EXPECT_GT(*high, 30000) << "bent towards full scale, not turned down";
}

}  // namespace
