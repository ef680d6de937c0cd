#pragma once
// Marks an object whose 2D colliders move and report trigger contacts. There is no simulation: bodies are
// moved by code. Contacts are looked for between a body's colliders and every other collider, when at
// least one of the two is a trigger.

#include "platform/Component.h"

namespace rt {

class Rigidbody2D : public Component {
  public:
    enum class BodyType { Dynamic, Kinematic, Static };
    BodyType bodyType = BodyType::Kinematic;
};

}  // namespace rt
