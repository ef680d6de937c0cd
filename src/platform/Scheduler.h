#pragma once
// Delayed calls by name and timed step sequences, both on the scene clock and both owned by
// something that lives (a component): what its owner scheduled does nothing once the owner is gone.
// Game code reaches it through its components (Component::Invoke, Component::StartSequence).
//
// Each frame the engine runs the due delayed calls, then the sequences, after the Updates.
// - A delayed call is due once the scaled game time reaches it; calls due in the same frame run in the
//   order of their due times, then of scheduling. A call scheduled while the calls run waits for the
//   next frame, and a repeating call runs at most once a frame.
// - A sequence runs at once up to its first wait when started, then resumes on later frames.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Sequence.h"
#include "platform/Weak.h"

namespace rt {

class Time;

class Scheduler {
  public:
    explicit Scheduler(const Time& time) : time_(time) {}

    // ---- delayed calls (repeatSeconds 0: once)
    void Invoke(const Living& owner, std::string name, float delaySeconds, float repeatSeconds,
                std::function<void()> call);
    void CancelInvoke(const Living& owner, std::string_view name);
    void CancelInvokes(const Living& owner);  // every delayed call of the owner
    bool IsInvoking(const Living& owner, std::string_view name) const;

    // ---- timed step sequences
    SequenceHandle StartSequence(const Living& owner, Sequence sequence);
    void StopSequence(const Living& owner, SequenceHandle handle);
    void StopSequences(const Living& owner);  // every sequence of the owner
    bool IsRunning(const Living& owner, SequenceHandle handle) const;

  private:
    friend class Engine;

    struct DelayedCall {
        std::weak_ptr<LifeToken> life;
        const Living* owner;
        std::string name;
        double due;
        float repeat;  // 0 = once
        std::function<void()> call;
        uint64_t order;
    };
    struct RunningSequence {
        std::weak_ptr<LifeToken> life;
        const Living* owner;
        uint64_t id;
        Sequence sequence;
        size_t step = 0;
        double waitUntil = 0;      // scaled time
        double waitUntilReal = 0;  // unscaled time
        long long resumeFrame = 0;
        long long startFrame = 0;
        bool waiting = false;
        bool stopped = false;
    };

    // The engine's part: once a frame, and when owners die or everything goes.
    void RunDelayedCalls();
    void RunSequences();
    void ForgetTheDead();  // drops what belongs to owners that no longer live
    void Clear();

    bool AdvanceSequence(RunningSequence& s);  // false when finished

    const Time& time_;
    std::vector<DelayedCall> delayed_;
    std::vector<std::unique_ptr<RunningSequence>> sequences_;
    uint64_t nextSequence_ = 1;
    uint64_t nextCallOrder_ = 1;
};

}  // namespace rt
