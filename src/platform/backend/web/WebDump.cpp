// The state dump the program writes with --dump, asked for by the page: the browser
// test reads the scene, the objects' places on screen and the saved entries from it.
#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/Dump.h"
#include "platform/Engine.h"

extern "C" EMSCRIPTEN_KEEPALIVE char* rt_web_dump() {
    rt::Engine* engine = rt::Engine::Current();
    const std::string json = engine ? rt::DumpJson(*engine) : std::string("{}");
    char* out = static_cast<char*>(std::malloc(json.size() + 1));
    if (out) std::memcpy(out, json.c_str(), json.size() + 1);
    return out;
}
