#include "platform/backend/sdl/FingerIds.h"

namespace rt {

int FingerIds::Find(Key finger) const {
    for (std::size_t id = 0; id < keys_.size(); ++id)
        if (held_[id] && keys_[id] == finger) return static_cast<int>(id);
    return -1;
}

int FingerIds::Acquire(Key finger) {
    if (const int id = Find(finger); id >= 0) return id;
    for (std::size_t id = 0; id < keys_.size(); ++id) {
        if (!held_[id]) {
            keys_[id] = finger;
            held_[id] = true;
            return static_cast<int>(id);
        }
    }
    keys_.push_back(finger);
    held_.push_back(true);
    return static_cast<int>(keys_.size() - 1);
}

void FingerIds::Release(Key finger) {
    if (const int id = Find(finger); id >= 0) held_[static_cast<std::size_t>(id)] = false;
}

}  // namespace rt
