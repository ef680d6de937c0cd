#pragma once
// An animation clip: keyed properties of an object and its children, and events that call named
// operations of the components on the animator's object ("timeline hooks").
//
// A curve names its target by a path of child names below the animator's object ("" is the object
// itself, "Panel/Boton" a grandchild) and the property it keys.

#include <memory>
#include <string>
#include <vector>

#include "platform/EventArg.h"
#include "platform/Sprite.h"

namespace rt {

enum class Property {
    PositionX,
    PositionY,
    PositionZ,  // local position
    RotationX,
    RotationY,
    RotationZ,  // local Euler angles, degrees
    ScaleX,
    ScaleY,
    ScaleZ,   // local scale
    ScaleXY,  // both x and y scale at once
    ColorR,
    ColorG,
    ColorB,
    ColorA,           // the sprite's colour, or a text's fill (both colours), or a particle tint
    Active,           // the target object's active flag (value > 0.5)
    RendererEnabled,  // the target's renderer (sprite or text)
    ColliderEnabled,  // the target's colliders, 2D and 3D boxes alike
    Float,            // a float field exposed by a component (the curve's field name)
};

enum class Interpolation { Linear, Constant, Smooth };

struct Keyframe {
    float time = 0;
    float value = 0;
    Interpolation interpolation = Interpolation::Linear;  // towards the next key
};

struct Curve {
    std::string path;
    Property property = Property::PositionX;
    std::string field;  // for Property::Float
    std::vector<Keyframe> keys;
    float Evaluate(float time) const;
};

struct SpriteKey {
    float time = 0;
    SpriteRef sprite;
};

struct SpriteCurve {
    std::string path;
    std::vector<SpriteKey> keys;
    SpriteRef Evaluate(float time) const;
};

struct AnimationEvent {
    float time = 0;
    std::string operation;
    EventArg argument;
};

struct AnimationClip {
    std::string name;
    float length = 1.f;  // seconds
    bool loop = false;
    std::vector<Curve> curves;
    std::vector<SpriteCurve> spriteCurves;
    std::vector<AnimationEvent> events;

    // Builder helpers for scene code.
    static std::shared_ptr<AnimationClip> Make(std::string name, float length, bool loop = false);
    AnimationClip& Key(const std::string& path, Property property, std::vector<Keyframe> keys);
    AnimationClip& KeyFloat(const std::string& path, const std::string& field, std::vector<Keyframe> keys);
    AnimationClip& KeySprites(const std::string& path, std::vector<SpriteKey> keys);
    AnimationClip& Event(float time, std::string operation, EventArg argument = {});
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace rt
