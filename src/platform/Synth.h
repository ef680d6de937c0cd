#pragma once
// A small synthesizer. The game ships no audio files: every effect and every tune is rendered here,
// in float, and turned into a 16-bit clip only at the end, through a soft limiter that bends loud
// peaks instead of clipping them. Nothing is left to chance: noise comes from a small generator
// seeded per sound, so every build makes exactly the same sounds.
//
// Times are in seconds, pitches in Hz or MIDI numbers (60 is middle C, 69 is A 440 Hz).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/Instrument.h"
#include "platform/Score.h"

namespace rt {

enum class FilterMode { LowPass, BandPass, HighPass };

// One point of a curve over time, such as a pitch that rises and falls.
struct CurvePoint {
    float time = 0.f;
    float value = 0.f;
};
using Curve = std::vector<CurvePoint>;

// Filtered noise: wind, breath, crunches and the noisy half of drums.
struct NoiseBand {
    FilterMode mode = FilterMode::BandPass;
    Curve cutoff{{0.f, 1000.f}};  // Hz over time, interpolated on a log scale
    float q = 1.f;
};

// Formant frequencies of a vowel, with the levels of the second and third formant.
struct Vowel {
    float f1 = 500.f, f2 = 1500.f, f3 = 2500.f;
    float level2 = 0.5f, level3 = 0.3f;
};

// One syllable of a synthesized little voice: a buzzing source shaped by three formant filters.
struct Syllable {
    double at = 0.0;
    double hold = 0.2;
    Curve pitch{{0.f, 400.f}};  // the voice's fundamental over the syllable
    Vowel from, to;             // the mouth moves from one vowel to the other over the hold
    Envelope envelope{0.02f, 0.3f, 1.f, 0.08f};
    float aspiration = 0.f;  // seconds of breath before the voice sets in, as in "he"
    float breath = 0.1f;     // noise kept under the voice: 0 clear, 1 a whisper
    float vibratoDepth = 0.25f;
    float vibratoRate = 6.f;
    float gain = 1.f;
};

// Small deterministic noise generator (xorshift). Seeded per sound, never shared.
struct NoiseSource {
    uint32_t state;

    explicit NoiseSource(uint32_t seed) : state(seed * 2654435761u + 0x9E3779B9u) {
        if (state == 0) state = 0x6D2B79F5u;
    }
    uint32_t NextBits() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    // Uniform over [-1, 1).
    float Next() { return static_cast<float>(static_cast<int32_t>(NextBits())) * (1.f / 2147483648.f); }
    // Uniform over [lo, hi).
    float Range(float lo, float hi) { return lo + (hi - lo) * (Next() * 0.5f + 0.5f); }
};

// A float buffer to render into, and the finishing steps that make a clip of it.
class Synth {
  public:
    Synth(int sampleRate, double seconds);

    int SampleRate() const { return _rate; }
    size_t Size() const { return _samples.size(); }
    const std::vector<float>& Samples() const { return _samples; }
    std::vector<float>& Samples() { return _samples; }

    // A tone held for `hold` seconds, then released; its pitch follows `pitch` (Hz over time).
    void Tone(double at, double hold, const Curve& pitch, const Instrument& instrument, float gain);
    void Tone(double at, double hold, float hz, const Instrument& instrument, float gain);
    void Note(double at, double hold, double midi, const Instrument& instrument, float gain);
    // Filtered noise shaped by an envelope.
    void Hiss(double at, double hold, const NoiseBand& band, const Envelope& envelope, float gain, uint32_t seed);
    // One hit of a soft drum kit.
    void Hit(double at, Drum drum, float gain, uint32_t seed);
    void Speak(const Syllable& syllable, uint32_t seed);
    // Renders every track of the score, starting at `at`, with the echo of the tracks that send to it.
    void Play(const Score& score, double at = 0.0);

    // A soft echo: each repeat `feedback` times the last and a little darker, mixed in at `mix`.
    void Echo(double delay, float feedback, float mix);
    // Folds everything past `loopSamples` back onto the start and cuts the buffer there: the tails
    // of the last notes and echoes then sound over the first bars, as they do when the loop repeats.
    void WrapInto(size_t loopSamples);
    // Drops the end of a one-shot sound once it is `threshold` below its peak, fading out over the
    // `fade` seconds after that point.
    void TrimSilence(float threshold = 1e-3f, double fade = 0.02);

    float Peak() const;
    float Rms() const;
    void Scale(float factor);
    void NormalizePeak(float dbfs);
    void NormalizeRms(float dbfs);
    // Converts to 16 bits through the soft limiter.
    AudioClip ToClip(std::string name) const;

    // Unchanged below -6 dBFS; above it bends smoothly towards full scale without ever reaching past.
    static float SoftLimit(float x);
    static double MidiToHz(double midi);
    static float DbToGain(float db);

  private:
    using DrumTakes = std::vector<std::vector<float>>;

    size_t SampleOf(double seconds) const;
    void PlayTrack(const Score& score, size_t index, double at, DrumTakes& drums);
    // One note rendered on its own at full gain, without its silent end.
    std::vector<float> Solo(double hold, double midi, const Instrument& instrument) const;
    void MixIn(const std::vector<float>& sound, double at, float gain);
    void DropTrailingZeros();

    int _rate;
    std::vector<float> _samples;
};

}  // namespace rt
