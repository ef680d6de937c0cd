#pragma once
// The engine's side of sound: passes sources and one-shots to the audio device and keeps a record of
// what plays, so tests and the dump can tell which music and cues were heard without a sound card.

#include <string>
#include <vector>

#include "platform/AudioClip.h"

namespace rt {

class AudioDevice;
class AudioSource;

struct OneShotRecord {
    std::string clip;
    float volumeScale = 1;
    float gain = 1;  // volume of the source × scale
    float time = 0;  // unscaled seconds since start when it was played
};

struct PlayingRecord {
    std::string clip;
    std::string object;
    float volume = 1;
    float time = 0;
    bool loop = false;
};

class AudioSystem {
  public:
    explicit AudioSystem(AudioDevice& device) : device_(device) {}
    AudioDevice& device() { return device_; }

    // Every one-shot since the start (or since the last Take).
    const std::vector<OneShotRecord>& oneShots() const { return oneShots_; }
    std::vector<OneShotRecord> TakeOneShots();
    // One-shots played since the previous call (for the dump).
    std::vector<OneShotRecord> OneShotsSinceLastDump();
    // Sources playing now.
    std::vector<PlayingRecord> Playing() const;

  private:
    friend class AudioSource;
    friend class Engine;
    // Once a frame: every source's playback clock moves on by the real frame time.
    void Tick(float realSeconds);
    void Add(AudioSource* s) { sources_.push_back(s); }
    void Remove(AudioSource* s);
    void RecordOneShot(OneShotRecord r) {
        if (oneShots_.size() >= 4096) {
            oneShots_.erase(oneShots_.begin(), oneShots_.begin() + 2048);
            dumpCursor_ = dumpCursor_ > 2048 ? dumpCursor_ - 2048 : 0;
        }
        oneShots_.push_back(std::move(r));
    }
    AudioDevice& device_;
    std::vector<AudioSource*> sources_;
    std::vector<OneShotRecord> oneShots_;
    size_t dumpCursor_ = 0;
};

}  // namespace rt
