#include "platform/backend/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/NullBackend.h"
#include "platform/backend/sdl/ClipConversion.h"

namespace rt {
namespace {

// The game's clips are mono at 22050 Hz; mixing at their own rate and channel count keeps each clip's
// converted copy the size of the clip itself (a 44.1 kHz stereo copy would be four times larger).
constexpr int kRate = 22050;
constexpr int kChannels = 1;
constexpr int kLoudestQuarters = 16;  // gains are amplified up to 4x; above that they stay at 4x

}  // namespace

std::unique_ptr<AudioDevice> SdlAudioDevice::Open() {
    auto audio = std::make_unique<SdlSubsystem>(SDL_INIT_AUDIO);
    if (!audio->ok()) {
        BackendLog::Line(std::string("No sound: ") + SDL_GetError());
        return std::make_unique<NullAudioDevice>();
    }
    // 512 frames: 23 ms of latency, small enough for a tap's sound to feel immediate.
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, 512) != 0) {
        BackendLog::Line(std::string("No sound: ") + Mix_GetError());
        // Shutting the subsystem down would wait for SDL's thread that watches for sound cards to be
        // plugged in, which sleeps a tenth of a second at a time: a stall before the first frame. Idle,
        // it costs nothing, so it is left to the end of the process.
        audio->Abandon();
        return std::make_unique<NullAudioDevice>();
    }
    int rate = kRate, channels = kChannels;
    Uint16 format = AUDIO_S16SYS;
    Mix_QuerySpec(&rate, &format, &channels);  // the device may have changed rate or channels
    return std::make_unique<SdlAudioDevice>(std::move(audio), rate, channels);
}

SdlAudioDevice::SdlAudioDevice(std::unique_ptr<SdlSubsystem> audio, int rate, int channels)
    : audio_(std::move(audio)), rate_(rate), channels_(channels), mixer_(rate, channels) {
    Mix_HookMusic(&SdlAudioDevice::MixInto, this);
}

SdlAudioDevice::~SdlAudioDevice() {
    // Stop the device's thread before the mixer and the sample buffers it reads are freed.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
}

void SdlAudioDevice::MixInto(void* device, unsigned char* stream, int bytes) {
    auto& self = *static_cast<SdlAudioDevice*>(device);
    const size_t frames = static_cast<size_t>(bytes) / (sizeof(int16_t) * static_cast<size_t>(self.channels_));
    std::lock_guard<std::mutex> lock(self.mixing_);
    self.mixer_.Mix(reinterpret_cast<int16_t*>(stream), frames);
}

SdlAudioDevice::Converted& SdlAudioDevice::Convert(const ClipRef& clip) {
    auto found = clips_.find(clip.get());
    if (found != clips_.end()) return found->second;
    Converted converted;
    converted.clip = clip;
    converted.atClipLevel = std::make_shared<const std::vector<int16_t>>(ToDeviceFormat(*clip, rate_, channels_));
    return clips_.emplace(clip.get(), std::move(converted)).first->second;
}

SdlAudioDevice::Samples SdlAudioDevice::Louder(Converted& converted, int quarters) {
    Samples& samples = converted.louder[quarters];
    if (!samples)
        samples = std::make_shared<const std::vector<int16_t>>(
            Amplified(*converted.atClipLevel, static_cast<float>(quarters) / 4.f));
    return samples;
}

void SdlAudioDevice::DropUnusedClips() {
    // A clip that only this cache still holds can never be played again; voices keep their own
    // samples alive until they stop.
    std::erase_if(clips_, [](const auto& entry) { return entry.second.clip.use_count() == 1; });
}

uint32_t SdlAudioDevice::Play(const ClipRef& clip, float gain, bool loop, float startSeconds) {
    if (!clip || clip->samples.empty() || clip->sampleRate <= 0) return 0;
    DropUnusedClips();
    Converted& converted = Convert(clip);
    gain = std::max(gain, 0.f);
    float level = 1;
    Samples samples = converted.atClipLevel;
    if (gain > 1) {
        const int quarters = std::min(static_cast<int>(std::ceil(gain * 4)), kLoudestQuarters);
        level = static_cast<float>(quarters) / 4.f;
        samples = Louder(converted, quarters);
    }
    const size_t frames = samples->size() / static_cast<size_t>(channels_);
    const size_t offset = static_cast<size_t>(std::max(0.0, std::round(static_cast<double>(startSeconds) * rate_)));
    if (offset >= frames && !loop) return 0;  // starts past its end: nothing to hear
    // Music starts loud (the tails of its last bar sound over its first): it fades in instead of
    // clicking on, as does a loop joined part-way. A one-shot starts in silence and keeps its attack.
    const bool fadeIn = loop || offset > 0;
    std::lock_guard<std::mutex> lock(mixing_);
    const uint32_t voice = mixer_.Play(std::move(samples), gain / level, loop, offset, fadeIn);
    if (voice == 0) log_.Once("Every sound voice is busy; a sound was dropped");
    std::erase_if(levels_, [&](const auto& entry) { return !mixer_.Sounding(entry.first); });
    if (voice != 0 && level != 1) levels_[voice] = level;
    return voice;
}

void SdlAudioDevice::SetGain(uint32_t voice, float gain) {
    std::lock_guard<std::mutex> lock(mixing_);
    const auto level = levels_.find(voice);
    mixer_.SetGain(voice, gain / (level == levels_.end() ? 1.f : level->second));
}

void SdlAudioDevice::Pause(uint32_t voice) {
    std::lock_guard<std::mutex> lock(mixing_);
    mixer_.Pause(voice);
}

void SdlAudioDevice::Resume(uint32_t voice) {
    std::lock_guard<std::mutex> lock(mixing_);
    mixer_.Resume(voice);
}

void SdlAudioDevice::Stop(uint32_t voice) {
    std::lock_guard<std::mutex> lock(mixing_);
    levels_.erase(voice);
    mixer_.Stop(voice);
}

void SdlAudioDevice::SetMuted(bool muted) {
    std::lock_guard<std::mutex> lock(mixing_);
    mixer_.SetMuted(muted);
}

}  // namespace rt
