#pragma once
// A colour of the colour exercises: its name (a string-table key, shown and spoken in the games) and
// its RGBA value.

#include <string>

#include "platform/Math.h"

namespace tiko {

struct ColorJuego {
    std::string Nombre;
    rt::Color Color;
};

}  // namespace tiko
