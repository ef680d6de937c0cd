#pragma once
// The runtime's test harness with the game on it: the game's scenes registered (unless a test builds
// its own scene from code), and the program's launch options as the game reads them.

#include <cstdint>
#include <string>

#include "support/Harness.h"

namespace tiko::testing {

struct GameHarnessOptions {
    uint64_t seed = 1;
    int width = 1280;
    int height = 720;
    std::string dataDir;          // empty: a fresh temporary directory, removed at the end
    std::string language = "es";  // device language
    bool registerGameScenes = true;
    bool autoplay = false;  // --autoplay: the built-in players solve the games
    bool window = false;    // a real window (see rt::testing::HarnessOptions)
    bool pacedFrames = false;
};

class GameHarness : public rt::testing::Harness {
  public:
    explicit GameHarness(GameHarnessOptions options = {});
};

}  // namespace tiko::testing
