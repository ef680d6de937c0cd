#pragma once
// The font a language uses instead of the label's own (scripts the default font cannot draw well).

#include <memory>
#include <string>

#include "platform/Font.h"

namespace tiko {

struct FuenteIdioma {
    std::string Idioma;  // language code, as in the string table ("ru", "cs", ...)
    std::shared_ptr<const rt::Font> Fuente;
};

}  // namespace tiko
