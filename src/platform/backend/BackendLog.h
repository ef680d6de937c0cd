#pragma once
// The backend's log: one plain line, no level prefix, through the runtime's Log (standard error,
// and the running engine's line buffer when there is one, so tests and the dump see it too).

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
