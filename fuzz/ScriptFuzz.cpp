// Any bytes as a session script: the parser accepts it or names a line, never both; what it accepts
// runs through the script runner on a headless runtime without any number overflowing on its way to
// frames, pixels or a window size (the sanitizers stop the run at the first that does). Commands that
// write files (screenshot, dump) are parsed but not run: a fuzzer must not write where its bytes say.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Script.h"
#include "fuzz/FuzzCheck.h"
#include "platform/Engine.h"
#include "platform/NullBackend.h"
#include "platform/Store.h"

namespace {

std::unique_ptr<rt::Platform> Headless() {
    auto platform = rt::CreateNullPlatform(640, 360);
    platform->openStore = [](const std::string&, const rt::LogSink&, const std::string&) {
        return rt::CreateMemoryStore();
    };
    return platform;
}

rt::Engine& Runtime() {
    static rt::Engine engine(rt::EngineOptions{}, Headless());
    return engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    tiko::ScriptParse parsed = tiko::ParseScript(text, "fuzz.tiko");
    if (!parsed.error.empty()) {
        FUZZ_CHECK(parsed.commands.empty());
        FUZZ_CHECK(parsed.error.starts_with("fuzz.tiko:"));
        return 0;
    }
    using K = tiko::ScriptCommand::Kind;
    std::vector<tiko::ScriptCommand> runnable;
    for (tiko::ScriptCommand& c : parsed.commands)
        if (c.kind != K::Screenshot && c.kind != K::Dump) runnable.push_back(std::move(c));
    rt::Engine& engine = Runtime();
    tiko::ScriptRunner runner(std::move(runnable));
    // A few frames are enough to turn every number of every command into what it counts.
    for (int frame = 0; frame < 240; ++frame) {
        if (runner.Tick(engine) != tiko::ScriptRunner::Status::Running) break;
        engine.Step(1.f / 60.f);
    }
    return 0;
}
