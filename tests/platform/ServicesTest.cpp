// The services a children's game needs from the device, kept local: analytics to a JSON-lines file,
// remote settings from a local file, links only from configured https addresses, the device language.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Analytics.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/RemoteSettings.h"
#include "platform/Xml.h"
#include "support/Harness.h"

namespace {

using namespace rt;
using rt::testing::Harness;

// Runs the engine on a data directory of its own and checks what the services write there or read
// from it. Analytics is tested by reading its output back line by line with this helper, which
// returns an empty list if the file cannot be opened. The settings and links tests work the other
// way round: they write their input file first, then start a harness on that directory, and remove
// it at the end.
std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

TEST(ServicesTest, AnalyticsEventsAreJsonLinesInTheDataDirectory) {
    Harness h;
    // Moves the clock to one second, which the first event must carry as its time.
    h.StepSeconds(1.f);
    h.engine().analytics().CustomEvent(
        "contarE0N1", {{"resultado", std::string("Gana \"bien\"")}, {"tiempo", 42}, {"estrellasGanadas", 6}});
    h.engine().analytics().CustomEvent("MenuCargado");
    // Read while the engine is still running, so events must reach the file as they are logged,
    // not at shutdown.
    const auto lines = Lines(h.dataDir() + "/analytics.jsonl");
    // Stops the test on a wrong count, since the lines are indexed below.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].front(), '{');
    EXPECT_NE(lines[0].find("\"event\":\"contarE0N1\""), std::string::npos);
    EXPECT_NE(lines[0].find("\"resultado\":\"Gana \\\"bien\\\"\""), std::string::npos);
    EXPECT_NE(lines[0].find("\"tiempo\":42"), std::string::npos);
    EXPECT_NE(lines[0].find("\"time\":1"), std::string::npos);
    // An event without parameters still carries the field, as an empty object.
    EXPECT_NE(lines[1].find("\"params\":{}"), std::string::npos);
    EXPECT_EQ(h.engine().analytics().events().size(), 2u);
}

TEST(ServicesTest, RemoteSettingsComeFromALocalFileWithDefaults) {
    const std::string dir = ::testing::TempDir() + "tiko-remote";
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // harness starts.
    std::ofstream(dir + "/remote-settings.txt") << "# tuned for the spring\nMomentoDeOfrecerValorar = 3\nRoto = tres\n"
                                                   "Enorme = 4294967299\nBajo = -2147483649\nJusto = -2147483648\n";
    Harness h{{.dataDir = dir}};
    EXPECT_EQ(h.engine().remoteSettings().GetInt("MomentoDeOfrecerValorar", -1), 3);
    // The value is a word, not a number, so the caller's default comes back.
    EXPECT_EQ(h.engine().remoteSettings().GetInt("Roto", -1), -1);
    // A number too large for a setting is no setting (it used to wrap around: 4294967299 read as 3).
    EXPECT_EQ(h.engine().remoteSettings().GetInt("Enorme", -1), -1);
    // One below the smallest 32-bit integer, so refused; the next value is exactly the smallest
    // and still counts.
    EXPECT_EQ(h.engine().remoteSettings().GetInt("Bajo", -1), -1);
    EXPECT_EQ(h.engine().remoteSettings().GetInt("Justo", -1), -2147483648);
    EXPECT_EQ(h.engine().remoteSettings().GetInt("Falta", 7), 7);
    std::filesystem::remove_all(dir);
}

TEST(ServicesTest, LinksOpenOnlyByNameAndOnlyForHttps) {
    const std::string dir = ::testing::TempDir() + "tiko-links";
    std::filesystem::create_directories(dir);
    // The file's entry wins over the address set in code below, even though that one is set later.
    // As its scheme is not https, the name ends up with no link at all and does not fall back to
    // the address from the code.
    std::ofstream(dir + "/links.txt") << "pagina-juego = javascript:alert(1)\n";
    Harness h{{.dataDir = dir}};
    Application& app = h.engine().application();
    app.SetLink("mas-juegos", "https://example.org/estudio");
    app.SetLink("pagina-juego", "https://example.org/tiko");
    EXPECT_TRUE(app.HasLink("mas-juegos"));
    EXPECT_FALSE(app.HasLink("pagina-juego"));
    EXPECT_FALSE(app.HasLink("sin-direccion"));
    EXPECT_TRUE(app.OpenLink("mas-juegos"));
    EXPECT_FALSE(app.OpenLink("pagina-juego"));  // the override file tried another scheme
    // The argument is looked up as a name, so even an https address opens nothing when passed
    // directly.
    EXPECT_FALSE(app.OpenLink("https://example.org/elsewhere"));
    // Only the link that opened is recorded; the two refused attempts leave no entry.
    EXPECT_EQ(app.openedLinks(), std::vector<std::string>{"https://example.org/estudio"});
    std::filesystem::remove_all(dir);
}

TEST(ServicesTest, LanguageOverrideComesFirstInThePreferredLanguages) {
    Harness h{{.language = "ko"}};
    const auto locales = h.engine().application().PreferredLocales();
    // Stops here on an empty list, as front() needs at least one element.
    ASSERT_FALSE(locales.empty());
    EXPECT_EQ(locales.front(), "ko");
}

}  // namespace
