// The script language: every command it knows, and a clear error naming the line for anything else.

#include <gtest/gtest.h>

#include "app/Program.h"
#include "app/Script.h"

namespace {

using tiko::ParseScript;
using K = tiko::ScriptCommand::Kind;

TEST(ScriptTest, ParsesEveryCommandAndSkipsCommentsAndBlankLines) {
    const auto r = ParseScript(
        "# a session\n"
        "wait 1.5\nframes 10\n\ntap 640 360\ntap @BotonPlay  # the play button\n"
        "drag 1 2 3 4 0.5\ndrag @Pajaro @Nido 0.4\nback\nscreenshot out/a.png\ndump out/a.json\n"
        "expect scene Menu\nwait scene Contar 5\nexpect object Nido\nexpect no-object Candado\n"
        "expect store Edad 7\nexpect sound Acierto\nwait object BotonVictoria 90\nwait no-object BotonPausa 90\nquit\n",
        "s.tiko");
    ASSERT_TRUE(r.error.empty()) << r.error;
    const std::vector<K> kinds{
        K::Wait,           K::Frames,      K::TapPoint,    K::TapObject,   K::DragPoints,   K::DragObjects,
        K::Back,           K::Screenshot,  K::Dump,        K::ExpectScene, K::WaitScene,    K::ExpectObject,
        K::ExpectNoObject, K::ExpectStore, K::ExpectSound, K::WaitObject,  K::WaitNoObject, K::Quit};
    ASSERT_EQ(r.commands.size(), kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(r.commands[i].kind, kinds[i]) << i;
    EXPECT_EQ(r.commands[0].numbers[0], 1.5f);
    EXPECT_EQ(r.commands[3].words[0], "@BotonPlay");
    EXPECT_EQ(r.commands[2].line, 5);
}

TEST(ScriptTest, MalformedLinesAreReportedWithTheirNumber) {
    struct Case {
        const char* text;
        const char* line;
    };
    for (const Case& c :
         {Case{"wait\n", ":1:"}, Case{"wait 1\nwait soon\n", ":2:"}, Case{"tap 10\n", ":1:"}, Case{"tap @\n", ":1:"},
          Case{"frames 2.5\n", ":1:"}, Case{"drag 1 2 3 4\n", ":1:"}, Case{"jump 3\n", ":1:"},
          Case{"\n\nexpect weather sunny\n", ":3:"}, Case{"wait -1\n", ":1:"},
          // Numbers too large for what they count used to overflow when turned into frames and pixels.
          Case{"window 1e30 1e30\n", ":1:"}, Case{"window 9000 700\n", ":1:"}, Case{"expect screen 1e30 1\n", ":1:"},
          Case{"expect screen 640.5 480\n", ":1:"}, Case{"wait 1e30\n", ":1:"}, Case{"frames 1e30\n", ":1:"},
          Case{"wait scene Menu 1e30\n", ":1:"}, Case{"drag 1 2 3 4 1e30\n", ":1:"}, Case{"drag @A @B 1e30\n", ":1:"},
          Case{"tap 1e30 5\n", ":1:"}, Case{"wait object BotonVictoria\n", ":1:"},
          Case{"wait object BotonVictoria soon\n", ":1:"}, Case{"wait object BotonVictoria 1e30\n", ":1:"},
          Case{"wait no-object BotonPausa\n", ":1:"}}) {
        const auto r = ParseScript(c.text, "x.tiko");
        EXPECT_NE(r.error.find(std::string("x.tiko") + c.line), std::string::npos) << c.text << " -> " << r.error;
        EXPECT_TRUE(r.commands.empty());
    }
}

TEST(ScriptTest, ProgramOptionsAreCheckedBeforeAnythingStarts) {
    auto parse = [](std::vector<std::string> args, tiko::ProgramOptions& o, std::string& err) {
        std::vector<char*> argv{const_cast<char*>("tiko")};
        for (auto& a : args) argv.push_back(a.data());
        return tiko::ParseProgramOptions(static_cast<int>(argv.size()), argv.data(), o, err);
    };
    tiko::ProgramOptions o;
    std::string err;
    ASSERT_TRUE(parse({"--headless", "--seed", "7", "--window", "800x600", "--age", "5", "--played", "7", "--scene",
                       "Contar", "--lang", "ct"},
                      o, err))
        << err;
    EXPECT_EQ(o.language, "ct");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.age, 5);
    EXPECT_EQ(o.played, 7);
    EXPECT_EQ(o.scene, "Contar");
    for (std::vector<std::string> bad : {std::vector<std::string>{"--fly"},
                                         {"--seed"},
                                         {"--seed", "x"},
                                         {"--window", "big"},
                                         {"--age", "0"},
                                         {"--age", "200"},
                                         {"--played", "16"},
                                         {"--played", "-1"},
                                         {"--seconds", "-2"},
                                         // An unknown code would become the child's saved language.
                                         {"--lang", "xx"},
                                         {"--lang", "de-DE"}}) {
        tiko::ProgramOptions p;
        std::string e;
        EXPECT_FALSE(parse(bad, p, e)) << bad[0];
        EXPECT_FALSE(e.empty());
    }
}

}  // namespace
