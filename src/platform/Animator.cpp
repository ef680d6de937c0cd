/*
 * Runs a controller's state machine on one object, keeping a state and a clip time for each layer.
 * Tick enters a default state where there is none, follows transitions, advances time, writes the
 * pose and fires the events passed. The setters only store parameter values, which the next Tick
 * weighs, while Play switches and poses at once. Parameters and layer states mirror the controller
 * and are rebuilt by EnsureLayers when the controller is replaced. Layers run in index order, so a
 * later layer overwrites a property that an earlier one also keys.
 */
#include "platform/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/BoxCollider.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"

namespace rt {

// The engine's list holds this pointer until Detached erases it, so the two calls must stay
// paired.
void Animator::Attached() {
    engine().animators_.push_back(this);
}
void Animator::Detached() {
    std::erase(engine().animators_, this);
}

void Animator::Awake() {
    EnsureLayers();
}

void Animator::EnsureLayers() {
    // Compared by address: the same controller keeps its parameter values and running states,
    // while another one discards both. Parameters added to the same controller afterwards are not
    // picked up.
    if (builtFor_ == controller.get()) return;
    builtFor_ = controller.get();
    params_.clear();
    layers_.clear();
    if (!controller) return;
    for (const auto& p : controller->parameters) params_.push_back({p.name, p.type, p.defaultValue});
    layers_.resize(controller->layers.size());
}

// Returns null for an unknown name, which the setters ignore silently. The pointer goes into
// params_, so it must not be kept across a rebuild.
Animator::Param* Animator::FindParam(std::string_view name) {
    EnsureLayers();
    for (auto& p : params_)
        if (p.name == name) return &p;
    return nullptr;
}

// Being const, this lookup cannot build the parameters. Until something else has called
// EnsureLayers, the getters find nothing and return false or 0.
const Animator::Param* Animator::FindParam(std::string_view name) const {
    for (const auto& p : params_)
        if (p.name == name) return &p;
    return nullptr;
}

// The trigger stays set until a transition that lists it is taken or ResetTrigger clears it;
// setting it twice before that counts as once.
void Animator::SetTrigger(std::string_view name) {
    if (Param* p = FindParam(name)) p->value = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Param* p = FindParam(name)) p->value = 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (Param* p = FindParam(name)) p->value = value ? 1.f : 0.f;
}
bool Animator::GetBool(std::string_view name) const {
    const Param* p = FindParam(name);
    return p && p->value != 0;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Param* p = FindParam(name)) p->value = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view name) const {
    const Param* p = FindParam(name);
    // Integers are stored as floats, so the value is rounded rather than cut: 2.9999 reads as 3.
    return p ? static_cast<int>(std::lround(p->value)) : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (Param* p = FindParam(name)) p->value = value;
}
float Animator::GetFloat(std::string_view name) const {
    const Param* p = FindParam(name);
    return p ? p->value : 0.f;
}

// Looks in the controller instead of layers_, so it also works before the layers are built.
bool Animator::HasState(std::string_view state, int layer) const {
    if (!controller || layer < 0 || layer >= static_cast<int>(controller->layers.size())) return false;
    for (const auto& s : controller->layers[static_cast<size_t>(layer)].states)
        if (s.name == state) return true;
    return false;
}

std::string Animator::currentState(int layer) const {
    if (!controller || layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
    const int s = layers_[static_cast<size_t>(layer)].state;
    // Until a state has been entered, the name of the layer's default state is reported.
    if (s < 0) return controller->layers[static_cast<size_t>(layer)].defaultState;
    return controller->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(s)].name;
}

float Animator::normalizedTime(int layer) const {
    if (!controller || layer < 0 || layer >= static_cast<int>(layers_.size())) return 0;
    const LayerState& ls = layers_[static_cast<size_t>(layer)];
    if (ls.state < 0) return 0;
    const auto& st = controller->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(ls.state)];
    const float len = st.clip ? st.clip->length : 0.f;
    // Not wrapped for loops: 3 s into a 2 s clip gives 1.5. A state without a clip, or with an
    // empty one, counts as finished, so exit times up to 1 are met at once.
    return len > 0 ? ls.time / len : 1.f;
}

void Animator::Enter(int layer, int state, float timeSeconds) {
    LayerState& ls = layers_[static_cast<size_t>(layer)];
    ls.state = state;
    ls.time = timeSeconds;
    // Requests a pose even if the next Tick moves no time, for instance at speed 0.
    ls.applyNow = true;
}

