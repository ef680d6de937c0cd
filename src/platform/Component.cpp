#include "platform/Component.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace rt {

Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}
Engine& Component::engine() const {
    return gameObject_->engine();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !destroyRequested_;
}

void Component::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (!gameObject_ || !awoken_ || !gameObject_->activeInHierarchy()) return;
    if (on)
        engine().EnableComponent(*this);
    else
        engine().DisableComponent(*this);
}

void Component::Invoke(std::string name, float delaySeconds, std::function<void()> call) {
    InvokeRepeating(std::move(name), delaySeconds, 0.f, std::move(call));
}

void Component::InvokeRepeating(std::string name, float delaySeconds, float repeatSeconds, std::function<void()> call) {
    Engine& e = engine();
    e.delayed_.push_back(
        {lifeToken(), this, std::move(name), static_cast<double>(e.time_.time()) + std::max(0.f, delaySeconds),
         repeatSeconds > 0 ? std::max(repeatSeconds, 0.001f) : 0.f, std::move(call), e.nextCallOrder_++});
}

void Component::CancelInvoke(std::string_view name) {
    std::erase_if(engine().delayed_,
                  [&](const Engine::DelayedCall& d) { return d.component == this && d.name == name; });
}

void Component::CancelInvoke() {
    std::erase_if(engine().delayed_, [&](const Engine::DelayedCall& d) { return d.component == this; });
}

bool Component::IsInvoking(std::string_view name) const {
    for (const auto& d : engine().delayed_)
        if (d.component == this && d.name == name && !d.owner.expired()) return true;
    return false;
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    Engine& e = engine();
    if (!gameObject_->activeInHierarchy() || destroyRequested_) return {};  // like a coroutine on an inactive object
    auto run = std::make_unique<Engine::RunningSequence>();
    run->owner = lifeToken();
    run->component = this;
    run->id = e.nextSequence_++;
    run->sequence = std::move(sequence);
    run->startFrame = e.time_.frameCount();
    const uint64_t id = run->id;
    Engine::RunningSequence* raw = run.get();
    e.sequences_.push_back(std::move(run));
    if (!e.AdvanceSequence(*raw)) raw->stopped = true;
    return SequenceHandle{id};
}

void Component::StopSequence(SequenceHandle handle) {
    for (auto& s : engine().sequences_)
        if (s->id == handle.id && s->component == this) s->stopped = true;
}

void Component::StopAllSequences() {
    for (auto& s : engine().sequences_)
        if (s->component == this) s->stopped = true;
}

bool Component::IsRunning(SequenceHandle handle) const {
    for (const auto& s : engine().sequences_)
        if (s->id == handle.id && s->component == this) return !s->stopped;
    return false;
}

void Component::Expose(std::string name, std::function<void()> op) {
    operations_.push_back({std::move(name), [op = std::move(op)](const EventArg&) { op(); }});
}

void Component::Expose(std::string name, std::function<void(const EventArg&)> op) {
    operations_.push_back({std::move(name), std::move(op)});
}

void Component::ExposeFloat(std::string name, float* field) {
    floats_.push_back({std::move(name), field});
}

bool Component::CallOperation(std::string_view name, const EventArg& arg) {
    for (const auto& op : operations_)
        if (op.name == name) {
            // Copy: the handler may expose more operations and move the list.
            auto call = op.call;
            call(arg);
            return true;
        }
    return false;
}

float* Component::FindFloat(std::string_view name) {
    for (const auto& f : floats_)
        if (f.name == name) return f.field;
    return nullptr;
}

void Component::OnSceneLoaded(std::function<void(const std::string&)> callback) {
    engine().sceneListeners_.push_back({lifeToken(), std::move(callback)});
}

}  // namespace rt
