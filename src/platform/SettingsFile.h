#pragma once
// The small local settings files of the data directory: one "name = value" a line, '#' starts a
// comment, blank and malformed lines are skipped. A missing file has no settings.

#include <map>
#include <string>

namespace rt {

std::map<std::string, std::string> ReadSettingsFile(const std::string& path);

}  // namespace rt
