#include "platform/RemoteSettings.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

#include "platform/SettingsFile.h"

namespace rt {

RemoteSettings::RemoteSettings(const std::string& filePath) {
    for (const auto& [key, value] : ReadSettingsFile(filePath)) {
        char* end = nullptr;
        errno = 0;
        const long long v = std::strtoll(value.c_str(), &end, 10);
        // A number too large for a setting is none: wrapped around, it would be some other number.
        if (end && *end == '\0' && errno == 0 && v >= std::numeric_limits<int>::min() &&
            v <= std::numeric_limits<int>::max())
            values_[key] = static_cast<int>(v);
    }
}

int RemoteSettings::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

}  // namespace rt
