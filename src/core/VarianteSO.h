#pragma once
// One picture of a category: its name (a string-table key), the picture and the simpler picture used
// when many are counted in a row.

#include <string>

#include "platform/Sprite.h"

namespace tiko {

struct VarianteSO {
    std::string Nombre;
    rt::SpriteRef Imagen;
    rt::SpriteRef ImagenContar;
};

}  // namespace tiko
