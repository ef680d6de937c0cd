#pragma once
// Mixes the voices that play into the device's output, a block of frames at a time. Every change of
// level is a short ramp, never a step: a voice that stops, pauses or resumes fades over kFade, a loop
// joined part-way or started afresh fades in over it, the whole output fades when muted, and a gain
// change glides over kGlide. A loop runs from its last frame straight into its first. The sum goes
// through the synthesizer's soft limiter, so the output never reaches full scale.
//
// Not thread-safe: a device that mixes on its own thread calls it under one lock.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace rt {

class AudioMixer {
  public:
    static constexpr int kVoices = 32;
    static constexpr float kFade = 0.04f;   // seconds: stop, pause, resume, fade-in, mute
    static constexpr float kGlide = 0.02f;  // seconds: a gain change

    using Samples = std::shared_ptr<const std::vector<int16_t>>;  // interleaved frames, in the output's format

    AudioMixer(int rate, int channels);

    // Starts a voice from `startFrame` (wrapped into a loop's length) at `gain`; a voice that fades in
    // rises from silence over kFade. Returns its id, 0 when every voice is busy or nothing is left to play.
    uint32_t Play(Samples samples, float gain, bool loop, size_t startFrame, bool fadeIn);
    void SetGain(uint32_t voice, float gain);
    void Pause(uint32_t voice);
    void Resume(uint32_t voice);
    // Fades the voice out; it is gone once silent.
    void Stop(uint32_t voice);
    // Fades everything out and holds it where it is (true), or fades it back in (false).
    void SetMuted(bool muted);

    // Writes `frames` frames of output.
    void Mix(int16_t* out, size_t frames);

    // Whether the voice still sounds (or fades, or is paused).
    bool Sounding(uint32_t voice) const;
    // Voices still sounding, fading or paused.
    int Voices() const;

  private:
    // A level that moves to its target in a straight line over a set number of frames.
    struct Ramp {
        float value = 0.f;
        float target = 0.f;
        float step = 0.f;
        int left = 0;
        void To(float to, int frames);
        float Next();
        bool Settled() const { return left == 0; }
    };
    struct Voice {
        uint32_t id = 0;
        Samples samples;
        size_t frame = 0;  // the next frame to play
        bool loop = false;
        bool paused = false;    // held at its frame
        bool pausing = false;   // fading out to pause
        bool stopping = false;  // fading out to stop
        float gain = 1.f;       // the level asked for, kept through a pause
        Ramp level;
    };

    Voice* Find(uint32_t id);
    int Frames(float seconds) const;
    void MixVoice(Voice& v, float* sum, size_t frames);

    int rate_;
    int channels_;
    std::array<Voice, kVoices> voices_{};
    uint32_t nextId_ = 1;
    bool muted_ = false;
    Ramp master_;
    std::vector<float> sum_;
};

}  // namespace rt
