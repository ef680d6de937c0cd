#pragma once
// Sound through SDL2_mixer: 32 voices mixed at 44100 Hz stereo. Each clip is converted once to the
// device's rate and channels and kept while anyone holds the clip; louder-than-the-clip gains play
// a pre-amplified, soft-limited copy.
//
// Cannot do: raise a voice's gain, once started, above the gain it started with (it stays at that
// level; a louder sound needs a new Play). When every voice is busy a new sound is dropped.

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "platform/Backend.h"
#include "platform/backend/BackendLog.h"
#include "platform/backend/sdl/SdlSubsystem.h"

namespace rt {

class SdlAudioDevice : public AudioDevice {
  public:
    static constexpr int kVoices = 32;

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
    using Samples = std::shared_ptr<const std::vector<int16_t>>;  // interleaved, device format
    struct Converted {
        ClipRef clip;  // keeps the key's address from being reused while cached
        Samples atClipLevel;
        std::map<int, Samples> louder;  // by gain step, in quarters
    };
    struct Voice {
        uint32_t id = 0;
        Mix_Chunk chunk{};            // what the mixer reads; changed only while the channel is stopped
        Samples samples;              // keeps the chunk's data alive
        std::vector<int16_t> turned;  // a loop that starts part-way: the clip from the offset, then its start
        float level = 1;              // the gain the samples were made for
        bool paused = false;          // paused by the game (not by muting)
    };

    Converted& Convert(const ClipRef& clip);
    Samples Louder(Converted& converted, int quarters);
    int FreeChannel() const;
    int ChannelOf(uint32_t voice) const;
    void DropUnusedClips();

    std::unique_ptr<SdlSubsystem> audio_;
    int rate_;
    int channels_;
    std::map<const AudioClip*, Converted> clips_;
    std::array<Voice, kVoices> voices_{};
    uint32_t nextId_ = 1;
    bool muted_ = false;
    BackendLog log_;
};

}  // namespace rt
