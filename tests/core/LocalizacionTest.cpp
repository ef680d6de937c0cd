// The string table and its lookups: the file format, Spanish keys, missing and empty translations,
// quoted keys, the translator's sizes and fonts per language, and a game that still starts and shows
// its keys when the table is missing or broken.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "core/ContenedorCadenas.h"
#include "core/GameManager.h"
#include "core/Localizator.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/TextMesh.h"

namespace {

using tiko::ContenedorCadenas;
using tiko::GameManager;
using tiko::Localizator;

// An engine whose resources hold the given table (none when `tabla` is empty), with its game state.
struct Juego {
    std::filesystem::path raiz;
    std::unique_ptr<rt::Engine> engine;
    GameManager* gm = nullptr;

    // A missing optional writes no file at all, whereas one holding an empty string would write an
    // empty file; the two are different situations for the reader of the table.
    explicit Juego(const std::optional<std::string>& tabla, const std::string& idioma = "en") {
        static int contador = 0;
        // The random number keeps test processes running at the same time apart, and the counter
        // separates several Juego objects within one process.
        raiz = std::filesystem::temp_directory_path() /
               ("tiko-test-cadenas-" + std::to_string(std::random_device{}()) + "-" + std::to_string(++contador));
        std::filesystem::remove_all(raiz);
        std::filesystem::create_directories(raiz / "resources/XML");
        // Binary mode keeps the bytes as given. The temporary stream is closed at the end of this
        // statement, so the table is complete on disk before the engine below is created.
        if (tabla) std::ofstream(raiz / "resources/XML/cadenas.xml", std::ios::binary) << *tabla;
        rt::EngineOptions eo;
        eo.assetRoot = raiz.string();
        eo.dataDir = (raiz / "data").string();
        eo.seed = 1;
        eo.language = idioma;
        engine = std::make_unique<rt::Engine>(eo, rt::CreatePlatform({.headless = true}));
        // The table is read by the time this call returns: the tests for a broken table look for
        // its log line without running a frame.
        engine->Build([this](rt::Engine& e) { gm = &e.CreateObject("GameManager").AddComponent<GameManager>(); });
    }
    ~Juego() {
        // The engine has to go before its directory does. Left to the member's own destruction, it
        // would still be alive while its data files are being removed.
        engine.reset();
        std::filesystem::remove_all(raiz);
    }
    // Counts the log lines that contain the text anywhere, so a test can pass just the fixed
    // beginning of a message.
    int LineasDelLog(const std::string& texto) const {
        const auto& lineas = engine->logLines();
        return static_cast<int>(std::count_if(
            lineas.begin(), lineas.end(), [&](const std::string& l) { return l.find(texto) != std::string::npos; }));
    }
    rt::TextMesh& Etiqueta(const std::string& texto, float tamano = 0.5f, int definicion = 40) {
        rt::TextMesh* t = nullptr;
        engine->Build([&](rt::Engine& e) {
            rt::GameObject& o = e.CreateObject("Etiqueta");
            t = &o.AddComponent<rt::TextMesh>();
            // Text and sizes are set before the Localizator is added, so the component finds its
            // key and the designed values whenever it first reads them.
            t->SetText(texto);
            t->characterSize = tamano;
            t->fontSize = definicion;
            o.AddComponent<Localizator>();
        });
        return *t;
    }
    void Paso() { engine->Step(1.f / 60); }
};

// Wraps the entries in the root and list elements that the parser expects, so each table states
// its entries alone.
std::string Tabla(const std::string& cadenas) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ColCadenas><Cadenas>" + cadenas + "</Cadenas></ColCadenas>";
}

// Six Cadena entries, at index 0 Perro, 1 Gato, 2 the repeated Perro, 3 Audio, 4 the quote and 5
// Pato; tests use these positions. The line break is written as &#10; because XML turns a literal
// one inside an attribute into a space. Pato's unknown attribute must not make the parse fail.
const std::string kTabla = Tabla(
    "<Cadena es=\"Perro\" en=\"Dog\" fr=\"Chien\" ru=\"Собака\" cs=\"小狗\" ko=\"강아지\" />"
    "<Cadena es=\"Gato\" en=\"\" fr=\"Chat\" />"  // English left empty, the rest absent
    "<Cadena es=\"Perro\" en=\"Puppy\" />"        // a second entry with the same key
    "<Cadena es=\"Audio&#10;activado\" en=\"Sound&#10;on\" />"
    "<Cadena es=\"&quot;\" en=\"'\" />"
    "<Otra es=\"Vaca\" en=\"Cow\" />"
    "<Cadena es=\"Pato\" en=\"Duck\" xx=\"?\" />");

