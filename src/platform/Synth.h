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
#include <string_view>
#include <vector>

#include "platform/AudioClip.h"

namespace rt {

enum class Wave { Sine, Triangle, Pulse, Saw, Noise };

// Linear attack, then an exponential fall to the sustain level while held, and an exponential
// release once let go. A fall to zero (sustain 0, or the release) lands exactly on zero at its
// stated time, so every voice ends in true silence.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.3f;
    float sustain = 0.7f;
    float release = 0.1f;
};

// How one voice sounds.
struct Instrument {
    Wave wave = Wave::Sine;
    float width = 0.5f;  // of a pulse: 0.5 is square, smaller is thinner
    Envelope envelope;
    // Low-pass in Hz, 0 for none. It rounds a pulse or saw by smoothing its edges (a low-pass in
    // effect, at no cost) and filters noise; sine and triangle are soft already.
    float cutoff = 0.f;
    float cutoffFollow = 0.f;  // 0..1: how far the cutoff closes as the envelope falls (plucks darken)
    float vibratoDepth = 0.f;  // semitones
    float vibratoRate = 5.f;
    float vibratoDelay = 0.2f;  // the vibrato fades in over this time, as a singer's does
    float tremoloDepth = 0.f;   // 0..1 of amplitude
    float tremoloRate = 6.f;
    float glide = 0.f;  // semitones the pitch slides in from (negative: from below)
    float glideTime = 0.05f;
    float partialRatio = 0.f;  // an extra sine partial at this multiple: 2 octave, 4 marimba, 2.76 bell
    float partialLevel = 0.f;
    float partialDecay = 0.2f;
    float detune = 0.f;  // cents of a second, detuned oscillator for a soft chorus; 0 for none
};

enum class Drum { Kick, Snare, Hat, Shaker, Wood, Tick, Clap };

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

// One note of a track, in beats from the start of the piece.
struct Note {
    double beat = 0.0;
    double beats = 1.0;
    int midi = 60;  // for a drum track, the Drum
    float velocity = 1.f;
    int chordIndex = 0;  // place within a chord, for strumming
};

struct Track {
    Instrument instrument;
    float gain = 1.f;
    bool drums = false;
    float gate = 0.9f;    // how much of its written length a note is held
    float strum = 0.f;    // seconds between the notes of a chord, low to high
    float echo = 0.f;     // how much of the track is sent to the score's echo
    double length = 0.0;  // beats written
    std::vector<Note> notes;
};

// A piece of music written in a small text notation, one track at a time.
//
// Melody:  "C5:1 E5:.5 G5:.5 | A5:2 r:2 | C4+E4+G4:4 | Bb3:1/3 ..."
//   a note is a letter A-G, an optional # or b, and an octave (C4 is middle C), or a MIDI number;
//   "r" is a rest; notes joined by "+" sound together; ":beats" gives the length as a decimal or a
//   fraction and carries on to the following notes until changed.
// Rhythm:  "K.h.S.h. | K.hkS.hh"  one character per step of `stepBeats`:
//   k kick, s snare, h closed hat, x shaker, w woodblock, t tick, c clap, "." rest;
//   a capital letter is an accented hit.
// In both, "|" marks a bar line and is checked against the metre; spaces are free. Every mistake
// (an unknown word, a bar line off the bar, a track longer or shorter than the piece) is recorded in
// `problems`, so a slip in a tune is found by a test instead of by ear.
struct Score {
    double tempo = 120.0;  // beats per minute
    int beatsPerBar = 4;
    int bars = 8;
    double echoBeats = 0.75;  // the echo that tracks send to: its delay and how much each repeat keeps
    float echoFeedback = 0.3f;
    std::vector<Track> tracks;
    std::vector<std::string> problems;

    Track& Melody(const Instrument& instrument, float gain, std::string_view notation);
    Track& Rhythm(float gain, double stepBeats, std::string_view pattern);

    double Beats() const { return static_cast<double>(bars) * beatsPerBar; }
    double SecondsPerBeat() const { return 60.0 / tempo; }
    // The exact length of the piece in samples: what a loop repeats.
    size_t Samples(int sampleRate) const;
    size_t SampleAt(double beat, int sampleRate) const;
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
