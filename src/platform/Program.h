#pragma once
// The tiko program: options, the window or headless loop, scripts, screenshots and dumps.
//
//   tiko [--headless] [--data-dir DIR] [--seed N] [--lang CODE] [--window WxH] [--fullscreen]
//        [--scene NAME] [--script FILE] [--autoplay] [--screenshot FILE] [--dump FILE] [--age N]
//        [--seconds S]
//
// Without a display the program runs headless. Headless without a script runs --seconds of game time
// (30 by default). --screenshot and --dump write the last frame and the final state when the program
// ends. Unknown options and malformed script lines stop with a message and exit code 2 before anything
// is opened or written.

#include <functional>
#include <string>

namespace rt {

class Engine;

struct ProgramOptions {
    bool headless = false;
    std::string dataDir;
    unsigned long long seed = 0;
    std::string language;
    int width = 1280, height = 720;
    bool fullscreen = false;
    std::string scene;
    std::string script;
    bool autoplay = false;
    std::string screenshot;
    std::string dump;
    int age = -1;
    float seconds = -1;
};

struct GameHooks {
    // Registers the scenes and everything else the game sets up in the runtime.
    std::function<void(Engine&)> setup;
    // Stores an age (and its level) before the first scene (--age).
    std::function<void(Engine&, int age)> presetAge;
    // The scene the game always starts with.
    std::string firstScene;
};

// Parses options; on error writes the message to `error` and returns false.
bool ParseProgramOptions(int argc, char** argv, ProgramOptions& out, std::string& error);

int RunProgram(int argc, char** argv, const GameHooks& hooks);

}  // namespace rt
