#pragma once
// The string table: every text of the game in fourteen languages, read once from the resource
// "XML/cadenas" (root "ColCadenas", a list "Cadenas", one "Cadena" per entry with one attribute per
// language code).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Cadena.h"

namespace tiko {

class ContenedorCadenas {
  public:
    static constexpr const char* kRecurso = "XML/cadenas";

    std::vector<Cadena> Cadenas;  // in file order

    // Reads and parses the shipped table. Null when the resource is missing or malformed; `error` then
    // says why (the parser's message for a malformed file).
    static std::unique_ptr<ContenedorCadenas> Load(std::string& error);
    // Parses a table held in memory.
    static std::unique_ptr<ContenedorCadenas> Parse(std::string_view texto, std::string& error);

    // The first entry whose Spanish text is exactly `clave`; null when none.
    const Cadena* Buscar(std::string_view clave) const;
};

}  // namespace tiko