TEST(ContenedorCadenas, ParsesEntriesInFileOrderAndKeepsAbsentApartFromEmpty) {
    std::string error;
    auto tabla = ContenedorCadenas::Parse(kTabla, error);
    ASSERT_TRUE(tabla) << error;
    ASSERT_EQ(tabla->Cadenas.size(), 6u) << "elements with other names are ignored";
    const tiko::Cadena& gato = tabla->Cadenas[1];
    // An empty translation and an absent one must stay distinguishable: Localizar shows a blank
    // for both, but logs the absent one alone.
    EXPECT_EQ(gato.CadenaEN, std::optional<std::string>(""));
    EXPECT_EQ(gato.CadenaFR, std::optional<std::string>("Chat"));
    EXPECT_FALSE(gato.CadenaDE.has_value());
    EXPECT_EQ(*tabla->Cadenas[3].CadenaES, "Audio\nactivado") << "a line break survives the attribute";
    EXPECT_EQ(*tabla->Buscar("Perro")->CadenaEN, "Dog") << "the first of two equal keys";
    EXPECT_EQ(tabla->Buscar("perro"), nullptr) << "keys are case-sensitive";
}

TEST(ContenedorCadenas, BrokenTablesSayWhy) {
    const std::pair<const char*, std::string> casos[] = {
        {"unclosed element", "<ColCadenas><Cadenas><Cadena es=\"a\"></Cadenas></ColCadenas>"},
        {"not XML", "just words"},
        {"empty", ""},
        {"other root", "<Textos><Cadenas/></Textos>"},
    };
    for (const auto& [nombre, texto] : casos) {
        // A fresh string for each case, so that a message left by an earlier failure cannot
        // satisfy the check below.
        std::string error;
        EXPECT_EQ(ContenedorCadenas::Parse(texto, error), nullptr) << nombre;
        EXPECT_FALSE(error.empty()) << nombre;
    }
    std::string error;
    // A correct root without a list is a valid, empty table: the result is non-null, unlike the
    // failures above.
    auto vacia = ContenedorCadenas::Parse("<ColCadenas/>", error);
    ASSERT_TRUE(vacia);
    EXPECT_TRUE(vacia->Cadenas.empty());
}

TEST(Localizar, LooksUpTheSelectedLanguage) {
    Juego j(kTabla);
    GameManager& gm = *j.gm;
    struct Caso {
        const char* idioma;
        const char* clave;
        const char* texto;
    };
    // Spanish yields the key itself whether the table holds it (Gato) or not (Caballo). In another
    // language a key missing from the table comes back unchanged, while a key whose translation is
    // empty becomes a single space.
    const Caso casos[] = {
        {"en", "Perro", "Dog"},       {"fr", "Perro", "Chien"},
        {"ru", "Perro", "Собака"},    {"en", "Audio\nactivado", "Sound\non"},
        {"en", "Gato", " "},           // empty translation: a blank
        {"en", "Caballo", "Caballo"},  // missing key: the Spanish key
        {"es", "Gato", "Gato"},       {"es", "Caballo", "Caballo"},
        {"xx", "Perro", "Perro"},  // a code without a column
    };
    for (const Caso& c : casos) {
        gm.SeleccionarIdioma(c.idioma);
        EXPECT_EQ(gm.Localizar(c.clave), c.texto) << c.idioma << " " << c.clave;
    }
    // Counted over all the cases together, so neither the empty translation nor the missing key
    // may write a line.
    EXPECT_EQ(j.LineasDelLog("No existe la cadena"), 0) << "none of these is logged";
}

TEST(Localizar, AbsentTranslationAndEmptyKeyShowABlankWithALogLine) {
    Juego j(kTabla);
    j.gm->SeleccionarIdioma("de");
    // Gato is in the table but has no German text, so the result is a blank and not the Spanish
    // key, which is reserved for keys that the table lacks.
    EXPECT_EQ(j.gm->Localizar("Gato"), " ");
    EXPECT_EQ(j.LineasDelLog("No existe la cadena 'Gato' en el idioma de"), 1);
    j.gm->SeleccionarIdioma("es");
    // The empty key is treated as an absent string even in Spanish, where other keys are returned
    // as they are.
    EXPECT_EQ(j.gm->Localizar(""), " ");
    EXPECT_EQ(j.LineasDelLog("No existe la cadena '' en el idioma es"), 1);
}

