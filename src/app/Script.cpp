/*
 * Turns the text of a session script into a list of commands and plays that list against the
 * running engine. Parsing is all or nothing: the first bad line yields a message and no commands,
 * so playing can rely on word counts and number ranges without checking them again. Playing is
 * driven by one Tick per frame, made before the engine's step; a Tick runs commands until one
 * needs time to pass. What is being waited for (a gesture, a condition or a count of frames) is
 * kept between Ticks and settled before the next command starts.
 */
#include "app/Script.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/AudioSystem.h"
#include "platform/Backend.h"
#include "platform/Dump.h"
#include "platform/Engine.h"
#include "platform/Gestures.h"
#include "platform/SceneManager.h"
#include "platform/Store.h"

namespace tiko {

using namespace rt;

namespace {

// The whole word must be a number: strtof stops at the "x" of "12x", so end is not at the
// terminator. The word "inf", or a number too large for a float such as "1e99", becomes infinity
// and fails isfinite. `out` is written even when the answer is false.
bool ToNumber(const std::string& s, float& out) {
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    return end && *end == '\0' && !s.empty() && std::isfinite(out);
}

// What the numbers of a line may be: a script never waits longer than a day, points lie within a
// screen's reach, and window sizes are those --window takes. Beyond, a number would overflow when it is
// turned into frames or pixels.
constexpr float kLongestSeconds = 24 * 60 * 60;
// Used on both sides of zero, so a script may point outside the screen.
constexpr float kFarthestPoint = 100000;
constexpr float kLargestWindow = 8192;

// Both ends belong to the range.
bool Within(float value, float lowest, float highest) {
    return value >= lowest && value <= highest;
}
bool Whole(float value) {
    return value == std::floor(value);
}

// Splits at white space, with no quoting: a name or path holding a blank cannot be written in a
// script. A carriage return counts as white space too, so lines ending in CR LF parse alike.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> out;
    std::istringstream in{std::string(line)};
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

}  // namespace

// An empty `error` means success, even with no commands: a script of nothing but remarks is valid
// and ends at its first Tick.
ScriptParse ParseScript(std::string_view text, const std::string& fileName) {
    ScriptParse result;
    std::istringstream in{std::string(text)};
    std::string raw;
    int lineNo = 0;
    // Quotes `raw`, the line as written with its remark, and drops the commands gathered so far so
    // that half a script is never played.
    auto fail = [&](const std::string& why) {
        result.error = fileName + ":" + std::to_string(lineNo) + ": " + why + " (\"" + raw + "\")";
        result.commands.clear();
        return result;
    };
    while (std::getline(in, raw)) {
        // Counted before blank lines are skipped, so the number matches the one an editor shows.
        ++lineNo;
        std::string line = raw;
        // The remark starts at the first '#', even inside a word: "tap @A#B" is read as "tap @A".
        if (auto h = line.find('#'); h != std::string::npos) line.resize(h);
        std::vector<std::string> w = Words(line);
        if (w.empty()) continue;
        ScriptCommand c;
        c.line = lineNo;
        const std::string& verb = w[0];
        // The verb is left out, which sets the indexes Tick uses: "wait object Door 5" gives
        // "object", "Door" and "5", so the name is words[1]; in "load Menu" it is words[0].
        std::vector<std::string> args(w.begin() + 1, w.end());
        // The count must match exactly, so a missing or surplus number makes the line fail.
        auto numbers = [&](size_t count) {
            if (args.size() != count) return false;
            for (size_t i = 0; i < count; ++i)
                if (!ToNumber(args[i], c.numbers[i])) return false;
            return true;
        };
        using K = ScriptCommand::Kind;
        if (verb == "wait" && args.size() == 1) {
            c.kind = K::Wait;
            if (!numbers(1) || !Within(c.numbers[0], 0, kLongestSeconds))
                return fail("wait needs a number of seconds (at most a day)");
        } else if (verb == "wait" && args.size() == 3 &&
                   (args[0] == "scene" || args[0] == "object" || args[0] == "no-object")) {
            c.kind = args[0] == "scene" ? K::WaitScene : args[0] == "object" ? K::WaitObject : K::WaitNoObject;
            // Zero seconds is accepted; Tick then still allows one more frame.
            if (!ToNumber(args[2], c.numbers[0]) || !Within(c.numbers[0], 0, kLongestSeconds))
                return fail("wait " + args[0] + " needs a name and seconds (at most a day)");
        } else if (verb == "frames") {
            c.kind = K::Frames;
            // The largest count is 86400 * 60 = 5184000, below the 2^24 up to which a float holds
            // every whole number, so no count is altered by being kept as a float.
            if (!numbers(1) || !Within(c.numbers[0], 0, kLongestSeconds * 60) || !Whole(c.numbers[0]))
                return fail("frames needs a whole number (at most a day's worth)");
        } else if (verb == "tap") {
            // A bare "@" names nothing; it goes on to the point form, whose message shows both
            // ways to write a tap.
            if (args.size() == 1 && args[0].size() > 1 && args[0][0] == '@') {
                c.kind = K::TapObject;
            } else {
                c.kind = K::TapPoint;
                if (!numbers(2) || !Within(c.numbers[0], -kFarthestPoint, kFarthestPoint) ||
                    !Within(c.numbers[1], -kFarthestPoint, kFarthestPoint))
                    return fail("tap needs X Y or @ObjectName");
            }
        } else if (verb == "drag") {
            // Both ends must be objects: mixing an object with a point ends in the error below.
            if (args.size() == 3 && args[0].size() > 1 && args[0][0] == '@' && args[1].size() > 1 &&
                args[1][0] == '@') {
                c.kind = K::DragObjects;
                if (!ToNumber(args[2], c.numbers[0]) || !Within(c.numbers[0], 0, kLongestSeconds))
                    return fail("drag needs a duration in seconds");
            } else {
                c.kind = K::DragPoints;
                // The order matters: the four coordinates are only looked at once all five numbers
                // have been read.
                bool ok = numbers(5) && Within(c.numbers[4], 0, kLongestSeconds);
                for (int i = 0; ok && i < 4; ++i) ok = Within(c.numbers[i], -kFarthestPoint, kFarthestPoint);
                if (!ok) return fail("drag needs X1 Y1 X2 Y2 SECONDS or @Object @Target SECONDS");
            }
        } else if (verb == "back" && args.empty()) {
            c.kind = K::Back;
        } else if (verb == "quit" && args.empty()) {
            c.kind = K::Quit;
        } else if (verb == "load" && args.size() == 1) {
            // Only the form is checked, as no engine is at hand here. An unknown scene name fails
            // when Tick reaches the command.
            c.kind = K::Load;
        } else if (verb == "screenshot" && args.size() == 1) {
            c.kind = K::Screenshot;
        } else if (verb == "dump" && args.size() == 1) {
            c.kind = K::Dump;
        } else if (verb == "expect" && args.size() == 2 && args[0] == "scene") {
            c.kind = K::ExpectScene;
        } else if (verb == "expect" && args.size() == 2 && args[0] == "object") {
            c.kind = K::ExpectObject;
        } else if (verb == "expect" && args.size() == 2 && args[0] == "no-object") {
            c.kind = K::ExpectNoObject;
        } else if (verb == "expect" && args.size() == 3 && args[0] == "store") {
            c.kind = K::ExpectStore;
        } else if (verb == "expect" && args.size() == 2 && args[0] == "sound") {
            c.kind = K::ExpectSound;
        } else if (verb == "window") {
            c.kind = K::Window;
            if (!numbers(2) || !Within(c.numbers[0], 160, kLargestWindow) ||
                !Within(c.numbers[1], 120, kLargestWindow) || !Whole(c.numbers[0]) || !Whole(c.numbers[1]))
                return fail("window needs a whole width and height in points (160x120 to 8192x8192)");
        } else if (verb == "expect" && args.size() == 3 && args[0] == "screen") {
            c.kind = K::ExpectScreen;
            // The limit is 2 * 8192 = 16384, twice that of "window", because this line counts
            // pixels and that one points.
            if (!ToNumber(args[1], c.numbers[0]) || !ToNumber(args[2], c.numbers[1]) ||
                !Within(c.numbers[0], 0, 2 * kLargestWindow) || !Within(c.numbers[1], 0, 2 * kLargestWindow) ||
                !Whole(c.numbers[0]) || !Whole(c.numbers[1]))
                return fail("expect screen needs a whole W H in pixels");
        } else {
            return fail("unknown or malformed command");
        }
        // Moved last, since the branches above still read args.
        c.words = std::move(args);
        result.commands.push_back(std::move(c));
    }
    return result;
}

// Looks at the present state only. What is neither of the object kinds is taken as a wait for a
// scene.
bool ScriptRunner::Reached(Engine& e, const ScriptCommand& c) {
    if (c.kind == ScriptCommand::Kind::WaitObject) return e.Find(c.words[1]) != nullptr;
    if (c.kind == ScriptCommand::Kind::WaitNoObject) return e.Find(c.words[1]) == nullptr;
    return e.scenes().activeScene() == c.words[1];
}

// Keeps the message for failure() and hands back the status, so a caller must return the result
// for the run to stop.
ScriptRunner::Status ScriptRunner::Fail(const ScriptCommand& c, const std::string& why) {
    failure_ = "script line " + std::to_string(c.line) + ": " + why;
    return Status::Failed;
}

// Runs as many commands as fit in this frame: those that take no time follow each other within one
// Tick, and the others return Running. The three blocks before the loop must keep their order,
// because the first two set waitFrames_ for the third.
ScriptRunner::Status ScriptRunner::Tick(Engine& e) {
    if (waitingGestures_) {
        if (!e.gestures().idle()) return Status::Running;
        waitingGestures_ = false;
        // The block below uses up this one frame in the same Tick, so the next command starts one
        // Tick, and one engine step, after the gesture ended.
        waitFrames_ = 1;  // let the game see the release
    }
    if (waitingFor_) {
        // The condition is tested before the countdown, so one that comes true on the last frame
        // still passes. With "wait object Door 1" the 60th Tick after the command is the last
        // chance.
        if (Reached(e, *waitingFor_)) {
            waitingFor_ = nullptr;
        } else if (--waitFrames_ <= 0) {
            const ScriptCommand& c = *waitingFor_;
            waitingFor_ = nullptr;
            const std::string scene = " (scene is '" + e.scenes().activeScene() + "')";
            if (c.kind == ScriptCommand::Kind::WaitObject)
                return Fail(c, "no active object '" + c.words[1] + "' appeared" + scene);
            if (c.kind == ScriptCommand::Kind::WaitNoObject)
                return Fail(c, "the object '" + c.words[1] + "' stayed" + scene);
            return Fail(c, "scene '" + c.words[1] + "' did not open" + scene);
        } else {
            return Status::Running;
        }
        // While a condition is awaited waitFrames_ is its deadline. Without this reset, a
        // ten-second wait met after one second would go on to sit out the other nine.
        waitFrames_ = 0;
    }
    if (waitFrames_ > 0) {
        --waitFrames_;
        return Status::Running;
    }
    const float height = static_cast<float>(e.screenHeight());
    // Flips y: on a screen 720 high, a script's y of 100 becomes 620. The height is read anew each
    // Tick, so it follows a resize.
    auto toScreen = [&](float x, float y) { return Vec2{x, height - y}; };
    while (next_ < commands_.size()) {
        // next_ moves on before the command runs, so the Tick after a Running goes on with the
        // following command instead of repeating this one.
        const ScriptCommand& c = commands_[next_++];
        using K = ScriptCommand::Kind;
        switch (c.kind) {
            case K::Wait:
                // "wait 0.5" gives 30 frames. This Tick counts as the first, leaving 29, and the
                // next command runs 30 Ticks from now. A wait under half a frame rounds to 0 and
                // the script goes straight on.
                waitFrames_ = std::llround(c.numbers[0] * 60.0);
                if (waitFrames_ > 0) {
                    --waitFrames_;
                    return Status::Running;
                }
                break;
            case K::Frames:
                waitFrames_ = std::llround(c.numbers[0]);
                if (waitFrames_ > 0) {
                    --waitFrames_;
                    return Status::Running;
                }
                break;
            case K::TapPoint:
                e.gestures().Tap(toScreen(c.numbers[0], c.numbers[1]));
                waitingGestures_ = true;
                return Status::Running;
            case K::TapObject: {
                // Looked up once, without the '@'. A missing object fails at once, so a script has
                // to wait for one that appears later.
                GameObject* o = e.Find(c.words[0].substr(1));
                if (!o) return Fail(c, "no active object '" + c.words[0].substr(1) + "'");
                e.gestures().Tap(ObjectScreenPoint(e, *o));
                waitingGestures_ = true;
                return Status::Running;
            }
            case K::DragPoints:
                e.gestures().Drag(toScreen(c.numbers[0], c.numbers[1]), toScreen(c.numbers[2], c.numbers[3]),
                                  c.numbers[4]);
                waitingGestures_ = true;
                return Status::Running;
            case K::DragObjects: {
                GameObject* a = e.Find(c.words[0].substr(1));
                GameObject* b = e.Find(c.words[1].substr(1));
                if (!a) return Fail(c, "no active object '" + c.words[0].substr(1) + "'");
                if (!b) return Fail(c, "no active object '" + c.words[1].substr(1) + "'");
                // Both points are worked out before the drag starts; a target that moves meanwhile
                // is not followed.
                e.gestures().Drag(ObjectScreenPoint(e, *a), ObjectScreenPoint(e, *b), c.numbers[0]);
                waitingGestures_ = true;
                return Status::Running;
            }
            case K::Back:
                e.gestures().Back();
                waitingGestures_ = true;
                return Status::Running;
            case K::Screenshot:
                if (!e.SaveScreenshot(c.words[0])) return Fail(c, "could not save " + c.words[0]);
                break;
            case K::Dump: {
                std::error_code ec;
                auto parent = std::filesystem::path(c.words[0]).parent_path();
                // An error here is not reported by itself: if the folder is missing, opening the
                // file fails just below.
                if (!parent.empty()) std::filesystem::create_directories(parent, ec);
                std::ofstream out(c.words[0]);
                if (!out) return Fail(c, "could not write " + c.words[0]);
                out << DumpJson(e) << '\n';
                break;
            }
            case K::ExpectScene:
                // The expect commands judge this very moment and never wait; a state that takes
                // time needs a "wait" before it.
                if (e.scenes().activeScene() != c.words[1])
                    return Fail(c, "expected scene '" + c.words[1] + "', found '" + e.scenes().activeScene() + "'");
                break;
            case K::ExpectObject:
                if (!e.Find(c.words[1])) return Fail(c, "expected an active object '" + c.words[1] + "'");
                break;
            case K::ExpectNoObject:
                if (e.Find(c.words[1])) return Fail(c, "expected no active object '" + c.words[1] + "'");
                break;
            case K::ExpectStore: {
                const std::string& key = c.words[1];
                const std::string& want = c.words[2];
                // Stands for a missing entry, so "expect store KEY <absent>" passes when there is
                // none.
                std::string got = "<absent>";
                for (const auto& entry : e.store().Entries())
                    if (entry.key == key) got = entry.isInt ? std::to_string(entry.intValue) : entry.stringValue;
                // "*" accepts whatever value is there. Otherwise texts are compared, whole numbers
                // too: a stored 7 matches "7" but not "07".
                if (want == "*" ? got == "<absent>" : got != want)
                    return Fail(c, "store '" + key + "' is " + got + ", expected " + (want == "*" ? "an entry" : want));
                break;
            }
            case K::ExpectSound: {
                bool heard = false;
                // Being in either list is enough, the one-shots or what is playing now.
                for (const auto& s : e.audio().oneShots()) heard = heard || s.clip == c.words[1];
                for (const auto& p : e.audio().Playing()) heard = heard || p.clip == c.words[1];
                if (!heard) return Fail(c, "the sound '" + c.words[1] + "' was not heard");
                break;
            }
            case K::WaitScene:
            case K::WaitObject:
            case K::WaitNoObject:
                // Already true: the script goes on in the same Tick.
                if (Reached(e, c)) break;
                // Points into commands_, so that list must not change while the wait is pending.
                waitingFor_ = &c;
                // At least 1, so that a wait of 0 seconds looks once more on the next Tick before
                // it fails.
                waitFrames_ = std::max<long long>(1, std::llround(c.numbers[0] * 60.0));
                return Status::Running;
            case K::Window:
                e.platform().system->SetWindowSize(static_cast<int>(c.numbers[0]), static_cast<int>(c.numbers[1]));
                // Not counted down here, unlike "wait": the next command runs 11 Ticks from now.
                waitFrames_ = 10;  // the window manager answers over a few frames
                return Status::Running;
            case K::ExpectScreen:
                if (e.screenWidth() != static_cast<int>(c.numbers[0]) ||
                    e.screenHeight() != static_cast<int>(c.numbers[1]))
                    return Fail(
                        c, "the screen is " + std::to_string(e.screenWidth()) + "x" + std::to_string(e.screenHeight()));
                break;
            case K::Quit:
                // Later commands are not run. ProgramRun::Frame ends the run on this as on
                // Finished, leaving the exit code as it was.
                return Status::Quit;
            case K::Load:
                if (!e.scenes().Has(c.words[0])) return Fail(c, "no scene '" + c.words[0] + "'");
                e.scenes().LoadScene(c.words[0]);
                break;
        }
    }
    // Reached only with no wait pending, so a closing "wait" or gesture is played out in full
    // before the run ends.
    return Status::Finished;
}

}  // namespace tiko
