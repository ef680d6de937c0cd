#include "platform/Sequence.h"

namespace rt {

Sequence& Sequence::Do(std::function<void()> action) {
    steps_.push_back({Kind::Do, std::move(action), {}, {}, 0});
    return *this;
}
Sequence& Sequence::Wait(float seconds) {
    steps_.push_back({Kind::Wait, {}, {}, {}, seconds});
    return *this;
}
Sequence& Sequence::Wait(std::function<float()> seconds) {
    steps_.push_back({Kind::WaitDynamic, {}, {}, std::move(seconds), 0});
    return *this;
}
Sequence& Sequence::WaitRealtime(float seconds) {
    steps_.push_back({Kind::WaitRealtime, {}, {}, {}, seconds});
    return *this;
}
Sequence& Sequence::NextFrame() {
    steps_.push_back({Kind::NextFrame, {}, {}, {}, 0});
    return *this;
}
Sequence& Sequence::WaitUntil(std::function<bool()> condition) {
    steps_.push_back({Kind::WaitUntil, {}, std::move(condition), {}, 0});
    return *this;
}
Sequence& Sequence::While(std::function<bool()> step) {
    steps_.push_back({Kind::While, {}, std::move(step), {}, 0});
    return *this;
}
Sequence& Sequence::Loop() {
    loop_ = true;
    return *this;
}

}  // namespace rt