TEST(Localizar, MissingOrBrokenTableShowsKeysAfterOneLogLine) {
    const std::pair<const char*, std::optional<std::string>> casos[] = {
        {"missing", std::nullopt},
        {"malformed", std::string("<ColCadenas><Cadenas><Cadena es=\"Perro\" en=\"Dog\"></ColCadenas>")},
    };
    for (const auto& [nombre, tabla] : casos) {
        SCOPED_TRACE(nombre);
        Juego j(tabla);
        ASSERT_TRUE(GameManager::Instance());
        // Checked before any lookup: the failure is reported when the table is read, not when a
        // string is first needed.
        EXPECT_EQ(j.LineasDelLog("No se pudo leer la tabla de cadenas"), 1);
        EXPECT_EQ(j.gm->Localizar("Perro"), "Perro");
        rt::TextMesh& etiqueta = j.Etiqueta("Perro");
        j.Paso();
        EXPECT_EQ(etiqueta.text(), "Perro");
        // Counts the whole log after a direct lookup and a label's translation, so lookups without
        // a table must stay silent.
        EXPECT_EQ(j.engine->logLines().size(), 1u) << "nothing else is logged";
    }
    Juego roto(std::string("<ColCadenas><Cadenas>"));
    EXPECT_EQ(roto.LineasDelLog("No se pudo leer la tabla de cadenas: "), 1);
    // A line longer than the fixed prefix proves that some explanation was appended, without tying
    // the test to the parser's wording.
    EXPECT_GT(roto.engine->logLines().front().size(), std::string("No se pudo leer la tabla de cadenas: ").size())
        << "the parser's message follows";
}

TEST(Localizator, TranslatesItsLabelBeforeTheFirstFrameAndKeepsItsKey) {
    Juego j(kTabla, "fr");
    rt::TextMesh& etiqueta = j.Etiqueta("Perro");
    EXPECT_EQ(etiqueta.text(), "Perro") << "not before the first frame";
    // The first frame does the translation; building the object leaves the key on show, as the
    // check above confirms.
    j.Paso();
    EXPECT_EQ(etiqueta.text(), "Chien");
    // Changing the language and translating again uses the remembered key, not the French text.
    j.gm->SeleccionarIdioma("en");
    Localizator& loc = *etiqueta.gameObject().GetComponent<Localizator>();
    loc.Localizar();
    EXPECT_EQ(etiqueta.text(), "Dog");
    EXPECT_EQ(loc.TextoInicial(), "Perro");
    // Passing a key replaces the remembered one. The later call without an argument therefore
    // gives the Audio text in Spanish, not "Perro".
    loc.Localizar("Audio\nactivado");
    EXPECT_EQ(etiqueta.text(), "Sound\non");
    j.gm->SeleccionarIdioma("es");
    loc.Localizar();
    EXPECT_EQ(etiqueta.text(), "Audio\nactivado");
}

TEST(Localizator, EnablingTheLabelAgainTranslatesAgain) {
    Juego j(kTabla, "fr");
    rt::TextMesh& etiqueta = j.Etiqueta("Perro");
    j.Paso();
    etiqueta.gameObject().SetActive(false);
    // The language changes while the label is inactive, and no frame runs after it is enabled
    // again, so the Russian text must come from the enabling itself.
    j.gm->SeleccionarIdioma("ru");
    etiqueta.gameObject().SetActive(true);
    EXPECT_EQ(etiqueta.text(), "Собака");

    // With the flag off, enabling leaves the label alone: it stays in Russian although the
    // language is now English.
    etiqueta.gameObject().GetComponent<Localizator>()->LocalizeOnEnable = false;
    etiqueta.gameObject().SetActive(false);
    j.gm->SeleccionarIdioma("en");
    etiqueta.gameObject().SetActive(true);
    EXPECT_EQ(etiqueta.text(), "Собака");
}

