// Saved data: the salt, check entries beside every value, the silent reset of an edited, unchecked or
// unsalted value to its caller's default (one key at a time), typed entries and their defaults.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "core/DatosJuego.h"
#include "platform/Application.h"
#include "platform/Crypto.h"
#include "platform/Engine.h"
#include "platform/Store.h"
#include "support/GameHarness.h"

namespace {

using Harness = tiko::testing::GameHarness;
using HarnessOptions = tiko::testing::GameHarnessOptions;
using tiko::DatosJuego;

// Each TEST_F gets a new fixture, so every test here starts with its own harness and store. The
// tests write through the static DatosJuego functions and then look at the raw entries through
// store(), which shows what was saved and not just what is returned.
struct DatosJuegoTest : ::testing::Test {
    Harness h;
    rt::Store& store() { return h.engine().store(); }
    // A sorted set makes the comparison independent of the order in which Entries() lists the
    // keys.
    std::set<std::string> Claves() {
        std::set<std::string> claves;
        for (const auto& e : store().Entries()) claves.insert(e.key);
        return claves;
    }
};

// Reading has a side effect: a missing value is stored with its default. Comparing the whole key
// set also shows that nothing else is written by one read.
TEST_F(DatosJuegoTest, FirstReadOfAFreshInstallationLeavesTheValueItsCheckAndTheSalt) {
    EXPECT_EQ(DatosJuego::Nivel(), -1);
    EXPECT_EQ(Claves(), (std::set<std::string>{"Juego", "Nivel", "NivelCK"}));
    // The fallback 99 differs from the default -1, so getting -1 means the entry really is in the
    // store.
    EXPECT_EQ(store().GetInt("Nivel", 99), -1);
    // The salt is a Base64 SHA-1: 28 characters, and it is not redrawn while it exists.
    const std::string sal = store().GetString("Juego");
    // A SHA-1 digest has 20 bytes; Base64 turns each started group of 3 into 4 characters, so 7
    // groups give 28.
    EXPECT_EQ(sal.size(), 28u);
    DatosJuego::SetEstrellas(3);
    // Every check already stored was computed with this salt, so a write of another key must leave
    // it as it is.
    EXPECT_EQ(store().GetString("Juego"), sal);
}

// The check is rebuilt here by hand from the raw salt. Changing the order or the text of its parts
// would make the checks already in a player's store fail, and each value would fall back to its
// default at the next read.
TEST_F(DatosJuegoTest, CheckIsTheDigestOfValueSaltKeyAndSuffix) {
    DatosJuego::SetEstrellas(-7);
    DatosJuego::SetIdioma("ko");
    const std::string sal = store().GetString("Juego");
    auto check = [&](const std::string& texto) { return rt::Base64Encode(rt::Sha1(texto)); };
    // A number enters the digest as decimal text with its sign, so the hashed text begins with
    // "-7".
    EXPECT_EQ(store().GetString("EstrellasCK"), check("-7" + sal + "Estrellas" + TIKO_CHECK_SUFFIX));
    EXPECT_EQ(store().GetString("IdiomaCK"), check("ko" + sal + "Idioma" + TIKO_CHECK_SUFFIX));
    EXPECT_EQ(DatosJuego::Estrellas(), -7);
    EXPECT_EQ(DatosJuego::Idioma(), "ko");
}

// Each kind of damage resets only the damaged key, silently, to the reader's default with a fresh check.
TEST(DatosJuegoDanos, DamagedEntryFallsBackToItsDefaultAloneAndIsStoredAgain) {
    // Each row gets the raw store, so it can change an entry without the matching check being
    // updated.
    struct Caso {
        const char* nombre;
        std::function<void(rt::Store&)> danar;
    };
    // In the row with the number stored as text, "40" reads the same as the saved number but has
    // the wrong type. In the last row both keys hold 40 under the same salt, so the key name is
    // all that differs between the two digests; that is why the name is part of the hashed text.
    const Caso casos[] = {
        {"value edited by hand", [](rt::Store& s) { s.SetInt("Estrellas", 99); }},
        {"check entry missing", [](rt::Store& s) { s.DeleteKey("EstrellasCK"); }},
        {"check entry edited", [](rt::Store& s) { s.SetString("EstrellasCK", "AAAA"); }},
        {"value of the other type", [](rt::Store& s) { s.SetString("Estrellas", "40"); }},
        {"check copied from another key", [](rt::Store& s) { s.SetString("EstrellasCK", s.GetString("EdadCK")); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A new harness for each row keeps the damage of one from reaching the next.
        Harness fresh;
        rt::Store& s = fresh.engine().store();
        DatosJuego::SetEstrellas(40);
        DatosJuego::SetEdad(40);
        c.danar(s);
        EXPECT_EQ(DatosJuego::Estrellas(), 0);
        // Read with fallback -1, a result of 0 shows that the default was written back and not
        // merely returned.
        EXPECT_EQ(s.GetInt("Estrellas", -1), 0);
        EXPECT_EQ(DatosJuego::Estrellas(), 0) << "the reset value carries a valid check";
        EXPECT_EQ(DatosJuego::Edad(), 40) << "other keys are not disturbed";
    }
}

TEST_F(DatosJuegoTest, ValueWithoutCheckFromAnotherProgramIsNotTrusted) {
    // The raw write leaves neither a check entry nor a salt beside the value.
    store().SetInt("Estrellas", 500);  // never written through the guard
    EXPECT_EQ(DatosJuego::Estrellas(), 0);
}

// The order matters here. The first read after the loss draws a new salt, and the other values
// still carry checks made with the old one. They stay in the store until their own reader finds
// the mismatch.
TEST_F(DatosJuegoTest, LostSaltResetsEveryValueAtItsNextRead) {
    DatosJuego::SetEstrellas(12);
    DatosJuego::SetEdad(7);
    DatosJuego::SetCromo("sun", true);
    const std::string sal = store().GetString("Juego");
    store().DeleteKey("Juego");
    EXPECT_EQ(DatosJuego::Estrellas(), 0);
    EXPECT_NE(store().GetString("Juego"), sal);
    EXPECT_EQ(store().GetInt("Edad"), 7) << "untouched until it is read";
    EXPECT_EQ(DatosJuego::Edad(), 0);
    EXPECT_FALSE(DatosJuego::GetCromo("sun"));
    DatosJuego::SetEdad(8);
    EXPECT_EQ(DatosJuego::Edad(), 8) << "the new salt guards new writes";
}

TEST_F(DatosJuegoTest, EmptySaltCountsAsLost) {
    DatosJuego::SetEstrellas(12);
    store().SetString("Juego", "");
    EXPECT_EQ(DatosJuego::Estrellas(), 0);
    // The read that resets the value also replaces the salt with one of full length.
    EXPECT_EQ(store().GetString("Juego").size(), 28u);
}

// All ten entries are stored as integers, so the boolean readers are turned into 0 or 1 to share
// one table with the numbers.
TEST_F(DatosJuegoTest, TypedEntriesHaveTheirDefaultsOnFirstRead) {
    struct Caso {
        const char* clave;
        std::function<int()> leer;
        int porDefecto;
    };
    const Caso casos[] = {
        {"Estrellas", [] { return DatosJuego::Estrellas(); }, 0},
        {"Cinematica", [] { return DatosJuego::Cinematica() ? 1 : 0; }, 0},
        {"Sonido", [] { return DatosJuego::Sonido() ? 1 : 0; }, 1},
        {"ComprobarConteoExplicado", [] { return DatosJuego::ComprobarConteoExplicado() ? 1 : 0; }, 0},
        {"SabeCambiarDeEscena", [] { return DatosJuego::SabeCambiarDeEscena() ? 1 : 0; }, 0},
        {"TutoCambiarDeEscenaPendiente", [] { return DatosJuego::TutoCambiarDeEscenaPendiente() ? 1 : 0; }, 0},
        {"Nivel", [] { return DatosJuego::Nivel(); }, -1},
        {"Edad", [] { return DatosJuego::Edad(); }, 0},
        {"IndicarNuevoJuegoPendiente", [] { return DatosJuego::IndicarNuevoJuegoPendiente(); }, 0},
        {"OfrecerValorar", [] { return DatosJuego::OfrecerValorar() ? 1 : 0; }, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clave);
        // The rows share one store, so this also fails if the reader of an earlier row created
        // this key.
        EXPECT_FALSE(store().HasKey(c.clave));
        EXPECT_EQ(c.leer(), c.porDefecto);
        EXPECT_EQ(store().GetInt(c.clave, 99), c.porDefecto);
        EXPECT_TRUE(store().HasKey(std::string(c.clave) + "CK"));
    }
}

// The value 2 separates the two readings of a boolean, "equal to 1" and "above 0". Guardar stores
// it with a valid check, so a false result comes from the comparison and not from a reset.
TEST_F(DatosJuegoTest, BooleansAreTrueOnlyForOneExceptTheRatingOffer) {
    DatosJuego::Guardar("Jugado_3", 2);
    DatosJuego::Guardar("Cromo_sun", 2);
    DatosJuego::Guardar("Cinematica", 2);
    DatosJuego::Guardar("OfrecerValorar", 2);
    EXPECT_FALSE(DatosJuego::GetJugado(3));
    EXPECT_FALSE(DatosJuego::GetCromo("sun"));
    EXPECT_FALSE(DatosJuego::Cinematica());
    EXPECT_TRUE(DatosJuego::OfrecerValorar());
    EXPECT_TRUE(DatosJuego::Existe("Jugado_3", false)) << "the plain bool form is true above 0";

    DatosJuego::SetJugado(4);
    DatosJuego::SetCromo("moon", true);
    EXPECT_TRUE(DatosJuego::GetJugado(4));
    EXPECT_TRUE(DatosJuego::GetCromo("moon"));
    // The setters store exactly 1, the one value that the strict readers accept as true.
    EXPECT_EQ(store().GetInt("Jugado_4"), 1);
    EXPECT_EQ(store().GetInt("Cromo_moon"), 1);
}

// A key is "Diff_", the game, the stage and the level. Without a fourth argument the default is 1;
// the memory call passes 0 instead. Stage 1 with level 12 and stage 11 with level 2 both give
// "Diff_globos112".
TEST_F(DatosJuegoTest, DifficultyKeysJoinTheirPartsWithoutSeparators) {
    EXPECT_EQ(DatosJuego::GetDificultad("contar", 1, 2), 1);
    EXPECT_TRUE(store().HasKey("Diff_contar12"));
    EXPECT_EQ(DatosJuego::GetDificultad("memory", 0, 1, 0), 0);
    EXPECT_TRUE(store().HasKey("Diff_memory01"));
    DatosJuego::SetDificultad("globos", 1, 12, 4);
    EXPECT_EQ(DatosJuego::GetDificultad("globos", 11, 2), 4) << "stage 1 level 12 and stage 11 level 2 share a key";
}

TEST_F(DatosJuegoTest, StringEntriesAndTheLanguageFallback) {
    // Existe stores the given default when the key is missing, just as the typed readers do.
    EXPECT_EQ(DatosJuego::Existe("Apodo", "Leo"), "Leo");
    EXPECT_EQ(store().GetString("Apodo"), "Leo");
    DatosJuego::Guardar("Apodo", std::string("Mia"));
    EXPECT_EQ(DatosJuego::Leer("Apodo", "x"), "Mia");

    // First read: the device's language (the harness says "es"); a damaged value becomes English.
    EXPECT_EQ(DatosJuego::Idioma(), "es");
    // The raw write leaves the check made for "es", so "fr" is refused although it is one of the
    // game's languages. The result is "en" and not "es": the default after damage differs from the
    // one at the first read.
    store().SetString("Idioma", "fr");
    EXPECT_EQ(DatosJuego::Idioma(), "en");
    EXPECT_EQ(store().GetString("Idioma"), "en");
}

TEST(DatosJuegoIdioma, FirstReadTakesTheDevicesFirstLanguage) {
    Harness h{{.language = "zh-Hant-TW"}};
    EXPECT_EQ(DatosJuego::Idioma(), "ct");
    // Working the language out again would now give "ru".
    h.engine().application().OverrideLanguage("ru-RU");
    EXPECT_EQ(DatosJuego::Idioma(), "ct") << "once stored, the stored value is used";
}

TEST(DatosJuegoIdioma, DeviceTagsMapToTheGamesLanguages) {
    // Both "-" and "_" separate the parts, an encoding suffix is ignored and case does not matter.
    // For Chinese the script wins over the region: "zh-HK" gives "ct" but "zh-Hans-HK" gives "cs".
    // With neither, "zh" gives "cs". Languages the game lacks, and an empty tag, give "en".
    const std::pair<const char*, const char*> casos[] = {
        {"es-ES", "es"}, {"es", "es"},         {"es_MX.UTF-8", "es"}, {"en-GB", "en"},
        {"it-IT", "it"}, {"fr-CA", "fr"},      {"de_AT", "de"},       {"pt-BR", "pt"},
        {"sv-SE", "sv"}, {"nb-NO", "no"},      {"nn", "no"},          {"no", "no"},
        {"ru", "ru"},    {"fi-FI", "fi"},      {"da-DK", "da"},       {"zh", "cs"},
        {"zh-CN", "cs"}, {"zh-Hans-CN", "cs"}, {"zh-SG", "cs"},       {"zh-TW", "ct"},
        {"zh-HK", "ct"}, {"zh-Hant", "ct"},    {"zh_TW.UTF-8", "ct"}, {"zh-Hans-HK", "cs"},
        {"ko-KR", "ko"}, {"ja-JP", "en"},      {"nl", "en"},          {"", "en"},
        {"C", "en"},     {"DE", "de"},
    };
    // No harness exists in this test, so the mapping has to work without an engine.
    for (const auto& [etiqueta, codigo] : casos) EXPECT_EQ(DatosJuego::CodigoIdioma(etiqueta), codigo) << etiqueta;
}

// The rating offer's moment: the stored value, else the remote setting, else a draw never stored.
TEST(DatosJuegoValorar, MomentComesFromTheStoreTheRemoteSettingOrADraw) {
    {
        Harness h;
        std::set<int> vistos;
        // With four evenly drawn values, the chance that 200 draws miss one is about 1 in 10^25,
        // so the exact comparison is stable.
        for (int i = 0; i < 200; ++i) vistos.insert(DatosJuego::MomentoDeOfrecerValorar());
        EXPECT_EQ(vistos, (std::set<int>{1, 2, 4, 5}));
        // The stored -1 means that no moment is set. Zero is a real setting, as the next lines
        // show.
        EXPECT_EQ(h.engine().store().GetInt("MomentoDeOfrecerValorar"), -1) << "the draw is not written back";
        EXPECT_TRUE(h.engine().store().HasKey("MomentoDeOfrecerValorarCK"));
        DatosJuego::SetMomentoDeOfrecerValorar(0);
        EXPECT_EQ(DatosJuego::MomentoDeOfrecerValorar(), 0);
    }
    const std::string dir = (std::filesystem::temp_directory_path() / "tiko-test-valorar-remoto").string();
    // The folder name is fixed, so leftovers of an interrupted run are removed first.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // harness starts.
    std::ofstream(dir + "/remote-settings.txt") << "MomentoDeOfrecerValorar = 3\n";
    {
        Harness h{{.dataDir = dir}};
        // The draw cannot give 3, so this value must come from the file.
        EXPECT_EQ(DatosJuego::MomentoDeOfrecerValorar(), 3);
        DatosJuego::SetMomentoDeOfrecerValorar(6);
        EXPECT_EQ(DatosJuego::MomentoDeOfrecerValorar(), 6) << "a stored value wins over the remote one";
    }
    // The harness has gone out of scope by now, so its store is no longer in use when the folder
    // is deleted.
    std::filesystem::remove_all(dir);
}

}  // namespace
