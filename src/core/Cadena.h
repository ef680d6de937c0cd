#pragma once
// One entry of the string table: the same text in fourteen languages. The Spanish text is the key.
// A column may be absent (the file left its attribute out), which is not the same as empty.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tiko {

struct Cadena {
    // Language codes in column order; they are also the attribute names in the file.
    static constexpr std::array<const char*, 14> Idiomas{"es", "en", "it", "fr", "de", "pt", "sv",
                                                         "no", "ru", "fi", "da", "cs", "ct", "ko"};

    std::optional<std::string> CadenaES, CadenaEN, CadenaIT, CadenaFR, CadenaDE, CadenaPT, CadenaSV, CadenaNO, CadenaRU,
        CadenaFI, CadenaDA, CadenaCS, CadenaCT, CadenaKO;

    // The column of a language code; null for a code the table has no column for.
    const std::optional<std::string>* Columna(std::string_view idioma) const { return ColumnaDe(*this, idioma); }
    std::optional<std::string>* Columna(std::string_view idioma) { return ColumnaDe(*this, idioma); }

  private:
    template <class Self>
    static auto ColumnaDe(Self& c, std::string_view idioma) -> decltype(&c.CadenaES) {
        decltype(&c.CadenaES) columnas[] = {&c.CadenaES, &c.CadenaEN, &c.CadenaIT, &c.CadenaFR, &c.CadenaDE,
                                            &c.CadenaPT, &c.CadenaSV, &c.CadenaNO, &c.CadenaRU, &c.CadenaFI,
                                            &c.CadenaDA, &c.CadenaCS, &c.CadenaCT, &c.CadenaKO};
        for (size_t i = 0; i < Idiomas.size(); ++i)
            if (idioma == Idiomas[i]) return columnas[i];
        return nullptr;
    }
};

}  // namespace tiko
