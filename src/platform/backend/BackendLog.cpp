#include "platform/backend/BackendLog.h"

#include <algorithm>

#include "platform/Log.h"

namespace rt {

void BackendLog::Line(std::string_view line) {
    Log(line);
}

void BackendLog::Once(std::string_view line) {
    if (std::find(said_.begin(), said_.end(), line) != said_.end()) return;
    said_.emplace_back(line);
    Line(line);
}

}  // namespace rt
