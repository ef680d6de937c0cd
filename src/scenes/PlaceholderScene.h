#pragma once
// The stand-in for the intro cinematic until its own scene exists: a friendly picture of Tiko and one
// big translated line saying what will be there.

#include "platform/Component.h"

namespace rt {
class Engine;
}

namespace tiko {

// Marks the intro as seen when the stand-in starts, as the real cinematic does, so that the next start
// goes to the menu.
class PlaceholderScene : public rt::Component {
  public:
    bool MarcarCinematica = false;
    void Start() override;
};

void BuildCinematicaPlaceholder(rt::Engine& engine);

}  // namespace tiko
