#include "platform/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Synth.h"

namespace rt {

void AudioMixer::Ramp::To(float to, int frames) {
    target = to;
    if (frames <= 0) {
        value = to;
        step = 0.f;
        left = 0;
        return;
    }
    step = (to - value) / static_cast<float>(frames);
    left = frames;
}

float AudioMixer::Ramp::Next() {
    if (left > 0) {
        value += step;
        if (--left == 0) value = target;
    }
    return value;
}

AudioMixer::AudioMixer(int rate, int channels) : rate_(std::max(rate, 1)), channels_(std::max(channels, 1)) {
    master_.To(1.f, 0);
}

int AudioMixer::Frames(float seconds) const {
    return std::max(1, static_cast<int>(std::lround(seconds * static_cast<float>(rate_))));
}

AudioMixer::Voice* AudioMixer::Find(uint32_t id) {
    if (id == 0) return nullptr;
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

uint32_t AudioMixer::Play(Samples samples, float gain, bool loop, size_t startFrame, bool fadeIn) {
    if (!samples) return 0;
    const size_t frames = samples->size() / static_cast<size_t>(channels_);
    if (frames == 0) return 0;
    if (startFrame >= frames) {
        if (!loop) return 0;  // starts past its end: nothing to hear
        startFrame %= frames;
    }
    auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.id == 0; });
    if (free == voices_.end()) return 0;
    Voice& v = *free;
    v = Voice{};
    v.id = nextId_++;
    if (nextId_ == 0) nextId_ = 1;
    v.samples = std::move(samples);
    v.frame = startFrame;
    v.loop = loop;
    v.gain = std::max(gain, 0.f);
    v.level.To(fadeIn ? 0.f : v.gain, 0);
    if (fadeIn) v.level.To(v.gain, Frames(kFade));
    return v.id;
}

void AudioMixer::SetGain(uint32_t voice, float gain) {
    Voice* v = Find(voice);
    if (!v) return;
    v->gain = std::max(gain, 0.f);
    if (!v->paused && !v->pausing && !v->stopping) v->level.To(v->gain, Frames(kGlide));
}

void AudioMixer::Pause(uint32_t voice) {
    Voice* v = Find(voice);
    if (!v || v->paused || v->pausing || v->stopping) return;
    v->pausing = true;
    v->level.To(0.f, Frames(kFade));
}

void AudioMixer::Resume(uint32_t voice) {
    Voice* v = Find(voice);
    if (!v || v->stopping || (!v->paused && !v->pausing)) return;
    v->paused = false;
    v->pausing = false;
    v->level.To(v->gain, Frames(kFade));
}

void AudioMixer::Stop(uint32_t voice) {
    Voice* v = Find(voice);
    if (!v) return;
    if (v->paused) {
        *v = Voice{};  // silent already
        return;
    }
    v->stopping = true;
    v->pausing = false;
    v->level.To(0.f, Frames(kFade));
}

void AudioMixer::SetMuted(bool muted) {
    if (muted == muted_) return;
    muted_ = muted;
    master_.To(muted ? 0.f : 1.f, Frames(kFade));
}

bool AudioMixer::Sounding(uint32_t voice) const {
    return voice != 0 && std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
}

int AudioMixer::Voices() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.id != 0; }));
}

void AudioMixer::MixVoice(Voice& v, float* sum, size_t frames) {
    const std::vector<int16_t>& s = *v.samples;
    const size_t width = static_cast<size_t>(channels_);
    const size_t total = s.size() / width;
    for (size_t f = 0; f < frames; ++f) {
        if (v.frame >= total) {
            if (!v.loop) {
                v = Voice{};
                return;
            }
            v.frame = 0;  // the loop's end runs straight into its start
        }
        const float gain = v.level.Next() * (1.f / 32768.f);
        const int16_t* in = s.data() + v.frame * width;
        float* o = sum + f * width;
        for (size_t c = 0; c < width; ++c) o[c] += static_cast<float>(in[c]) * gain;
        ++v.frame;
        if (v.level.Settled() && (v.stopping || v.pausing)) {
            if (v.stopping) {
                v = Voice{};
            } else {
                v.pausing = false;
                v.paused = true;
            }
            return;
        }
    }
}

void AudioMixer::Mix(int16_t* out, size_t frames) {
    const size_t width = static_cast<size_t>(channels_);
    const size_t count = frames * width;
    if (muted_ && master_.Settled()) {
        // Silent and held where it is; what was fading out to stop is gone.
        for (Voice& v : voices_)
            if (v.stopping) v = Voice{};
        std::fill(out, out + count, int16_t{0});
        return;
    }
    sum_.assign(count, 0.f);
    for (Voice& v : voices_)
        if (v.id != 0 && !v.paused) MixVoice(v, sum_.data(), frames);
    for (size_t f = 0; f < frames; ++f) {
        const float master = master_.Next();
        for (size_t c = 0; c < width; ++c) {
            const float y = Synth::SoftLimit(sum_[f * width + c] * master) * 32767.f;
            out[f * width + c] = static_cast<int16_t>(std::lround(y));
        }
    }
}

}  // namespace rt
