#pragma once
// Plain log lines, no level prefix. They go to standard error and to the running engine's line buffer,
// where tests and the dump can read them.

#include <string_view>

namespace rt {

void Log(std::string_view line);

}  // namespace rt
