#include "app/Program.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "app/DataDirectoryLock.h"
#include "app/Script.h"
#include "app/WindowState.h"
#include "core/Cadena.h"
#include "core/OpcionesPrograma.h"
#include "core/PrefijarEdad.h"
#include "core/PrefijarJugados.h"
#include "platform/Application.h"
#include "platform/Backend.h"
#include "platform/Dump.h"
#include "platform/Engine.h"
#include "platform/FramePacer.h"
#include "platform/FrameRecorder.h"
#include "platform/InputEvent.h"
#include "platform/Log.h"
#include "platform/NullBackend.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "scenes/SceneCatalog.h"

namespace tiko {

using namespace rt;

namespace {

constexpr const char* kUsage =
    "usage: tiko [--headless] [--data-dir DIR] [--seed N] [--lang CODE] [--window WxH] [--fullscreen]\n"
    "            [--scene NAME] [--script FILE] [--autoplay] [--screenshot FILE] [--dump FILE] [--age N]\n"
    "            [--played N] [--seconds S] [--help] [--version]\n";

constexpr const char* kOptions =
    "\n"
    "Tiko: learning games for children from 3 to 9.\n"
    "\n"
    "  --headless         draw into memory, no window and no sound (also when there is no display)\n"
    "  --data-dir DIR     where progress is kept (default $XDG_DATA_HOME/tiko or ~/.local/share/tiko)\n"
    "  --seed N           fix the random draws\n"
    "  --lang CODE        the language, one of the codes below\n"
    "  --window WxH       the window's size (default: as it was left, else 1280x720)\n"
    "  --fullscreen       start full screen (F11 switches in the window)\n"
    "  --scene NAME       open NAME after the start, one of the scenes below\n"
    "  --script FILE      play a session script (see the README)\n"
    "  --autoplay         the built-in players win the games\n"
    "  --screenshot FILE  save the last frame when the program ends\n"
    "  --dump FILE        save the final state as JSON when the program ends\n"
    "  --age N            store an age (1 to 99) before the first scene\n"
    "  --played N         mark the menu's first N games as won\n"
    "  --seconds S        play S seconds of game time, then end (headless default 30)\n"
    "  --help, --version  print this, or the version, and end\n"
    "\n"
    "Environment: TIKO_RENDERER=accelerated|software chooses how a window is drawn; TIKO_ROOT names the\n"
    "folder holding assets/ and resources/; TIKO_TIMING=1 prints how long the start took.\n";

// The scene the game always starts with: the loading scene.
constexpr const char* kFirstScene = "Carga";

WindowRenderer RendererFromEnvironment() {
    const char* choice = std::getenv("TIKO_RENDERER");
    if (!choice || !*choice) return WindowRenderer::Automatic;
    return std::string_view(choice) == "accelerated" ? WindowRenderer::Accelerated : WindowRenderer::Software;
}

bool ParseInt(const std::string& s, long long& out) {
    char* end = nullptr;
    out = std::strtoll(s.c_str(), &end, 10);
    return !s.empty() && end && *end == '\0';
}

// Where the pictures and texts are: TIKO_ROOT, else beside the installed program (bin/../share/tiko),
// else (empty) the source tree the program was built from.
std::string AssetRoot(const char* argv0) {
    if (const char* root = std::getenv("TIKO_ROOT"); root && *root) return root;
    std::error_code ec;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) program = std::filesystem::absolute(argv0, ec);
    const std::filesystem::path installed = (program.parent_path() / TIKO_DATA_FROM_PROGRAM).lexically_normal();
    if (std::filesystem::is_directory(installed / "assets" / "art", ec)) return installed.string();
    return {};
}

// The game's scenes by name, from a runtime on do-nothing devices that is never drawn nor saved.
std::vector<std::string> SceneNames(const std::string& assetRoot) {
    std::unique_ptr<Platform> platform = CreateNullPlatform(16, 16);
    platform->openStore = [](const std::string&, const LogSink&, const std::string&) { return CreateMemoryStore(); };
    EngineOptions eo;
    eo.dataDir = (std::filesystem::temp_directory_path() / "tiko-scene-names-never-written").string();
    eo.assetRoot = assetRoot;
    Engine engine(eo, std::move(platform));
    RegisterScenes(engine);
    std::vector<std::string> names = engine.scenes().names();
    return names;
}

// A second start in a data directory where a game already runs: it says so, asks that game to come to
// the front, and leaves without writing anything.
int AlreadyRunning(const DataDirectoryLock& running, const std::string& dataDir) {
    const bool asked = running.AskHolderToComeForward();
    std::fprintf(stderr, "tiko: the game is already running with the data directory %s (process %ld)%s\n",
                 dataDir.c_str(), static_cast<long>(running.holder()),
                 asked ? "; its window is brought to the front" : "");
    return kExitAlreadyRunning;
}

}  // namespace

