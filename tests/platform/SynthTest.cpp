#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/Synth.h"

namespace rt {
namespace {

constexpr int kRate = 22050;

// Frequency from the upward zero crossings of a steady stretch of the signal.
double MeasuredHz(const std::vector<float>& s, double from, double to) {
    const size_t a = static_cast<size_t>(from * kRate), b = static_cast<size_t>(to * kRate);
    size_t first = 0, last = 0;
    int crossings = 0;
    for (size_t i = a + 1; i < b; ++i) {
        if (s[i - 1] < 0.f && s[i] >= 0.f) {
            // Interpolated between samples, so the count is exact to a fraction of a sample.
            if (crossings == 0) first = i;
            last = i;
            ++crossings;
        }
    }
    if (crossings < 2) return 0.0;
    return (crossings - 1) * static_cast<double>(kRate) / static_cast<double>(last - first);
}

// Energy of the signal at one frequency (a single DFT bin, by Goertzel's recurrence).
double EnergyAt(const std::vector<float>& s, double hz) {
    const double w = 2.0 * 3.14159265358979 * hz / kRate;
    const double c = 2.0 * std::cos(w);
    double s1 = 0.0, s2 = 0.0;
    for (float x : s) {
        const double s0 = x + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - c * s1 * s2;
}

struct PitchCase {
    Wave wave;
    double midi;
    double hz;
};

TEST(SynthTest, NotesSoundAtTheirPitchOnEveryWave) {
    const PitchCase cases[] = {
        {Wave::Sine, 69, 440.0}, {Wave::Sine, 60, 261.626},  {Wave::Triangle, 45, 110.0}, {Wave::Pulse, 72, 523.251},
        {Wave::Saw, 57, 220.0},  {Wave::Sine, 96, 2093.005}, {Wave::Pulse, 40, 82.407},   {Wave::Triangle, 81, 880.0},
    };
    for (const PitchCase& c : cases) {
        SCOPED_TRACE("midi " + std::to_string(c.midi) + " wave " + std::to_string(static_cast<int>(c.wave)));
        Instrument instrument;
        instrument.wave = c.wave;
        instrument.width = 0.3f;
        instrument.cutoff = c.wave == Wave::Pulse ? 2000.f : 0.f;
        instrument.envelope = {0.01f, 0.1f, 0.8f, 0.05f};
        Synth synth(kRate, 1.2);
        synth.Note(0.0, 1.0, c.midi, instrument, 0.5f);
        EXPECT_NEAR(MeasuredHz(synth.Samples(), 0.2, 0.95), c.hz, c.hz * 0.001);
    }
}

TEST(SynthTest, GlidesArriveAndVibratoCentresOnThePitch) {
    Instrument slide;
    slide.envelope = {0.01f, 0.1f, 0.9f, 0.05f};
    Synth glide(kRate, 1.2);
    glide.Tone(0.0, 1.0, Curve{{0.f, 300.f}, {0.3f, 600.f}}, slide, 0.5f);
    EXPECT_NEAR(MeasuredHz(glide.Samples(), 0.4, 0.95), 600.0, 2.0);
    EXPECT_LT(MeasuredHz(glide.Samples(), 0.02, 0.12), 400.0);

    Instrument singer = slide;
    singer.vibratoDepth = 0.5f;
    singer.vibratoRate = 5.f;
    Synth vibrato(kRate, 2.2);
    vibrato.Note(0.0, 2.0, 69, singer, 0.5f);
    // Over whole vibrato cycles the mean pitch is the note's.
    EXPECT_NEAR(MeasuredHz(vibrato.Samples(), 0.6, 1.6), 440.0, 2.0);
}

// A rounded pulse keeps its low harmonics and loses its high ones; a pluck darkens as it fades.
TEST(SynthTest, CutoffRoundsPulsesAndPlucksDarken) {
    const auto brightness = [](const std::vector<float>& s, size_t from, size_t to) {
        const std::vector<float> part(s.begin() + from, s.begin() + to);
        double low = 0.0, high = 0.0;
        for (int h = 1; h <= 3; ++h) low += EnergyAt(part, 220.0 * h);
        for (int h = 12; h <= 20; ++h) high += EnergyAt(part, 220.0 * h);
        return high / low;
    };
    Instrument open;
    open.wave = Wave::Pulse;
    open.width = 0.3f;
    open.envelope = {0.005f, 0.1f, 1.f, 0.05f};
    Instrument rounded = open;
    rounded.cutoff = 800.f;
    Synth a(kRate, 0.6), b(kRate, 0.6);
    a.Tone(0.0, 0.5, 220.f, open, 0.5f);
    b.Tone(0.0, 0.5, 220.f, rounded, 0.5f);
    EXPECT_GT(brightness(a.Samples(), 2205, 8820), 10.0 * brightness(b.Samples(), 2205, 8820));

    Instrument pluck = open;
    pluck.cutoff = 3000.f;
    pluck.cutoffFollow = 0.8f;
    pluck.envelope = {0.002f, 1.f, 0.f, 0.1f};
    Synth c(kRate, 1.2);
    c.Tone(0.0, 1.0, 220.f, pluck, 0.5f);
    EXPECT_GT(brightness(c.Samples(), 0, 2205), 5.0 * brightness(c.Samples(), 8820, 11025));
}

TEST(SynthTest, ScoreNotationReadsPitchesLengthsAndChords) {
    Score score;
    score.bars = 1;
    const Track& track = score.Melody(Instrument{}, 1.f, "C4:1 F#4:.5 Bb3 C4+E4+G4:1/3 69 r A4:1|");
    EXPECT_TRUE(score.problems.empty()) << score.problems.front();
    EXPECT_DOUBLE_EQ(track.length, 4.0);

    struct Expected {
        int midi;
        double beat, beats;
        int chordIndex;
    };
    const Expected expected[] = {{60, 0.0, 1.0, 0},
                                 {66, 1.0, 0.5, 0},
                                 {58, 1.5, 0.5, 0},
                                 {60, 2.0, 1.0 / 3, 0},
                                 {64, 2.0, 1.0 / 3, 1},
                                 {67, 2.0, 1.0 / 3, 2},
                                 {69, 2.0 + 1.0 / 3, 1.0 / 3, 0},
                                 {69, 3.0, 1.0, 0}};
    ASSERT_EQ(track.notes.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(track.notes[i].midi, expected[i].midi);
        EXPECT_NEAR(track.notes[i].beat, expected[i].beat, 1e-12);
        EXPECT_NEAR(track.notes[i].beats, expected[i].beats, 1e-12);
        EXPECT_EQ(track.notes[i].chordIndex, expected[i].chordIndex);
    }
}

TEST(SynthTest, ScoreNotationReportsEverySlip) {
    struct Slip {
        const char* notation;
        bool rhythm;
        size_t problems;
    };
    const Slip slips[] = {
        {"C4:2 D4:2 | E4:4 |", false, 0},  // well formed
        {"C4:2 H4:2 | E4:4 |", false, 1},  // no such note
        {"C4:2 D4:x | E4:4 |", false, 1},  // bad length (kept the last one, so the bar still adds up)
        {"C4:3 | D4:1 E4:4 |", false, 1},  // bar line off the bar
        {"C4:4 | E4:3", false, 1},         // a beat short
        {"C4:4 | E4:3 |", false, 2},       // and so its last bar line is off the bar too
        {"K.h.S.h. | K.h.S.hh |", true, 0}, {"K.h.S.h. | K.q.S.hh |", true, 1},  // no such drum
        {"K.h.S. | h.K.h.S.hh |", true, 1},                                      // bar line off the bar
        {"K.h.S.h. | K.h.S.h", true, 1},                                         // a step short
    };
    for (const Slip& slip : slips) {
        SCOPED_TRACE(slip.notation);
        Score score;
        score.bars = 2;
        if (slip.rhythm) {
            score.Rhythm(1.f, 0.5, slip.notation);
        } else {
            score.Melody(Instrument{}, 1.f, slip.notation);
        }
        EXPECT_EQ(score.problems.size(), slip.problems);
    }
}

TEST(SynthTest, ScoreNotesLandOnTheirBeats) {
    Score score;
    score.tempo = 105.0;  // 12600 samples a beat at 22050 Hz
    score.bars = 1;
    Instrument click;
    click.wave = Wave::Pulse;  // a pulse is already away from zero on its first sample
    click.width = 0.3f;
    click.envelope = {0.001f, 0.02f, 0.f, 0.01f};
    score.Melody(click, 1.f, "r:1 A4:1 r:.5 A4:1.5 |");
    ASSERT_TRUE(score.problems.empty());
    EXPECT_EQ(score.Samples(kRate), 4u * 12600u);
    Synth synth(kRate, 3.0);
    synth.Play(score);
    const std::vector<float>& s = synth.Samples();
    const auto firstSound = [&s](size_t from) {
        while (from < s.size() && s[from] == 0.f) ++from;
        return from;
    };
    EXPECT_EQ(firstSound(0), 12600u);
    EXPECT_NEAR(static_cast<double>(firstSound(12600 + 2000)), 2.5 * 12600, 2.0);
}

TEST(SynthTest, EnvelopesStartAndEndInSilence) {
    const Envelope envelopes[] = {
        {0.005f, 0.3f, 0.7f, 0.1f},    // held, then released
        {0.002f, 0.25f, 0.f, 0.1f},    // a pluck that dies before it is let go
        {0.05f, 0.3f, 0.8f, 0.2f},     // let go before the attack is over
        {0.001f, 0.02f, 0.f, 0.005f},  // a click
    };
    for (const Envelope& e : envelopes) {
        SCOPED_TRACE("attack " + std::to_string(e.attack) + " release " + std::to_string(e.release));
        Instrument instrument;
        instrument.envelope = e;
        instrument.wave = Wave::Pulse;  // away from zero at once, so a hard start would show
        instrument.width = 0.3f;
        const double hold = e.attack > 0.01f ? 0.02 : 0.3;
        Synth synth(kRate, 1.5);
        synth.Tone(0.1, hold, 200.f, instrument, 1.f);
        const std::vector<float>& s = synth.Samples();
        const size_t start = static_cast<size_t>(0.1 * kRate);
        size_t last = s.size();
        while (last > 0 && s[last - 1] == 0.f) --last;
        const float peak = synth.Peak();
        ASSERT_GT(peak, 0.f);
        // Nothing before the start, a gentle first step, and a last sound far below the peak.
        EXPECT_TRUE(std::all_of(s.begin(), s.begin() + start, [](float x) { return x == 0.f; }));
        EXPECT_LT(std::fabs(s[start]), 0.03f * peak);
        EXPECT_LT(std::fabs(s[last - 1]), 1e-3f * peak);
        // True silence comes at the latest one release after the note is let go.
        EXPECT_LE(last, static_cast<size_t>((0.1 + hold + e.release) * kRate) + 2);
    }
}

TEST(SynthTest, LimiterBendsLoudPeaksAndNeverPassesFullScale) {
    // Quiet samples pass untouched.
    for (float x : {0.f, 0.1f, -0.3f, 0.5f, -0.5f}) EXPECT_FLOAT_EQ(Synth::SoftLimit(x), x);
    // Louder ones rise ever more slowly, but always rise, towards full scale.
    float previous = Synth::SoftLimit(0.5f);
    for (float x = 0.51f; x < 50.f; x *= 1.05f) {
        const float y = Synth::SoftLimit(x);
        EXPECT_GT(y, previous);
        EXPECT_LT(y, 1.f);
        EXPECT_LT(y, x);
        EXPECT_FLOAT_EQ(Synth::SoftLimit(-x), -y);
        previous = y;
    }
    // No corner at the knee: the slope just above it is still close to one.
    EXPECT_NEAR((Synth::SoftLimit(0.501f) - Synth::SoftLimit(0.5f)) / 0.001f, 1.f, 0.01f);

    Synth synth(kRate, 0.01);
    std::vector<float>& s = synth.Samples();
    const float extremes[] = {1.f, -1.f, 4.f, -4.f, 1e30f, -1e30f, INFINITY, -INFINITY, 0.999f};
    std::copy(std::begin(extremes), std::end(extremes), s.begin());
    const AudioClip clip = synth.ToClip("loud");
    for (int16_t v : clip.samples) {
        EXPECT_LE(v, 32767);
        EXPECT_GE(v, -32767);
    }
    EXPECT_GT(clip.samples[4], 32000);  // enormous, and still only just full scale
    EXPECT_LT(clip.samples[7], -32000);
    EXPECT_GT(clip.samples[0], 16384);  // full-scale input is bent to three-quarters
    EXPECT_LT(clip.samples[0], 26000);
}

// A loop's last notes ring on past its end; folded onto the start, the loop must be exactly what
// one hears in the middle of endless repetition.
TEST(SynthTest, LoopTailsWrapOntoTheStartSeamlessly) {
    Score score;
    score.tempo = 120.0;
    score.bars = 1;
    Instrument bell;
    bell.envelope = {0.005f, 1.5f, 0.f, 0.6f};
    score.Melody(bell, 0.5f, "r:1 C5:1 G5:2 |").echo = 0.4f;  // the G rings on past the end
    score.Melody(Instrument{}, 0.3f, "r:3 E4+C5:1 |");
    score.echoBeats = 0.75;
    const size_t loop = score.Samples(kRate);
    const double loopSeconds = static_cast<double>(loop) / kRate;

    Synth wrapped(kRate, loopSeconds + 3.0);
    wrapped.Play(score);
    wrapped.WrapInto(loop);
    ASSERT_EQ(wrapped.Size(), loop);

    Synth endless(kRate, loopSeconds * 5);
    for (int k = 0; k < 5; ++k) endless.Play(score, k * loopSeconds);
    const std::vector<float>& w = wrapped.Samples();
    const std::vector<float>& e = endless.Samples();
    float worst = 0.f;
    for (size_t i = 0; i < loop; ++i) worst = std::max(worst, std::fabs(w[i] - e[3 * loop + i]));
    EXPECT_LT(worst, 1e-4f * wrapped.Peak());
    // Nothing starts in the first beat: all that sounds there is the wrapped tail.
    EXPECT_GT(*std::max_element(w.begin(), w.begin() + loop / 8), 0.01f);
}

TEST(SynthTest, EchoRepeatsFadeByTheFeedback) {
    Synth synth(kRate, 1.0);
    synth.Samples()[0] = 1.f;
    synth.Echo(0.1, 0.5f, 1.f);
    const std::vector<float>& s = synth.Samples();
    const size_t d = static_cast<size_t>(0.1 * kRate);
    for (int repeat = 1; repeat <= 4; ++repeat) {
        SCOPED_TRACE(repeat);
        double sum = 0.0;
        float peak = 0.f;
        for (size_t i = repeat * d - 5; i < repeat * d + 10; ++i) {
            sum += s[i];
            peak = std::max(peak, s[i]);
        }
        EXPECT_NEAR(sum, std::pow(0.5, repeat - 1), 1e-5);
        // Each repeat is a little darker: the click spreads over neighbouring samples.
        EXPECT_LT(peak, 0.75 * sum);
    }
    // Nothing between the repeats.
    EXPECT_EQ(s[d / 2], 0.f);
    EXPECT_EQ(s[d + d / 2], 0.f);
}

TEST(SynthTest, NoiseIsTheSameForTheSameSeed) {
    const NoiseBand band{FilterMode::BandPass, {{0.f, 2000.f}, {0.2f, 500.f}}, 1.5f};
    const Envelope shape{0.01f, 0.2f, 0.f, 0.05f};
    Synth a(kRate, 0.3), b(kRate, 0.3), c(kRate, 0.3);
    a.Hiss(0.0, 0.2, band, shape, 1.f, 7);
    b.Hiss(0.0, 0.2, band, shape, 1.f, 7);
    c.Hiss(0.0, 0.2, band, shape, 1.f, 8);
    EXPECT_EQ(a.Samples(), b.Samples());
    EXPECT_NE(a.Samples(), c.Samples());
    EXPECT_GT(a.Peak(), 0.f);
}

TEST(SynthTest, FilteredNoiseKeepsToItsBand) {
    const Envelope shape{0.005f, 0.5f, 1.f, 0.05f};
    Synth low(kRate, 0.6), high(kRate, 0.6);
    low.Hiss(0.0, 0.5, {FilterMode::LowPass, {{0.f, 500.f}}, 0.7f}, shape, 1.f, 3);
    high.Hiss(0.0, 0.5, {FilterMode::HighPass, {{0.f, 5000.f}}, 0.7f}, shape, 1.f, 3);
    EXPECT_GT(EnergyAt(low.Samples(), 200.0), 30.0 * EnergyAt(low.Samples(), 6000.0));
    EXPECT_GT(EnergyAt(high.Samples(), 8000.0), 30.0 * EnergyAt(high.Samples(), 300.0));
}

// The vowels of the little voice differ where their formants differ: "i" is bright, "o" dark.
TEST(SynthTest, VowelsCarryTheirFormants) {
    const auto speak = [](Vowel vowel) {
        Syllable s;
        s.hold = 0.4;
        s.pitch = {{0.f, 250.f}};
        s.from = vowel;
        s.to = vowel;
        s.vibratoDepth = 0.f;
        Synth synth(kRate, 0.6);
        synth.Speak(s, 1);
        return synth.Samples();
    };
    const std::vector<float> ee = speak({400.f, 2900.f, 3700.f, 0.6f, 0.4f});
    const std::vector<float> oh = speak({580.f, 1050.f, 3100.f, 0.45f, 0.2f});
    // Harmonics of 250 Hz: 1000 Hz sits on the "o"'s second formant, 3000 Hz near the "i"'s.
    EXPECT_GT(EnergyAt(ee, 3000.0) / EnergyAt(ee, 1000.0), 10.0 * EnergyAt(oh, 3000.0) / EnergyAt(oh, 1000.0));
}

}  // namespace
}  // namespace rt
