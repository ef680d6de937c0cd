#pragma once
// Stand-ins for the intro cinematic and the menu until their own scenes exist: a friendly picture of
// Tiko and one big translated line saying what will be there.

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
void BuildMenuPlaceholder(rt::Engine& engine);

}  // namespace tiko
