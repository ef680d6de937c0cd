#pragma once
// Session scripts: a text file of commands, one a line, run at 60 frames per second of game time.
//
//   wait SECONDS                      frames N
//   tap X Y                           tap @ObjectName
//   drag X1 Y1 X2 Y2 SECONDS          drag @Object @Target SECONDS
//   back                              quit
//   screenshot FILE                   dump FILE
//   expect scene NAME                 wait scene NAME SECONDS   (up to SECONDS for the scene to open)
//   wait object NAME SECONDS          wait no-object NAME SECONDS
//                                     (up to SECONDS for an active object NAME to come, or to go)
//   expect object NAME                expect no-object NAME
//   expect store KEY VALUE            expect sound CLIP         (a one-shot or a source heard so far)
//   (expect store KEY * checks only that the entry exists)
//   window W H                        expect screen W H         (resize the window; check the drawing size)
//   load NAME                         (opens a scene at the end of the frame, as a game button would)
//
// Points are screen pixels with the origin at the top-left, as in a screenshot. '#' starts a comment.
// The whole file is checked before anything runs: a malformed line is reported with its number.

#include <string>
#include <string_view>
#include <vector>

namespace rt {
class Engine;
}

namespace tiko {

struct ScriptCommand {
    enum class Kind {
        Wait,
        Frames,
        TapPoint,
        TapObject,
        DragPoints,
        DragObjects,
        Back,
        Screenshot,
        Dump,
        ExpectScene,
        ExpectObject,
        ExpectNoObject,
        ExpectStore,
        ExpectSound,
        WaitScene,
        WaitObject,
        WaitNoObject,
        Window,
        ExpectScreen,
        Quit,
        Load
    };
    Kind kind = Kind::Wait;
    int line = 0;
    std::vector<std::string> words;  // the arguments as written
    float numbers[5] = {0, 0, 0, 0, 0};
};

struct ScriptParse {
    std::vector<ScriptCommand> commands;
    std::string error;  // empty when the script is valid
};

ScriptParse ParseScript(std::string_view text, const std::string& fileName);

class ScriptRunner {
  public:
    enum class Status { Running, Finished, Failed, Quit };

    explicit ScriptRunner(std::vector<ScriptCommand> commands) : commands_(std::move(commands)) {}
    // Called once before each frame is stepped.
    Status Tick(rt::Engine& engine);
    const std::string& failure() const { return failure_; }

  private:
    Status Fail(const ScriptCommand& c, const std::string& why);
    // Whether what a "wait scene", "wait object" or "wait no-object" line waits for has come.
    static bool Reached(rt::Engine& e, const ScriptCommand& c);
    std::vector<ScriptCommand> commands_;
    size_t next_ = 0;
    long long waitFrames_ = 0;
    const ScriptCommand* waitingFor_ = nullptr;  // the "wait scene", "wait object" or "wait no-object" line
    bool waitingGestures_ = false;
    std::string failure_;
};

}  // namespace tiko