TEST(Localizator, QuotedKeysKeepTheirQuotes) {
    Juego j(kTabla, "en");
    // A surrounding pair of quotes is taken off, the inside is looked up and the quotes are put
    // back: "Perro" becomes Perro, then Dog, then "Dog". A single quote makes no pair, so the last
    // two are looked up whole; the last is not in the table and returns unchanged.
    const std::pair<const char*, const char*> casos[] = {
        {"\"Perro\"", "\"Dog\""},
        {"\"\"", "\" \""},  // nothing inside: the empty key's blank, quoted
        {"\"", "'"},        // a lone quote is a key of its own
        {"\"Perro", "\"Perro"},
    };
    for (const auto& [clave, texto] : casos) {
        rt::TextMesh& etiqueta = j.Etiqueta(clave);
        j.Paso();
        EXPECT_EQ(etiqueta.text(), texto) << clave;
    }
}

TEST(Localizator, CharacterSizeAndFontFollowTheLanguage) {
    Juego j(kTabla);
    j.engine->assets().RegisterFont({"ruso", "DejaVu Sans", true});
    j.engine->assets().RegisterFont({"asia", "WenQuanYi Micro Hei", true});
    // There is deliberately no entry for "ct", which the last case needs to show the enlarged size
    // with the label's own font.
    j.gm->FuentesIdioma = {{"ru", j.engine->assets().GetFont("ruso")},
                           {"cs", j.engine->assets().GetFont("asia")},
                           {"ko", j.engine->assets().GetFont("asia")}};
    rt::TextMesh& etiqueta = j.Etiqueta("Perro", 0.5f, 40);
    const auto fuenteInicial = etiqueta.font;
    Localizator& loc = *etiqueta.gameObject().GetComponent<Localizator>();
    // An override is the final size, not a factor. The 0 for Russian must be passed over in favour
    // of the language's usual size, and the second French entry must lose to the first.
    loc.SizesByLanguage = {{"fr", 0.9f}, {"ru", 0.f}, {"fr", 0.1f}};
    // Lets the Localizator run once in English, where the label keeps its designed size 0.5 and
    // definition 40, before the languages are tried.
    j.Paso();

    struct Caso {
        const char* idioma;
        float tamano;
        const char* fuente;  // null: the label's own
        int definicion;
    };
    // One label goes through these in order, and the order matters: Russian expects 80 because
    // Chinese left it there. Sizes start from the designed 0.5 each time, not from the previous
    // language: 0.5 x 1.5 = 0.75, 0.5 x 1.15 = 0.575, 0.5 x 1.2 = 0.6. French and English must
    // bring the definition back to 40.
    const Caso casos[] = {
        {"cs", 0.75f, "asia", 80},   // Chinese: larger, its font, finer rasterization
        {"ru", 0.575f, "ruso", 80},  // Russian: its font keeps the rasterization it had; an override of 0 is ignored
        {"ko", 0.6f, "asia", 80},
        {"fr", 0.9f, nullptr, 40},  // the first override of the language
        {"en", 0.5f, nullptr, 40},
        {"ct", 0.75f, nullptr, 40},  // no font of its own here: the label's, at its designed rasterization
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        j.gm->SeleccionarIdioma(c.idioma);
        loc.Localizar();
        EXPECT_FLOAT_EQ(etiqueta.characterSize, c.tamano);
        EXPECT_EQ(etiqueta.fontSize, c.definicion);
        if (c.fuente) {
            // Stops the test here if the font is null, since the next line reads its name.
            ASSERT_TRUE(etiqueta.font);
            EXPECT_EQ(etiqueta.font->name, c.fuente);
        } else {
            // Compared with the font held before the first translation, so a font left over from
            // the previous language is caught.
            EXPECT_EQ(etiqueta.font, fuenteInicial);
        }
    }
}

TEST(Localizator, WithoutGameStateTheLabelKeepsItsText) {
    // A scene opened on its own: no GameManager yet.
    std::filesystem::path raiz = std::filesystem::temp_directory_path() / "tiko-test-sin-gm";
    {
        rt::EngineOptions eo;
        eo.dataDir = (raiz / "data").string();
        // Lives in an inner block so that it is destroyed before its directory is removed at the
        // end of the test.
        rt::Engine engine(eo, rt::CreatePlatform({.headless = true}));
        rt::TextMesh* t = nullptr;
        engine.Build([&](rt::Engine& e) {
            rt::GameObject& o = e.CreateObject("Etiqueta");
            t = &o.AddComponent<rt::TextMesh>();
            t->SetText("Perro");
            o.AddComponent<Localizator>();
        });
        // The frame that would normally translate the label must pass without a GameManager to ask
        // and leave the text as it was.
        engine.Step(1.f / 60);
        EXPECT_EQ(t->text(), "Perro");
    }
    std::filesystem::remove_all(raiz);
}

}  // namespace
