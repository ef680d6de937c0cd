#pragma once
// How one voice of the synthesizer sounds: its wave, envelope, filter and vibrato, and the soft drum
// kit that rhythm tracks play.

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

}  // namespace rt
