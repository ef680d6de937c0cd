#include "platform/AudioSystem.h"

#include <algorithm>

#include "platform/AudioSource.h"
#include "platform/GameObject.h"

namespace rt {

void AudioSystem::Remove(AudioSource* s) {
    std::erase(sources_, s);
}

void AudioSystem::Tick(float realSeconds) {
    for (size_t i = 0; i < sources_.size(); ++i) sources_[i]->Tick(realSeconds);
}

std::vector<OneShotRecord> AudioSystem::TakeOneShots() {
    std::vector<OneShotRecord> out;
    out.swap(oneShots_);
    dumpCursor_ = 0;
    return out;
}

std::vector<OneShotRecord> AudioSystem::OneShotsSinceLastDump() {
    std::vector<OneShotRecord> out(oneShots_.begin() + static_cast<long>(std::min(dumpCursor_, oneShots_.size())),
                                   oneShots_.end());
    dumpCursor_ = oneShots_.size();
    return out;
}

std::vector<PlayingRecord> AudioSystem::Playing() const {
    std::vector<PlayingRecord> out;
    for (const AudioSource* s : sources_)
        if (s->isPlaying() && s->clip)
            out.push_back({s->clip->name, s->gameObject().name(), s->volume(), s->time(), s->loop});
    return out;
}

}  // namespace rt
