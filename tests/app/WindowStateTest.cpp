// The window as it was left, kept in the data directory between starts.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/WindowState.h"

namespace {

using tiko::WindowState;

struct WindowStateTest : ::testing::Test {
    std::string dir = (std::filesystem::temp_directory_path() /
                       ("window-state-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                        ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                          .string();
    void TearDown() override { std::filesystem::remove_all(dir); }
    void Write(const std::string& text) {
        std::filesystem::create_directories(dir);
        std::ofstream(dir + "/window.txt") << text;
    }
};

TEST_F(WindowStateTest, ComesBackAsSavedAndIsReplaced) {
    EXPECT_FALSE(WindowState::Load(dir));  // a first start: nothing saved
    ASSERT_TRUE((WindowState{1024, 768, false}.Save(dir)));
    EXPECT_EQ(WindowState::Load(dir), (WindowState{1024, 768, false}));
    ASSERT_TRUE((WindowState{1500, 900, true}.Save(dir)));
    EXPECT_EQ(WindowState::Load(dir), (WindowState{1500, 900, true}));
    EXPECT_FALSE(std::filesystem::exists(dir + "/window.txt.new"));
}

TEST_F(WindowStateTest, AFileThatMakesNoSenseIsNoState) {
    for (const char* text : {"", "1024 768", "1024 768 maximised", "1024 768 window extra", "wide 768 window",
                             "100 768 window", "1024 9000 fullscreen", "-1280 720 window"}) {
        Write(text);
        EXPECT_FALSE(WindowState::Load(dir)) << "'" << text << "'";
    }
}

}  // namespace
