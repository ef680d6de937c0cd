#pragma once
// The tiko program: options, the window or headless loop, scripts, screenshots and dumps.
//
// The environment: TIKO_ROOT names the folder holding assets/ and resources/ (else the source tree);
// TIKO_RENDERER=accelerated or software chooses how a window is drawn; TIKO_TIMING=1 prints how long
// the start took.
//
//   tiko [--headless] [--data-dir DIR] [--seed N] [--lang CODE] [--window WxH] [--fullscreen]
//        [--scene NAME] [--script FILE] [--autoplay] [--screenshot FILE] [--dump FILE] [--age N]
//        [--played N] [--seconds S]
//
// Without a display the program runs headless. Headless without a script runs --seconds of game time
// (30 by default). --screenshot and --dump write the last frame and the final state when the program
// ends (a file that cannot be written: a message and exit code 1). Unknown options, language codes and
// scenes, and malformed script lines stop with a message and exit code 2 before anything is written.
// One game runs per data directory: a second start says so, brings the first one's window to the front
// and leaves with exit code 3, writing nothing.

#include <string>

namespace tiko {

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
    int played = 0;  // the menu's first games marked as won before the first scene
    float seconds = -1;
    bool windowChosen = false;  // --window or --fullscreen given: the window as it was left is not used
    bool help = false;          // --help: the usage, then nothing else
    bool version = false;       // --version
};

// Parses options; on error writes the message to `error` and returns false.
bool ParseProgramOptions(int argc, char** argv, ProgramOptions& out, std::string& error);

// The exit code of a start that finds the game already running with its data directory.
inline constexpr int kExitAlreadyRunning = 3;

// Runs the game: parses the options, starts the runtime with a window (or headless), registers the
// game's scenes and plays until the end; returns the process's exit code.
int RunProgram(int argc, char** argv);

}  // namespace tiko
