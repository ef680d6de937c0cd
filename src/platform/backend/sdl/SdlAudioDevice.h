#pragma once
// Sound through SDL2_mixer's device, mixed by the runtime's own AudioMixer (hooked in as the mixer's
// music): up to 32 voices at the clips' own rate, every change of level a short ramp, loops joined
// without a gap. Each clip is converted once to the device's rate and channels and kept while anyone
// holds the clip; louder-than-the-clip gains play a pre-amplified, soft-limited copy, so a loud cue is
// rounded on its own before it meets the music. When every voice is busy a new sound is dropped.

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/AudioMixer.h"
#include "platform/Backend.h"
#include "platform/backend/BackendLog.h"
#include "platform/backend/sdl/SdlSubsystem.h"

namespace rt {

class SdlAudioDevice : public AudioDevice {
  public:
    // The null device, with one logged line, when no sound card can be opened.
    static std::unique_ptr<AudioDevice> Open();

    SdlAudioDevice(std::unique_ptr<SdlSubsystem> audio, int rate, int channels);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    uint32_t Play(const ClipRef& clip, float gain, bool loop, float startSeconds) override;
    void SetGain(uint32_t voice, float gain) override;
    void Pause(uint32_t voice) override;
    void Resume(uint32_t voice) override;
    void Stop(uint32_t voice) override;
    void SetMuted(bool muted) override;

  private:
    using Samples = AudioMixer::Samples;
    struct Converted {
        ClipRef clip;  // keeps the key's address from being reused while cached
        Samples atClipLevel;
        std::map<int, Samples> louder;  // by gain step, in quarters
    };

    static void MixInto(void* device, unsigned char* stream, int bytes);
    Converted& Convert(const ClipRef& clip);
    Samples Louder(Converted& converted, int quarters);
    void DropUnusedClips();

    std::unique_ptr<SdlSubsystem> audio_;
    int rate_;
    int channels_;
    std::map<const AudioClip*, Converted> clips_;  // touched only by the game's thread
    std::mutex mixing_;                            // the mixer is shared with the device's thread
    AudioMixer mixer_;
    std::map<uint32_t, float> levels_;  // the gain each louder voice's samples were made for
    BackendLog log_;
};

}  // namespace rt
