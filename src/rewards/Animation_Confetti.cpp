/*
 * Finds the emitters by name at start and plays them on demand through the exposed hook.
 */
#include "rewards/Animation_Confetti.h"

#include <string>

#include "platform/Engine.h"
#include "platform/ParticleSystem.h"

namespace tiko {

Animation_Confetti::Animation_Confetti() {
    Expose("ActivarConfetti", [this] { ActivarConfetti(); });
}

void Animation_Confetti::Start() {
    // Names count from 1, indices from 0; an emitter that is not found stays null and is skipped
    // when firing.
    for (size_t i = 0; i < _confetti.size(); ++i) _confetti[i] = engine().Find("Confetti" + std::to_string(i + 1));
}

void Animation_Confetti::ActivarConfetti() {
    for (rt::GameObject* o : _confetti)
        if (o)
            if (auto* ps = o->GetComponent<rt::ParticleSystem>()) ps->Play();
}

}  // namespace tiko
