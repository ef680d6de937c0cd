#pragma once
// The backend's log: one plain line to standard error, no level prefix. Backend code runs below
// the engine (and before it exists), so it writes straight to stderr rather than through the
// engine's line buffer.

#include <string>
#include <string_view>
#include <vector>

namespace rt {

class BackendLog {
public:
    static void Line(std::string_view line);
    // For unsupported calls: says the line the first time only, so a call made every frame does
    // not flood the log.
    void Once(std::string_view line);

private:
    std::vector<std::string> said_;
};

}  // namespace rt
