#pragma once
// The optional argument of an animation event or a message to a named operation.

#include <string>

namespace rt {

struct EventArg {
    std::string text;
    float number = 0;
    int integer = 0;
};

}  // namespace rt
