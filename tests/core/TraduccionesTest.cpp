// The shipped string table: it parses, every entry has all fourteen languages, and every text the game
// can show (labels of every scene, the texts the code sets, the names in the game state's tables) has
// an entry with no language left empty.

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/Cadena.h"
#include "core/ContenedorCadenas.h"
#include "core/GameManager.h"
#include "core/Localizator.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "support/GameHarness.h"

namespace {

using Harness = tiko::testing::GameHarness;
using tiko::Cadena;
using tiko::ContenedorCadenas;

std::unique_ptr<ContenedorCadenas> TablaDelJuego() {
    std::string error;
    auto tabla = ContenedorCadenas::Load(error);
    EXPECT_TRUE(tabla) << error;
    return tabla;
}

TEST(Traducciones, ShippedTableHasEveryLanguageForEveryEntry) {
    Harness h;
    auto tabla = TablaDelJuego();
    ASSERT_TRUE(tabla);
    ASSERT_FALSE(tabla->Cadenas.empty());
    std::set<std::string> claves;
    for (size_t i = 0; i < tabla->Cadenas.size(); ++i) {
        const Cadena& c = tabla->Cadenas[i];
        const std::string clave = c.CadenaES.value_or("(entry " + std::to_string(i + 1) + ")");
        EXPECT_TRUE(claves.insert(clave).second) << "'" << clave << "' appears twice; only the first would be used";
        for (const char* idioma : Cadena::Idiomas) {
            const auto* columna = c.Columna(idioma);
            EXPECT_TRUE(columna->has_value()) << "'" << clave << "' has no attribute " << idioma;
            if (columna->has_value()) {
                EXPECT_FALSE((*columna)->empty()) << "'" << clave << "' is empty in " << idioma;
            }
        }
    }
}

// The literals of TextosJuego.h, read from the header itself so that none can be forgotten.
std::vector<std::string> TextosDelCodigo() {
    std::ifstream in(std::string(TIKO_SOURCE_ROOT) + "/src/core/TextosJuego.h");
    EXPECT_TRUE(in) << "src/core/TextosJuego.h";
    std::vector<std::string> textos;
    std::string linea;
    while (std::getline(in, linea)) {
        linea = linea.substr(0, linea.find("//"));
        for (size_t i = linea.find('"'); i != std::string::npos; i = linea.find('"', i + 1)) {
            std::string texto;
            for (++i; i < linea.size() && linea[i] != '"'; ++i) {
                if (linea[i] == '\\' && i + 1 < linea.size()) {
                    ++i;
                    texto += linea[i] == 'n' ? '\n' : linea[i];
                } else {
                    texto += linea[i];
                }
            }
            textos.push_back(texto);
        }
    }
    return textos;
}

// Where each key was found, for the failure message.
using Claves = std::map<std::string, std::string>;

void Anadir(Claves& claves, std::string clave, const std::string& donde) {
    // The translator looks up a quoted key without its quotes.
    if (clave.size() >= 2 && clave.front() == '"' && clave.back() == '"') clave = clave.substr(1, clave.size() - 2);
    bool letras = false;
    for (unsigned char ch : clave) letras |= std::isalpha(ch) || ch >= 0x80;
    if (letras) claves.emplace(clave, donde);  // numbers and signs read the same in every language
}

TEST(Traducciones, EveryTextTheGameShowsIsTranslatedIntoEveryLanguage) {
    Claves claves;
    std::vector<std::string> escenas;
    {
        Harness h;
        escenas = h.engine().scenes().names();
        tiko::GameManager* gm = nullptr;
        h.Build([&](rt::Engine& e) {
            gm = &e.CreateObject("GameManager").AddComponent<tiko::GameManager>();
            tiko::ConfigurarGameManager(*gm, e);
        });
        for (const auto& c : gm->Categorias)
            for (const auto& v : c.Variantes) Anadir(claves, v.Nombre, "GameManager::Categorias " + c.NombreCategoria);
        for (const auto& v : gm->Puzles.Variantes) Anadir(claves, v.Nombre, "GameManager::Puzles");
        for (const auto& c : gm->Colores) Anadir(claves, c.Nombre, "GameManager::Colores");
        for (const auto& n : gm->nombresNivel) Anadir(claves, n, "GameManager::nombresNivel");
    }
    for (const std::string& t : TextosDelCodigo()) Anadir(claves, t, "TextosJuego.h");
    EXPECT_GT(claves.size(), 20u);

    // Every label with a translator in every scene, inactive ones included, as the scene is built.
    for (const std::string& escena : escenas) {
        Harness h;
        h.Load(escena);
        for (const tiko::Localizator* l : h.engine().FindObjectsOfType<tiko::Localizator>(true))
            Anadir(claves, l->TextoInicial(), "scene " + escena + ", object " + l->gameObject().name());
    }

    Harness h;
    auto tabla = TablaDelJuego();
    ASSERT_TRUE(tabla);
    for (const auto& [clave, donde] : claves) {
        const Cadena* c = tabla->Buscar(clave);
        if (!c) {
            ADD_FAILURE() << "'" << clave << "' (" << donde << ") is missing from resources/XML/cadenas.xml";
            continue;
        }
        for (const char* idioma : Cadena::Idiomas) {
            const auto* columna = c->Columna(idioma);
            if (!columna->has_value() || (*columna)->empty())
                ADD_FAILURE() << "'" << clave << "' (" << donde << ") has no text in " << idioma;
        }
    }
}

}  // namespace
