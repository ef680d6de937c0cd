#pragma once
// The scene clock. Game code reads time only from here, never from the wall clock, so pausing (a time
// scale of 0) and tests stepping fixed frames behave the same as play.

namespace rt {

class Time {
  public:
    float deltaTime() const { return delta_; }                  // scaled seconds of this frame
    float unscaledDeltaTime() const { return unscaledDelta_; }  // real seconds of this frame
    float time() const { return time_; }                        // scaled seconds since start
    float unscaledTime() const { return unscaledTime_; }
    float timeSinceLevelLoad() const { return time_ - levelLoadTime_; }  // scaled, since the last scene load
    float timeScale() const { return scale_; }
    void SetTimeScale(float scale) { scale_ = scale < 0 ? 0 : scale; }
    long long frameCount() const { return frames_; }

    // Longest frame step taken at once: after a stall the game slows down rather than jumping.
    static constexpr float kMaxDelta = 0.1f;

  private:
    friend class Engine;
    void Advance(float realSeconds) {
        float d = realSeconds > kMaxDelta ? kMaxDelta : (realSeconds < 0 ? 0 : realSeconds);
        unscaledDelta_ = d;
        unscaledTime_ += d;
        delta_ = d * scale_;
        time_ += delta_;
        ++frames_;
    }
    void MarkLevelLoad() { levelLoadTime_ = time_; }

    float delta_ = 0, unscaledDelta_ = 0, time_ = 0, unscaledTime_ = 0, levelLoadTime_ = 0, scale_ = 1;
    long long frames_ = 0;
};

}  // namespace rt