// A negative layer searches all layers, and each one holding a state of that name switches to it.
// An unknown name changes nothing.
void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    EnsureLayers();
    if (!controller) return;
    for (size_t l = 0; l < controller->layers.size(); ++l) {
        if (layer >= 0 && static_cast<size_t>(layer) != l) continue;
        const auto& states = controller->layers[l].states;
        for (size_t s = 0; s < states.size(); ++s)
            if (states[s].name == state) {
                // The start is a fraction of the clip: 0.5 of a 2 s clip starts at 1 s, and a
                // state without a clip starts at 0.
                const float len = states[s].clip ? states[s].clip->length : 0.f;
                Enter(static_cast<int>(l), static_cast<int>(s), normalizedTime * len);
                // Events at or before the start point are not fired: only what plays from here on.
                layers_[l].applyNow = true;
                ApplyPose(static_cast<int>(l));
                // The pose has just been written, so a Tick without movement need not write it
                // again.
                layers_[l].applyNow = false;
                break;
            }
    }
}

// Takes at most one transition and reports whether it did, so Tick can call it again for the new
// state. Within each pass the order of the list is the priority.
bool Animator::CheckTransitions(int layer) {
    const AnimatorLayer& L = controller->layers[static_cast<size_t>(layer)];
    LayerState& ls = layers_[static_cast<size_t>(layer)];
    const std::string& current = ls.state >= 0 ? L.states[static_cast<size_t>(ls.state)].name : L.defaultState;
    const float norm = normalizedTime(layer);
    auto holds = [&](const AnimatorTransition& t) {
        // The small tolerance absorbs rounding in the summed time: 0.999995 already meets an exit
        // time of 1.
        if (t.hasExitTime && norm + 1e-5f < t.exitTime) return false;
        for (const auto& c : t.conditions) {
            const Param* p = FindParam(c.parameter);
            // A condition on a parameter the controller lacks blocks the transition instead of
            // being skipped.
            if (!p) return false;
            switch (c.mode) {
                case ConditionMode::If:
                    if (p->value == 0) return false;
                    break;
                case ConditionMode::IfNot:
                    if (p->value != 0) return false;
                    break;
                case ConditionMode::Greater:
                    if (!(p->value > c.threshold)) return false;
                    break;
                case ConditionMode::Less:
                    if (!(p->value < c.threshold)) return false;
                    break;
                case ConditionMode::Equals:
                    // Both sides are rounded, so whole numbers held as floats compare as integers.
                    if (std::lround(p->value) != std::lround(c.threshold)) return false;
                    break;
                case ConditionMode::NotEqual:
                    if (std::lround(p->value) == std::lround(c.threshold)) return false;
                    break;
            }
        }
        return true;
    };
    // Transitions from any state come first, then those of the current state.
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& t : L.transitions) {
            const bool anyState = t.from.empty();
            if ((pass == 0) != anyState) continue;
            if (!anyState && t.from != current) continue;
            // Without this test, an any-state transition whose condition stays true would restart
            // its own target again and again.
            if (anyState && !t.canTransitionToSelf && t.to == current) continue;
            if (!holds(t)) continue;
            int target = -1;
            for (size_t s = 0; s < L.states.size(); ++s)
                if (L.states[s].name == t.to) target = static_cast<int>(s);
            // A target name missing from the layer skips the transition before its triggers are
            // consumed, leaving them set for another one.
            if (target < 0) continue;
            // Only the triggers named by the transition taken are cleared; bools and numbers keep
            // their values, and other triggers stay pending.
            for (const auto& c : t.conditions)
                if (Param* p = FindParam(c.parameter); p && p->type == ParameterType::Trigger) p->value = 0;
            Enter(layer, target, 0);
            return true;
        }
    return false;
}

namespace {
// An empty path means the root itself. Null means the path leads to no child, and ApplyPose then
// skips that curve.
GameObject* Resolve(GameObject& root, const std::string& path) {
    if (path.empty()) return &root;
    Transform* t = root.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}
}  // namespace