bool ParseProgramOptions(int argc, char** argv, ProgramOptions& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = "option " + a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        long long n = 0;
        if (a == "--headless")
            o.headless = true;
        else if (a == "--fullscreen")
            o.fullscreen = o.windowChosen = true;
        else if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--version")
            o.version = true;
        else if (a == "--autoplay")
            o.autoplay = true;
        else if (a == "--data-dir") {
            if (!value(o.dataDir)) return false;
        } else if (a == "--lang") {
            if (!value(o.language)) return false;
        } else if (a == "--scene") {
            if (!value(o.scene)) return false;
        } else if (a == "--script") {
            if (!value(o.script)) return false;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return false;
        } else if (a == "--dump") {
            if (!value(o.dump)) return false;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            if (!ParseInt(v, n) || n < 0) {
                error = "--seed needs a whole number, not '" + v + "'";
                return false;
            }
            o.seed = static_cast<unsigned long long>(n);
        } else if (a == "--age") {
            if (!value(v)) return false;
            if (!ParseInt(v, n) || n < 1 || n > 99) {
                error = "--age needs an age from 1 to 99, not '" + v + "'";
                return false;
            }
            o.age = static_cast<int>(n);
        } else if (a == "--played") {
            if (!value(v)) return false;
            if (!ParseInt(v, n) || n < 0 || n > kJuegosDelMenu) {
                error = "--played needs a number of games from 0 to " + std::to_string(kJuegosDelMenu) + ", not '" + v +
                        "'";
                return false;
            }
            o.played = static_cast<int>(n);
        } else if (a == "--seconds") {
            if (!value(v)) return false;
            char* end = nullptr;
            o.seconds = std::strtof(v.c_str(), &end);
            if (v.empty() || !end || *end || o.seconds <= 0) {
                error = "--seconds needs a positive number, not '" + v + "'";
                return false;
            }
        } else if (a == "--window") {
            if (!value(v)) return false;
            long long w = 0, h = 0;
            const auto x = v.find('x');
            if (x == std::string::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) || w < 160 ||
                h < 120 || w > 8192 || h > 8192) {
                error = "--window needs WIDTHxHEIGHT such as 1280x720, not '" + v + "'";
                return false;
            }
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
            o.windowChosen = true;
        } else {
            error = "unknown option '" + a + "'";
            return false;
        }
    }
    // A code the game does not have would quietly become the child's saved language (English).
    if (!o.language.empty()) {
        bool known = false;
        std::string codes;
        for (const char* code : Cadena::Idiomas) {
            known = known || o.language == code;
            codes += codes.empty() ? code : std::string(" ") + code;
        }
        if (!known) {
            error = "--lang needs one of the game's language codes (" + codes + "), not '" + o.language + "'";
            return false;
        }
    }
    return true;
}

