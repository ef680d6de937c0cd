#include "platform/backend/web/WebAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/NullBackend.h"
#include "platform/backend/sdl/ClipConversion.h"
#include "platform/backend/web/WebBrowser.h"

namespace rt {

std::unique_ptr<AudioDevice> WebAudioDevice::Open() {
    if (!tw_audio_open()) {
        BackendLog::Line("No sound: this browser has no Web Audio");
        return std::make_unique<NullAudioDevice>();
    }
    return std::make_unique<WebAudioDevice>();
}

int WebAudioDevice::Buffer(const ClipRef& clip, int quarters) {
    Buffers& buffers = clips_[clip.get()];
    buffers.clip = clip;
    if (auto found = buffers.byLoudness.find(quarters); found != buffers.byLoudness.end()) return found->second;
    const std::vector<int16_t> louder =
        quarters == 4 ? std::vector<int16_t>{} : Amplified(clip->samples, static_cast<float>(quarters) / 4.f);
    const std::vector<int16_t>& samples = quarters == 4 ? clip->samples : louder;
    const int id = tw_audio_clip(samples.data(), static_cast<int>(samples.size()), clip->sampleRate);
    buffers.byLoudness[quarters] = id;
    return id;
}

void WebAudioDevice::DropUnusedClips() {
    // A clip only this cache still holds can never be played again. A voice keeps its buffer itself.
    for (auto it = clips_.begin(); it != clips_.end();) {
        if (it->second.clip.use_count() > 1) {
            ++it;
            continue;
        }
        for (const auto& [quarters, id] : it->second.byLoudness) tw_audio_clip_free(id);
        it = clips_.erase(it);
    }
}

uint32_t WebAudioDevice::Play(const ClipRef& clip, float gain, bool loop, float startSeconds) {
    if (!clip || clip->samples.empty() || clip->sampleRate <= 0) return 0;
    // Before the first touch the page may not sound: a one-shot now would be heard late, with the others.
    if (!loop && !tw_audio_running()) return 0;
    DropUnusedClips();
    gain = std::max(gain, 0.f);
    int quarters = 4;
    if (gain > 1) quarters = std::min(static_cast<int>(std::ceil(gain * 4)), kLoudestQuarters);
    const float level = static_cast<float>(quarters) / 4.f;
    // Music starts loud (its last bar's tails sound over its first): it fades in, as does a loop joined
    // part-way; a one-shot keeps its attack.
    const bool fadeIn = loop || startSeconds > 0;
    const uint32_t voice =
        tw_audio_play(Buffer(clip, quarters), gain / level, loop, std::max(startSeconds, 0.f), fadeIn);
    if (voice != 0 && level != 1) levels_[voice] = level;
    // One-shots end by themselves without a Stop; the oldest records go (voice ids only grow).
    if (levels_.size() > 256) levels_.erase(levels_.begin());
    return voice;
}

void WebAudioDevice::SetGain(uint32_t voice, float gain) {
    const auto level = levels_.find(voice);
    tw_audio_gain(voice, std::max(gain, 0.f) / (level == levels_.end() ? 1.f : level->second));
}

void WebAudioDevice::Pause(uint32_t voice) {
    tw_audio_pause(voice);
}

void WebAudioDevice::Resume(uint32_t voice) {
    tw_audio_resume(voice);
}

void WebAudioDevice::Stop(uint32_t voice) {
    levels_.erase(voice);
    tw_audio_stop(voice);
}

void WebAudioDevice::SetMuted(bool muted) {
    tw_audio_mute(muted);
}

}  // namespace rt
