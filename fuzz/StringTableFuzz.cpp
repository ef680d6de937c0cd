// Any bytes as the string table: reading never crashes, however deep the nesting, however long the
// texts, however broken the UTF-8; a table that is read is one the game can use (every entry found
// again by its Spanish text), and a table that is refused says why.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/ContenedorCadenas.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto table = tiko::ContenedorCadenas::Parse(text, error);
    if (!table) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    for (const tiko::Cadena& cadena : table->Cadenas) {
        if (!cadena.CadenaES) continue;
        const tiko::Cadena* found = table->Buscar(*cadena.CadenaES);
        FUZZ_CHECK(found && found->CadenaES == cadena.CadenaES);
    }
    return 0;
}