namespace {

// One run of the game, from its first frame to its end: what the frame loop needs between frames. A
// browser returns to the page after every frame, so the loop's state lives here rather than on the
// stack of RunProgram.
class ProgramRun {
  public:
    ProgramRun(ProgramOptions options, ScriptParse script, std::unique_ptr<Engine> engine, DataDirectoryLock running,
               std::chrono::steady_clock::time_point started)
        : o_(std::move(options)),
          engine_(std::move(engine)),
          running_(std::move(running)),
          hasScript_(!script.commands.empty() || !o_.script.empty()),
          runner_(std::move(script.commands)),
          headless_(o_.headless),
          limit_(o_.seconds > 0 ? o_.seconds : (headless_ && !hasScript_ ? 30.f : -1.f)),
          timing_(std::getenv("TIKO_TIMING") != nullptr),
          started_(started),
          last_(engine_->platform().system->Seconds()),
          loopStart_(last_) {}

    // In a window: its size and full-screen state are saved in the data directory at the end, when they
    // differ from `left`, the state the start found there.
    void RememberWindow(std::optional<WindowState> left);
    // One frame: events, the script, the step and the drawing; false once the run is over.
    bool Frame();
    // Writes the last screenshot and the dump; the run's exit code.
    int Finish();
    int exitCode() const { return exitCode_; }

  private:
    double Since() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started_).count();
    }

    ProgramOptions o_;
    std::unique_ptr<Engine> engine_;
    DataDirectoryLock running_;  // held for as long as the game runs
    bool hasScript_;
    ScriptRunner runner_;
    bool headless_;
    float limit_;
    // TIKO_TIMING=1 prints how long the start took, for measuring (never used by the game itself).
    bool timing_;
    std::chrono::steady_clock::time_point started_;
    double last_;
    double loopStart_;
    FramePacer pacer_;
    int exitCode_ = 0;
    int shotCount_ = 0;
    std::vector<InputEvent> events_, input_;
    bool remembersWindow_ = false;
    std::optional<WindowState> left_;
    WindowState window_;  // its last size out of full screen, and whether it is full screen
    void NoteWindow();
};

void ProgramRun::RememberWindow(std::optional<WindowState> left) {
    remembersWindow_ = engine_->platform().system->hasWindow();
    left_ = left;
    if (left) window_ = *left;
    NoteWindow();
}

void ProgramRun::NoteWindow() {
    if (!remembersWindow_) return;
    SystemPort& system = *engine_->platform().system;
    window_.fullscreen = system.fullscreen();
    int w = 0, h = 0;
    // Full screen, the window's size is the screen's: the size to come back to is the one before.
    if (!window_.fullscreen && system.WindowSize(w, h) && w > 0 && h > 0) {
        window_.width = w;
        window_.height = h;
    }
}

bool ProgramRun::Frame() {
    Engine& engine = *engine_;
    SystemPort& system = *engine.platform().system;
    events_.clear();
    input_.clear();
    system.PollEvents(events_);
    bool quit = false;
    for (const InputEvent& e : events_) {
        using T = InputEvent::Type;
        switch (e.type) {
            case T::Quit:
                quit = true;
                break;
            case T::ToggleFullscreen:
                system.SetFullscreen(!system.fullscreen());
                break;
            case T::Resized:
                engine.OnScreenResized();
                NoteWindow();
                break;
            case T::FocusLost:
                engine.NotifyFocus(false);
                break;
            case T::FocusGained:
                engine.NotifyFocus(true);
                break;
            case T::Screenshot: {
                const std::string path =
                    engine.dataDir() + "/screenshots/tiko-" + std::to_string(++shotCount_) + ".png";
                if (engine.SaveScreenshot(path)) Log("Screenshot saved to " + path);
                break;
            }
            default:
                input_.push_back(e);
        }
    }
    if (quit) return false;
    if (DataDirectoryLock::ComeForwardRequested()) system.BringToFront();
    engine.PushDeviceEvents(input_);
    if (hasScript_) {
        const ScriptRunner::Status s = runner_.Tick(engine);
        if (s == ScriptRunner::Status::Failed) {
            std::fprintf(stderr, "tiko: %s\n", runner_.failure().c_str());
            exitCode_ = 1;
            return false;
        }
        if (s != ScriptRunner::Status::Running) return false;
    }
    float dt = 1.f / 60.f;
    if (!headless_ && !hasScript_) {
        const double now = system.Seconds();
        dt = static_cast<float>(now - last_);
        last_ = now;
    }
    engine.Step(dt);
    if (engine.application().quitRequested()) return false;
    if (limit_ > 0 && engine.time().unscaledTime() >= limit_) return false;
    if (!headless_) {
        engine.Render();
        engine.platform().render->EndFrame();
        if (timing_ && engine.time().frameCount() == 1)
            std::fprintf(stderr, "tiko: first frame shown after %.1f ms\n", Since());
        // A script's frames are 1/60 s of game time each, so it plays at that rate and in real time;
        // free play keeps pace with the display.
        const double rate = hasScript_ ? 60.0 : system.RefreshRate();
        system.Sleep(pacer_.Next(system.Seconds(), 1.0 / rate));
    } else if (timing_ && engine.time().frameCount() == 1) {
        engine.Render();
        std::fprintf(stderr, "tiko: first frame drawn after %.1f ms\n", Since());
    }
    return true;
}