// Samples the layer's clip at its current time and writes the values to the targets. It leaves the
// layer's time unchanged, so calling it again at the same time writes the same values.
void Animator::ApplyPose(int layer) {
    const AnimatorLayer& L = controller->layers[static_cast<size_t>(layer)];
    const LayerState& ls = layers_[static_cast<size_t>(layer)];
    if (ls.state < 0) return;
    const AnimatorState& st = L.states[static_cast<size_t>(ls.state)];
    if (!st.clip) return;
    const AnimationClip& clip = *st.clip;
    float t = ls.time;
    // The stored time keeps growing, so it is folded only for sampling: 5 s into a 2 s loop
    // samples at 1 s. A clip that does not loop holds its last pose instead.
    if (clip.loop && clip.length > 0) t = std::fmod(t, clip.length);
    if (!clip.loop) t = std::min(t, clip.length);
    GameObject& root = gameObject();
    for (const Curve& c : clip.curves) {
        GameObject* target = Resolve(root, c.path);
        if (!target) continue;
        const float v = c.Evaluate(t);
        Transform& tr = target->transform();
        switch (c.property) {
            case Property::PositionX: {
                // The vector is read, changed in one component and written back, so axes without a
                // curve keep their values; the cases below do likewise.
                Vec3 p = tr.localPosition();
                p.x = v;
                tr.SetLocalPosition(p);
                break;
            }
            case Property::PositionY: {
                Vec3 p = tr.localPosition();
                p.y = v;
                tr.SetLocalPosition(p);
                break;
            }
            case Property::PositionZ: {
                Vec3 p = tr.localPosition();
                p.z = v;
                tr.SetLocalPosition(p);
                break;
            }
            case Property::RotationX: {
                Vec3 e = tr.localEulerAngles();
                e.x = v;
                tr.SetLocalEulerAngles(e);
                break;
            }
            case Property::RotationY: {
                Vec3 e = tr.localEulerAngles();
                e.y = v;
                tr.SetLocalEulerAngles(e);
                break;
            }
            case Property::RotationZ: {
                Vec3 e = tr.localEulerAngles();
                e.z = v;
                tr.SetLocalEulerAngles(e);
                break;
            }
            case Property::ScaleX: {
                Vec3 s = tr.localScale();
                s.x = v;
                tr.SetLocalScale(s);
                break;
            }
            case Property::ScaleY: {
                Vec3 s = tr.localScale();
                s.y = v;
                tr.SetLocalScale(s);
                break;
            }
            case Property::ScaleZ: {
                Vec3 s = tr.localScale();
                s.z = v;
                tr.SetLocalScale(s);
                break;
            }
            case Property::ScaleXY: {
                Vec3 s = tr.localScale();
                s.x = v;
                s.y = v;
                tr.SetLocalScale(s);
                break;
            }
            case Property::ColorR:
            case Property::ColorG:
            case Property::ColorB:
            case Property::ColorA: {
                // Relies on the four colour properties standing together in the enum in the order
                // R, G, B, A: ColorB gives 2. The pointer arrays below use the same order.
                const int ch = static_cast<int>(c.property) - static_cast<int>(Property::ColorR);
                if (auto* sr = target->GetComponent<SpriteRenderer>()) {
                    float* f[4] = {&sr->color.r, &sr->color.g, &sr->color.b, &sr->color.a};
                    *f[ch] = v;
                } else if (auto* tm = target->GetComponent<TextMesh>()) {
                    // A text's alpha is a field of its own and is written without a rebuild.
                    if (ch == 3) {
                        tm->alpha = v;
                    } else {
                        float* f[3] = {&tm->color.r, &tm->color.g, &tm->color.b};
                        float* g[3] = {&tm->topColor.r, &tm->topColor.g, &tm->topColor.b};
                        // Rebuilds the text only when a channel really changes, so a constant
                        // colour curve does not cost a rebuild per frame.
                        if (*f[ch] != v || *g[ch] != v) {
                            *f[ch] = *g[ch] = v;
                            tm->Rebuild();
                        }
                    }
                }
                break;
            }
            case Property::Active:
                // Flags are keyed as numbers: a linear curve from 0 to 1 switches on just after
                // its midpoint. Constant interpolation makes the switch fall on the key.
                target->SetActive(v > 0.5f);
                break;
            case Property::RendererEnabled:
                if (auto* r = target->GetComponent<Renderer>()) r->SetEnabled(v > 0.5f);
                break;
            case Property::ColliderEnabled:
                for (auto* col : target->GetComponents<Collider2D>()) col->SetEnabled(v > 0.5f);
                for (auto* col : target->GetComponents<BoxCollider>()) col->SetEnabled(v > 0.5f);
                break;
            case Property::Float:
                // Writes to each component that exposes a float of this name, not just to the
                // first one found.
                for (const auto& comp : target->components())
                    if (float* f = comp->FindFloat(c.field)) *f = v;
                break;
        }
    }
    for (const SpriteCurve& sc : clip.spriteCurves) {
        GameObject* target = Resolve(root, sc.path);
        if (!target) continue;
        // A sprite curve without keys evaluates to null, and that null is assigned.
        if (auto* sr = target->GetComponent<SpriteRenderer>()) sr->sprite = sc.Evaluate(t);
    }
}

