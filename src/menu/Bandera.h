#pragma once
// One language of the language panel: its code and the flag the language button shows for it.

#include <string>

#include "platform/Sprite.h"

namespace tiko {

struct Bandera {
    std::string Idioma;  // a language code of the string table ("es", "ct" ...)
    rt::SpriteRef Boton;
};

}  // namespace tiko
