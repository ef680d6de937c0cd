#pragma once
// The victory panel's three stars as they are drawn, left to right: '*' a lit star, '-' an empty one,
// '?' a star missing or showing another picture.

#include <string>

#include "platform/Engine.h"
#include "platform/SpriteRenderer.h"

namespace rt::testing {

inline std::string PanelStars(Engine& e) {
    std::string out;
    for (int i = 1; i <= 3; ++i) {
        const GameObject* o = e.Find("Estrella" + std::to_string(i));
        const SpriteRenderer* r = o ? o->GetComponent<SpriteRenderer>() : nullptr;
        const std::string picture = r && r->sprite ? r->sprite->name() : "";
        out += picture == "star" ? '*' : picture == "star_empty" ? '-' : '?';
    }
    return out;
}

}  // namespace rt::testing