// Sends the events that fall between two clip times to the components of this object. The lower
// end is excluded and the upper included, so consecutive steps neither repeat nor skip an event on
// their boundary.
void Animator::FireEvents(int layer, float from, float to) {
    const LayerState& ls = layers_[static_cast<size_t>(layer)];
    if (ls.state < 0) return;
    const AnimatorState& st = controller->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(ls.state)];
    if (!st.clip || st.clip->events.empty()) return;
    const AnimationClip& clip = *st.clip;
    // Copied now, because a handler called below may change the layer's state.
    const int state = ls.state;
    // Events in (from, to]; a looping clip repeats its events each time round.
    const float len = clip.length;
    // Due events are gathered before any is sent, so handlers run only after the scan is complete.
    std::vector<const AnimationEvent*> due;
    if (clip.loop && len > 0) {
        // Starts at the cycle containing from. For a 2 s loop with an event at 0.5, a step from
        // 1.9 to 2.6 tries 0.5 and 2.5, and only 2.5 is due. A from of -1 is raised to 0 here,
        // giving cycle 0.
        const float base = std::floor(std::max(from, 0.f) / len) * len;
        for (float cycle = base; cycle <= to; cycle += len)
            for (const auto& ev : clip.events) {
                const float at = cycle + ev.time;
                if (at > from && at <= to) due.push_back(&ev);
            }
    } else {
        // Time keeps running past the end of a clip that does not loop, so an event already passed
        // is not met again until the state is entered anew.
        for (const auto& ev : clip.events)
            if (ev.time > from && ev.time <= to) due.push_back(&ev);
    }
    for (const AnimationEvent* ev : due) {
        // An event may change the state (Play, a trigger handled next frame); stop when it did.
        if (layers_[static_cast<size_t>(layer)].state != state) return;
        if (!gameObject().SendMessage(ev->operation, ev->argument))
            Log("Event '" + ev->operation + "' of clip '" + clip.name + "' has no receiver");
    }
}

// Advances each layer by one frame. The order matters: the state is settled first, then time
// moves, the pose is written and the events passed are sent, so their handlers find the object
// already posed.
void Animator::Tick(float dt) {
    EnsureLayers();
    if (!controller) return;
    for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
        LayerState& ls = layers_[static_cast<size_t>(l)];
        const AnimatorLayer& L = controller->layers[static_cast<size_t>(l)];
        if (ls.state < 0) {
            int def = -1;
            for (size_t s = 0; s < L.states.size(); ++s)
                if (L.states[s].name == L.defaultState) def = static_cast<int>(s);
            // If no state bears the default's name, the first state is used; a layer with no
            // states is skipped.
            if (def < 0 && !L.states.empty()) def = 0;
            if (def < 0) continue;
            Enter(l, def, 0);
            // Starting from -1 lets events keyed at time 0 fire, since the lower end of the
            // interval is excluded.
            FireEvents(l, -1.f, 0.f);
        }
        // Transitions are checked before time moves, so a trigger set this frame switches at once.
        for (int hops = 0; hops < 4 && CheckTransitions(l); ++hops) {
            // Up to four transitions can chain in one Tick; the cap ends a ring of states whose
            // conditions all hold. Each state passed through is posed and fires its events at time
            // 0.
            ApplyPose(l);
            FireEvents(l, -1.f, 0.f);
        }
        // The state is looked up again here, since the transitions above may have changed it. Both
        // speeds multiply: 0.02 s at 2 and 0.5 gives a step of 0.02 s.
        const float step = dt * speed * L.states[static_cast<size_t>(ls.state)].speed;
        // A zero or negative step does not move time, so clips do not play backwards; a state just
        // entered still gets its pose from the branch below.
        if (step > 0) {
            const float from = ls.time;
            ls.time += step;
            ApplyPose(l);
            ls.applyNow = false;
            // The unwrapped times are passed on, which lets FireEvents see a step that crosses the
            // end of a loop.
            FireEvents(l, from, ls.time);
        } else if (ls.applyNow) {
            ApplyPose(l);
            ls.applyNow = false;
        }
    }
}

}  // namespace rt
