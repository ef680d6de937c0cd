#pragma once
// A timed step sequence, written top to bottom as the game describes it:
//
//   StartSequence(Sequence()
//       .Do([this] { Celebrate(); })
//       .Wait(0.75f)
//       .Do([this] { PlayJoy(); })
//       .While([this] { return MoveOneFrame(); })   // once per frame until it answers false
//       .Do([this] { Finish(); }));
//
// Waits count scaled game time (a time scale of 0 holds them), except WaitRealtime.
// Steps run on the frame loop, after the Updates of the frame. No coroutines: this builds a plain list.

#include <cstdint>
#include <functional>
#include <vector>

namespace rt {

struct SequenceHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const SequenceHandle&) const = default;
};

class Sequence {
  public:
    enum class Kind { Do, Wait, WaitDynamic, WaitRealtime, NextFrame, WaitUntil, While };
    struct Step {
        Kind kind;
        std::function<void()> action;
        std::function<bool()> condition;
        std::function<float()> duration;
        float seconds = 0;
    };

    Sequence& Do(std::function<void()> action);
    Sequence& Wait(float seconds);
    // The wait's length is asked for when the step is reached.
    Sequence& Wait(std::function<float()> seconds);
    Sequence& WaitRealtime(float seconds);
    Sequence& NextFrame();
    // Waits until the condition holds; checked now and then once per frame.
    Sequence& WaitUntil(std::function<bool()> condition);
    // Calls step now and once per later frame for as long as it returns true.
    Sequence& While(std::function<bool()> step);
    // Starts again from the first step once the last has run (the sequence then runs until stopped).
    Sequence& Loop();

    const std::vector<Step>& steps() const { return steps_; }
    bool loops() const { return loop_; }

  private:
    std::vector<Step> steps_;
    bool loop_ = false;
};

}  // namespace rt
