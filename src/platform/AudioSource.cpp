#include "platform/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/AudioSystem.h"
#include "platform/Backend.h"
#include "platform/Engine.h"
#include "platform/Time.h"

namespace rt {

void AudioSource::Attached() {
    engine().audio().Add(this);
}
void AudioSource::Detached() {
    StopVoice();
    engine().audio().Remove(this);
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    // A source on an inactive object falls silent, as a designer expects.
    if (playing_) Stop();
}

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.f, 1.f);
    if (voice_) engine().audio().device().SetGain(voice_, volume_);
}

void AudioSource::StartVoice() {
    StopVoice();
    if (!clip) return;
    voiceClip_ = clip;
    voice_ = engine().audio().device().Play(clip, volume_, loop, time_);
}

void AudioSource::StopVoice() {
    if (voice_) engine().audio().device().Stop(voice_);
    voice_ = 0;
    voiceClip_.reset();
}

void AudioSource::Play() {
    if (!clip) return;
    playing_ = true;
    paused_ = false;
    time_ = 0;
    StartVoice();
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
    StopVoice();
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    if (voice_) engine().audio().device().Pause(voice_);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (voice_) engine().audio().device().Resume(voice_);
}

void AudioSource::SetTime(float seconds) {
    const float len = clipLength();
    time_ = len > 0 ? std::clamp(seconds, 0.f, len) : 0.f;
    if (playing_ && !paused_) StartVoice();
}

void AudioSource::PlayOneShot(const ClipRef& oneShot, float volumeScale) {
    if (!oneShot) return;
    const float gain = volume_ * volumeScale;
    AudioSystem& audio = engine().audio();
    audio.device().Play(oneShot, gain, false, 0.f);
    audio.RecordOneShot({oneShot->name, volumeScale, gain, engine().time().unscaledTime()});
}

void AudioSource::Tick(float realSeconds) {
    if (!playing_ || paused_ || !clip) return;
    const float len = clip->length();
    time_ += realSeconds;
    if (len <= 0) return;
    if (time_ >= len) {
        if (loop) {
            time_ = std::fmod(time_, len);
        } else {
            playing_ = false;
            time_ = 0;
            StopVoice();
        }
    }
}

}  // namespace rt
