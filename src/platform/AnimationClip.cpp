/*
 * Samples keyed values at a given time and assembles clips. Both Evaluate functions scan the keys
 * in stored order, so callers must supply them by ascending time. The builder methods append to
 * the clip and return it, which lets calls be chained.
 */
#include "platform/AnimationClip.h"

#include "platform/Math.h"

namespace rt {

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Outside the keyed range the end values hold, so the loop below deals with times strictly
    // between the first and last key.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const Keyframe &a = keys[i], &b = keys[i + 1];
        if (time < b.time) {
            const float span = b.time - a.time;
            // Keys at 1 s and 3 s sampled at 1.5 s give t = 0.25, so a linear blend from 10 to 20
            // yields 12.5. Where two keys share a time, the later one applies from that moment.
            const float t = span > 0 ? (time - a.time) / span : 1.f;
            switch (a.interpolation) {
                case Interpolation::Constant:
                    return a.value;
                case Interpolation::Linear:
                    return LerpUnclamped(a.value, b.value, t);
                case Interpolation::Smooth:
                    return LerpUnclamped(a.value, b.value, SmoothStep01(t));
            }
        }
    }
    return keys.back().value;
}

// Holds the sprite of the last key at or before the time; before the first key, that key's sprite
// already shows.
SpriteRef SpriteCurve::Evaluate(float time) const {
    SpriteRef current = keys.empty() ? nullptr : keys.front().sprite;
    for (const SpriteKey& k : keys) {
        if (k.time > time) break;
        current = k.sprite;
    }
    return current;
}

std::shared_ptr<AnimationClip> AnimationClip::Make(std::string name, float length, bool loop) {
    auto c = std::make_shared<AnimationClip>();
    c->name = std::move(name);
    c->length = length;
    c->loop = loop;
    return c;
}

AnimationClip& AnimationClip::Key(const std::string& path, Property property, std::vector<Keyframe> keys) {
    curves.push_back({path, property, {}, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::KeyFloat(const std::string& path, const std::string& field, std::vector<Keyframe> keys) {
    curves.push_back({path, Property::Float, field, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::KeySprites(const std::string& path, std::vector<SpriteKey> keys) {
    spriteCurves.push_back({path, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string operation, EventArg argument) {
    events.push_back({time, std::move(operation), std::move(argument)});
    return *this;
}

}  // namespace rt
