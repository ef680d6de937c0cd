#pragma once
// A font asset: a name the game refers to ("ruso") and the family looked up on the system.

#include <string>

namespace rt {

struct Font {
    std::string name;
    std::string family = "DejaVu Sans";
    bool bold = true;
};

}  // namespace rt