int ProgramRun::Finish() {
    NoteWindow();
    if (remembersWindow_ && window_.width > 0 && (!left_ || !(*left_ == window_)) && !window_.Save(engine_->dataDir()))
        Log("Could not save the window's size in " + engine_->dataDir());
    if (timing_) {
        SystemPort& system = *engine_->platform().system;
        const FrameRecorder::Stats& f = engine_->frames().stats();
        const double seconds = system.Seconds() - loopStart_;
        std::fprintf(stderr,
                     "tiko: %lld frames in %.1f s, %lld drawn (%lld whole), %lld shown, %.0f pixels drawn and %.0f "
                     "shown a second\n",
                     static_cast<long long>(engine_->time().frameCount()), seconds, f.framesDrawn, f.fullFrames,
                     f.framesShown, static_cast<double>(f.pixelsDrawn) / seconds,
                     static_cast<double>(f.pixelsShown) / seconds);
    }
    if (!o_.screenshot.empty() && !engine_->SaveScreenshot(o_.screenshot)) {
        std::fprintf(stderr, "tiko: cannot write the screenshot '%s'\n", o_.screenshot.c_str());
        exitCode_ = exitCode_ ? exitCode_ : 1;
    }
    if (!o_.dump.empty()) {
        std::ofstream out(o_.dump);
        out << DumpJson(*engine_) << '\n';
        out.close();
        if (!out) {
            std::fprintf(stderr, "tiko: cannot write the dump '%s'\n", o_.dump.c_str());
            exitCode_ = exitCode_ ? exitCode_ : 1;
        }
    }
    return exitCode_;
}

}  // namespace

