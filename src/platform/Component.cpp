#include "platform/Component.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Scheduler.h"

namespace rt {

Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}
Engine& Component::engine() const {
    return gameObject_->engine();
}
Time& Component::time() const {
    return engine().time();
}
Random& Component::random() const {
    return engine().random();
}
Input& Component::input() const {
    return engine().input();
}
SceneManager& Component::scenes() const {
    return engine().scenes();
}
Store& Component::store() const {
    return engine().store();
}
Assets& Component::assets() const {
    return engine().assets();
}
AudioSystem& Component::audio() const {
    return engine().audio();
}
Physics2D& Component::physics2D() const {
    return engine().physics2D();
}
Application& Component::application() const {
    return engine().application();
}
Analytics& Component::analytics() const {
    return engine().analytics();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !destroyRequested_;
}

void Component::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (!gameObject_ || !awoken_ || !gameObject_->activeInHierarchy()) return;
    if (on)
        RunOnEnable();
    else
        RunOnDisable();
}

void Component::RunOnEnable() {
    if (enabledCalled_) return;
    enabledCalled_ = true;
    OnEnable();
}

void Component::RunOnDisable() {
    if (!enabledCalled_) return;
    enabledCalled_ = false;
    OnDisable();
}

void Component::Invoke(std::string name, float delaySeconds, std::function<void()> call) {
    InvokeRepeating(std::move(name), delaySeconds, 0.f, std::move(call));
}

void Component::InvokeRepeating(std::string name, float delaySeconds, float repeatSeconds, std::function<void()> call) {
    engine().scheduler().Invoke(*this, std::move(name), delaySeconds, repeatSeconds, std::move(call));
}

void Component::CancelInvoke(std::string_view name) {
    engine().scheduler().CancelInvoke(*this, name);
}

void Component::CancelInvoke() {
    engine().scheduler().CancelInvokes(*this);
}

bool Component::IsInvoking(std::string_view name) const {
    return engine().scheduler().IsInvoking(*this, name);
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    if (!gameObject_->activeInHierarchy() || destroyRequested_) return {};  // like a coroutine on an inactive object
    return engine().scheduler().StartSequence(*this, std::move(sequence));
}

void Component::StopSequence(SequenceHandle handle) {
    engine().scheduler().StopSequence(*this, handle);
}

void Component::StopAllSequences() {
    engine().scheduler().StopSequences(*this);
}

bool Component::IsRunning(SequenceHandle handle) const {
    return engine().scheduler().IsRunning(*this, handle);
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
    engine().scenes().OnSceneLoaded(*this, std::move(callback));
}

}  // namespace rt
