#pragma once
// Sound through Web Audio, from the same synthesized clips as the desktop: each clip becomes an audio
// buffer once, each voice a buffer source with its own gain, all through one master gain and a gentle
// limiter. Levels change in short ramps, as the desktop's mixer changes them: a stop, pause, resume or
// mute over 40 ms, a gain over 20 ms, and a loop or a sound joined part-way fades in. A gain above 1
// plays the louder copy the desktop makes (ClipConversion), so loud cues round off the same way.
//
// Browsers let a page's sound start only from a touch or a click: until the first one, one-shots are
// not played (they would all sound at once at the first touch) and music waits to begin. The page's
// sound is suspended while the page is hidden.

#include <map>
#include <memory>

#include "platform/Backend.h"
#include "platform/backend/BackendLog.h"

namespace rt {

class WebAudioDevice : public AudioDevice {
  public:
    // A silent device when the browser has no Web Audio.
    static std::unique_ptr<AudioDevice> Open();

    uint32_t Play(const ClipRef& clip, float gain, bool loop, float startSeconds) override;
    void SetGain(uint32_t voice, float gain) override;
    void Pause(uint32_t voice) override;
    void Resume(uint32_t voice) override;
    void Stop(uint32_t voice) override;
    void SetMuted(bool muted) override;

  private:
    static constexpr int kLoudestQuarters = 16;  // as on the desktop: gains up to 4x
    struct Buffers {
        ClipRef clip;                   // kept so that the clip's address names no other clip
        std::map<int, int> byLoudness;  // quarters of gain (4 = the clip itself) -> buffer
    };
    int Buffer(const ClipRef& clip, int quarters);
    void DropUnusedClips();

    std::map<const AudioClip*, Buffers> clips_;
    std::map<uint32_t, float> levels_;  // voices playing a louder copy, and how much louder
    BackendLog log_;
};

}  // namespace rt
