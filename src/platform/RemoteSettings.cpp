#include "platform/RemoteSettings.h"

#include <cstdlib>

#include "platform/SettingsFile.h"

namespace rt {

RemoteSettings::RemoteSettings(const std::string& filePath) {
    for (const auto& [key, value] : ReadSettingsFile(filePath)) {
        char* end = nullptr;
        const long v = std::strtol(value.c_str(), &end, 10);
        if (end && *end == '\0') values_[key] = static_cast<int>(v);
    }
}

int RemoteSettings::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

}  // namespace rt
