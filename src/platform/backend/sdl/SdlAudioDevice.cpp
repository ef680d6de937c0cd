#include "platform/backend/sdl/SdlAudioDevice.h"

#include <SDL.h>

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

int Volume(float gain, float level) {
    return static_cast<int>(std::lround(std::clamp(gain / level, 0.f, 1.f) * MIX_MAX_VOLUME));
}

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
        return std::make_unique<NullAudioDevice>();
    }
    int rate = kRate, channels = kChannels;
    Uint16 format = AUDIO_S16SYS;
    Mix_QuerySpec(&rate, &format, &channels);  // the device may have changed rate or channels
    return std::make_unique<SdlAudioDevice>(std::move(audio), rate, channels);
}

SdlAudioDevice::SdlAudioDevice(std::unique_ptr<SdlSubsystem> audio, int rate, int channels)
    : audio_(std::move(audio)), rate_(rate), channels_(channels) {
    Mix_AllocateChannels(kVoices);
}

SdlAudioDevice::~SdlAudioDevice() {
    // Stop the mixer thread before the sample buffers it reads are freed with the members.
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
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

int SdlAudioDevice::FreeChannel() const {
    for (int channel = 0; channel < kVoices; ++channel)
        if (voices_[static_cast<size_t>(channel)].id == 0 || !Mix_Playing(channel)) return channel;
    return -1;
}

int SdlAudioDevice::ChannelOf(uint32_t voice) const {
    if (voice == 0) return -1;
    for (int channel = 0; channel < kVoices; ++channel)
        if (voices_[static_cast<size_t>(channel)].id == voice) return channel;
    return -1;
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
    const size_t frameSize = static_cast<size_t>(channels_);
    const size_t frames = samples->size() / frameSize;
    size_t offset = static_cast<size_t>(std::max(0.0, std::round(static_cast<double>(startSeconds) * rate_)));
    if (offset >= frames) {
        if (!loop) return 0;  // starts past its end: nothing to hear
        offset %= frames;
    }
    const int channel = FreeChannel();
    if (channel < 0) {
        log_.Once("Every sound voice is busy; a sound was dropped");
        return 0;
    }
    Voice& voice = voices_[static_cast<size_t>(channel)];
    Mix_HaltChannel(channel);  // already silent; makes sure the mixer has let go of the old chunk
    voice.turned.clear();
    voice.samples = samples;
    const int16_t* data = samples->data() + offset * frameSize;
    size_t count = (frames - offset) * frameSize;
    if (loop && offset > 0) {
        // Looping a view from the offset would repeat only the tail; the turned copy plays on from
        // the offset and then repeats the whole clip seamlessly.
        voice.turned.reserve(samples->size());
        voice.turned.assign(data, samples->data() + samples->size());
        voice.turned.insert(voice.turned.end(), samples->data(), data);
        data = voice.turned.data();
        count = voice.turned.size();
    }
    voice.chunk.allocated = 0;  // memory is ours, not the mixer's
    // The mixer only reads the chunk's samples.
    voice.chunk.abuf = reinterpret_cast<Uint8*>(const_cast<int16_t*>(data));
    voice.chunk.alen = static_cast<Uint32>(count * sizeof(int16_t));
    voice.chunk.volume = MIX_MAX_VOLUME;
    voice.level = level;
    voice.paused = false;
    voice.id = nextId_++;
    if (nextId_ == 0) nextId_ = 1;
    Mix_Volume(channel, Volume(gain, level));
    if (Mix_PlayChannel(channel, &voice.chunk, loop ? -1 : 0) < 0) {
        log_.Once(std::string("A sound could not start: ") + Mix_GetError());
        voice.id = 0;
        return 0;
    }
    if (muted_) Mix_Pause(channel);
    return voice.id;
}

void SdlAudioDevice::SetGain(uint32_t voice, float gain) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    const Voice& v = voices_[static_cast<size_t>(channel)];
    if (gain > v.level) log_.Once("A playing sound cannot be made louder than it started; it stays at that level");
    Mix_Volume(channel, Volume(std::max(gain, 0.f), v.level));
}

void SdlAudioDevice::Pause(uint32_t voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    voices_[static_cast<size_t>(channel)].paused = true;
    Mix_Pause(channel);
}

void SdlAudioDevice::Resume(uint32_t voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    voices_[static_cast<size_t>(channel)].paused = false;
    if (!muted_) Mix_Resume(channel);
}

void SdlAudioDevice::Stop(uint32_t voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    Voice& v = voices_[static_cast<size_t>(channel)];
    v.id = 0;
    v.samples.reset();
    v.turned = {};
}

void SdlAudioDevice::SetMuted(bool muted) {
    if (muted == muted_) return;
    muted_ = muted;
    if (muted) {
        Mix_Pause(-1);
        return;
    }
    // Back as they were: what the game had paused stays paused.
    for (int channel = 0; channel < kVoices; ++channel) {
        const Voice& v = voices_[static_cast<size_t>(channel)];
        if (v.id != 0 && !v.paused) Mix_Resume(channel);
    }
}

}  // namespace rt
