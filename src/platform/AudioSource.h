#pragma once
// A source of sound on an object: one clip played, looped, paused and resumed, plus one-shots with a
// volume scale. Playback time runs on real time (a paused game keeps its music position only when the
// source itself is paused).

#include <cstdint>

#include "platform/AudioClip.h"
#include "platform/Component.h"

namespace rt {

class AudioSource : public Component {
  public:
    ClipRef clip;
    bool loop = false;
    bool playOnAwake = false;

    float volume() const { return volume_; }
    void SetVolume(float v);
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays a clip once on top of whatever plays, at volume × scale (a scale above 1 is louder).
    void PlayOneShot(const ClipRef& oneShot, float volumeScale = 1.f);
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    // Seconds into the clip; setting it moves playback there.
    float time() const { return time_; }
    void SetTime(float seconds);
    float clipLength() const { return clip ? clip->length() : 0.f; }

    void Awake() override;
    void OnDisable() override;
    void Attached() override;
    void Detached() override;
    // Advances playback time (called by the engine once per frame with real seconds).
    void Tick(float realSeconds);

  private:
    void StartVoice();
    void StopVoice();
    float volume_ = 1.f;
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    uint32_t voice_ = 0;
    ClipRef voiceClip_;
};

}  // namespace rt
