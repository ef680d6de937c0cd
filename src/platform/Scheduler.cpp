#include "platform/Scheduler.h"

#include <algorithm>

#include "platform/Time.h"

namespace rt {

void Scheduler::Invoke(const Living& owner, std::string name, float delaySeconds, float repeatSeconds,
                       std::function<void()> call) {
    delayed_.push_back({owner.lifeToken(), &owner, std::move(name),
                        static_cast<double>(time_.time()) + std::max(0.f, delaySeconds),
                        repeatSeconds > 0 ? std::max(repeatSeconds, 0.001f) : 0.f, std::move(call), nextCallOrder_++});
}

void Scheduler::CancelInvoke(const Living& owner, std::string_view name) {
    std::erase_if(delayed_, [&](const DelayedCall& d) { return d.owner == &owner && d.name == name; });
}

void Scheduler::CancelInvokes(const Living& owner) {
    std::erase_if(delayed_, [&](const DelayedCall& d) { return d.owner == &owner; });
}

bool Scheduler::IsInvoking(const Living& owner, std::string_view name) const {
    for (const auto& d : delayed_)
        if (d.owner == &owner && d.name == name && !d.life.expired()) return true;
    return false;
}

SequenceHandle Scheduler::StartSequence(const Living& owner, Sequence sequence) {
    auto run = std::make_unique<RunningSequence>();
    run->life = owner.lifeToken();
    run->owner = &owner;
    run->id = nextSequence_++;
    run->sequence = std::move(sequence);
    run->startFrame = time_.frameCount();
    const uint64_t id = run->id;
    RunningSequence* raw = run.get();
    sequences_.push_back(std::move(run));
    if (!AdvanceSequence(*raw)) raw->stopped = true;
    return SequenceHandle{id};
}

void Scheduler::StopSequence(const Living& owner, SequenceHandle handle) {
    for (auto& s : sequences_)
        if (s->id == handle.id && s->owner == &owner) s->stopped = true;
}

void Scheduler::StopSequences(const Living& owner) {
    for (auto& s : sequences_)
        if (s->owner == &owner) s->stopped = true;
}

bool Scheduler::IsRunning(const Living& owner, SequenceHandle handle) const {
    for (const auto& s : sequences_)
        if (s->id == handle.id && s->owner == &owner) return !s->stopped;
    return false;
}

void Scheduler::ForgetTheDead() {
    std::erase_if(delayed_, [](const DelayedCall& d) { return d.life.expired() || !d.life.lock()->alive; });
    for (auto& s : sequences_)
        if (s->life.expired() || !s->life.lock()->alive) s->stopped = true;
    std::erase_if(sequences_, [](const std::unique_ptr<RunningSequence>& s) { return s->stopped; });
}

void Scheduler::Clear() {
    sequences_.clear();
    delayed_.clear();
}

void Scheduler::RunDelayedCalls() {
    const double now = time_.time();
    const uint64_t lastOrder = nextCallOrder_;
    for (;;) {
        // The earliest due call scheduled before this pass began.
        DelayedCall* next = nullptr;
        for (auto& d : delayed_)
            if (d.due <= now && d.order < lastOrder &&
                (!next || d.due < next->due || (d.due == next->due && d.order < next->order)))
                next = &d;
        if (!next) break;
        auto life = next->life.lock();
        std::function<void()> call = next->call;
        if (next->repeat > 0) {
            next->due += next->repeat;
            next->order = nextCallOrder_++;
        } else {
            const uint64_t order = next->order;
            std::erase_if(delayed_, [&](const DelayedCall& d) { return d.order == order; });
        }
        if (life && life->alive) call();
    }
}

bool Scheduler::AdvanceSequence(RunningSequence& s) {
    const auto& steps = s.sequence.steps();
    bool suspendedThisPass = false;
    for (;;) {
        if (s.stopped) return false;
        auto life = s.life.lock();
        if (!life || !life->alive) return false;
        if (s.step >= steps.size()) {
            if (!s.sequence.loops() || steps.empty()) return false;
            s.step = 0;
            if (!suspendedThisPass) {
                // A loop with no wait in it would never give the frame back.
                s.waiting = true;
                s.resumeFrame = time_.frameCount() + 1;
                return true;
            }
            suspendedThisPass = false;
        }
        const Sequence::Step& st = steps[s.step];
        switch (st.kind) {
            case Sequence::Kind::Do:
                if (st.action) st.action();
                ++s.step;
                break;
            case Sequence::Kind::Wait:
            case Sequence::Kind::WaitDynamic:
                if (!s.waiting) {
                    const float secs =
                        st.kind == Sequence::Kind::Wait ? st.seconds : (st.duration ? st.duration() : 0.f);
                    s.waiting = true;
                    s.waitUntil = static_cast<double>(time_.time()) + secs;
                    return true;
                }
                if (static_cast<double>(time_.time()) + 1e-6 < s.waitUntil) return true;
                s.waiting = false;
                suspendedThisPass = true;
                ++s.step;
                break;
            case Sequence::Kind::WaitRealtime:
                if (!s.waiting) {
                    s.waiting = true;
                    s.waitUntilReal = static_cast<double>(time_.unscaledTime()) + st.seconds;
                    return true;
                }
                if (static_cast<double>(time_.unscaledTime()) + 1e-6 < s.waitUntilReal) return true;
                s.waiting = false;
                suspendedThisPass = true;
                ++s.step;
                break;
            case Sequence::Kind::NextFrame:
                if (!s.waiting) {
                    s.waiting = true;
                    s.resumeFrame = time_.frameCount() + 1;
                    return true;
                }
                if (time_.frameCount() < s.resumeFrame) return true;
                s.waiting = false;
                suspendedThisPass = true;
                ++s.step;
                break;
            case Sequence::Kind::WaitUntil:
                if (st.condition && !st.condition()) {
                    s.waiting = true;
                    return true;
                }
                s.waiting = false;
                suspendedThisPass = true;
                ++s.step;
                break;
            case Sequence::Kind::While:
                if (s.waiting && s.resumeFrame > time_.frameCount()) return true;
                if (st.condition && st.condition()) {
                    s.waiting = true;
                    s.resumeFrame = time_.frameCount() + 1;
                    return true;
                }
                s.waiting = false;
                suspendedThisPass = true;
                ++s.step;
                break;
        }
    }
}

void Scheduler::RunSequences() {
    // Sequences started during this pass already ran up to their first wait.
    const size_t count = sequences_.size();
    for (size_t i = 0; i < count && i < sequences_.size(); ++i) {
        RunningSequence& s = *sequences_[i];
        if (s.stopped) continue;
        if (s.startFrame == time_.frameCount()) continue;  // it ran up to its first wait when started
        if (!AdvanceSequence(s)) s.stopped = true;
    }
    std::erase_if(sequences_, [](const std::unique_ptr<RunningSequence>& s) { return s->stopped; });
}

}  // namespace rt
