#pragma once
// One nest set of the counting game (one per theme): its root object, its nest, and the look of each
// of the four bird colours on it.

#include <array>

#include "games/counting/Nido.h"
#include "platform/Math.h"
#include "platform/Sprite.h"

namespace rt {
class GameObject;
}

namespace tiko {

struct Nidos {
    rt::GameObject* _objetoPadre = nullptr;
    Nido _nido;
    std::array<rt::SpriteRef, 4> VariantesColor{};  // colour sample per colour index
    std::array<rt::Color, 4> Colores{};             // tint per colour index
};

}  // namespace tiko