int RunProgram(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    ProgramOptions o;
    std::string error;
    if (!ParseProgramOptions(argc, argv, o, error)) {
        std::fprintf(stderr, "tiko: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    const std::string assetRoot = AssetRoot(argc > 0 ? argv[0] : "tiko");
    if (o.help) {
        std::string codes;
        for (const char* code : Cadena::Idiomas) codes += std::string(" ") + code;
        std::string scenes;
        for (const std::string& name : SceneNames(assetRoot)) scenes += " " + name;
        std::printf("%s%s\nLanguage codes:%s\nScenes:%s\n", kUsage, kOptions, codes.c_str(), scenes.c_str());
        return 0;
    }
    if (o.version) {
        std::printf("tiko %s\npictures and texts: %s\n", TIKO_VERSION,
                    assetRoot.empty() ? "the source tree it was built from" : assetRoot.c_str());
        return 0;
    }
    // The whole script is checked before anything is opened, so a bad line changes nothing.
    ScriptParse script;
    if (!o.script.empty()) {
        std::ifstream in(o.script);
        if (!in) {
            std::fprintf(stderr, "tiko: cannot read script '%s'\n", o.script.c_str());
            return 2;
        }
        std::ostringstream text;
        text << in.rdbuf();
        script = ParseScript(text.str(), o.script);
        if (!script.error.empty()) {
            std::fprintf(stderr, "tiko: %s\n", script.error.c_str());
            return 2;
        }
    }

    std::string dataDir = o.dataDir;
    if (dataDir.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        if (xdg && *xdg)
            dataDir = std::string(xdg) + "/tiko";
        else if (home && *home)
            dataDir = std::string(home) + "/.local/share/tiko";
    }
    // One running game per data directory, asked before a window opens. A directory that is not there
    // yet has no game running in it; its lock is taken once the options have all been accepted.
    DataDirectoryLock running = DataDirectoryLock::Take(dataDir, false);
    if (running.outcome() == DataDirectoryLock::Outcome::Held) return AlreadyRunning(running, dataDir);

    std::unique_ptr<Platform> platform;
    std::optional<WindowState> left;  // the window as the last start left it
    if (!o.headless) {
        left = WindowState::Load(dataDir);
        if (left && !o.windowChosen) {
            o.width = left->width;
            o.height = left->height;
            o.fullscreen = left->fullscreen;
        }
        PlatformOptions po{false, o.width, o.height, o.fullscreen, "Tiko", RendererFromEnvironment()};
        platform = CreatePlatform(po);
        if (!platform) {
            std::fprintf(stderr, "tiko: no display available; running headless\n");
            o.headless = true;
        }
    }
    if (!platform) platform = CreatePlatform(PlatformOptions{true, o.width, o.height, false, "Tiko"});
    if (!platform) {
        std::fprintf(stderr, "tiko: cannot start the runtime\n");
        return 1;
    }

    EngineOptions eo;
    eo.dataDir = dataDir;
    eo.assetRoot = assetRoot;
    // The kill test's record of every commit the store made (see OpenStore).
    if (const char* trace = std::getenv("TIKO_STORE_TRACE"); trace && *trace) eo.storeTrace = trace;
    eo.seed = o.seed;
    eo.language = o.language;
    if (o.autoplay) eo.launch.Set(kOpcionJugadorAutomatico);
    if (!o.scene.empty()) eo.launch.Set(kOpcionEscena, o.scene);
    // Nothing is written until the scenes are known: the store is opened when first asked for.
    auto engine = std::make_unique<Engine>(eo, std::move(platform));
    RegisterScenes(*engine);

    // Until the loading scene exists, --scene names the first scene.
    std::string first = kFirstScene;
    if (!engine->scenes().Has(first)) first = o.scene;
    if (!o.scene.empty() && !engine->scenes().Has(o.scene)) {
        std::fprintf(stderr, "tiko: unknown scene '%s'\n", o.scene.c_str());
        return 2;
    }
    if (first.empty() || !engine->scenes().Has(first)) {
        std::fprintf(stderr, "tiko: no scene to start with\n");
        return 1;
    }
    if (running.outcome() == DataDirectoryLock::Outcome::NotYet) {
        running = DataDirectoryLock::Take(dataDir, true);
        // Two first starts at the same moment: the later one leaves.
        if (running.outcome() == DataDirectoryLock::Outcome::Held) return AlreadyRunning(running, dataDir);
    }
    if (running.outcome() == DataDirectoryLock::Outcome::Unlockable)
        Log("The data directory " + dataDir + " cannot be locked (" + running.why() +
            "); a second copy of the game would not be stopped");
    if (o.age > 0) PrefijarEdad(*engine, o.age);
    if (o.played > 0) PrefijarJugados(o.played);
    engine->scenes().LoadScene(first);

    SystemPort& system = *engine->platform().system;
    auto run =
        std::make_shared<ProgramRun>(std::move(o), std::move(script), std::move(engine), std::move(running), started);
    run->RememberWindow(left);
    // In a window or headless the frames run here until the end; in a browser they run between the
    // page's own work, and this returns at once (the run lives on in the frame function).
    system.RunFrames([run] {
        if (run->Frame()) return true;
        run->Finish();
        return false;
    });
    return run->exitCode();
}

}  // namespace tiko
