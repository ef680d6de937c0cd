#include "platform/backend/BackendLog.h"

#include <algorithm>
#include <cstdio>

namespace rt {

void BackendLog::Line(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void BackendLog::Once(std::string_view line) {
    if (std::find(said_.begin(), said_.end(), line) != said_.end()) return;
    said_.emplace_back(line);
    Line(line);
}

}  // namespace rt
