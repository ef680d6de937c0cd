#include "platform/RemoteSettings.h"

#include <cstdlib>
#include <fstream>

namespace rt {

namespace {
std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    size_t b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string{} : s.substr(a, b - a + 1);
}
}  // namespace

RemoteSettings::RemoteSettings(const std::string& filePath) {
    std::ifstream in(filePath);
    std::string line;
    while (std::getline(in, line)) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = Trim(line.substr(0, eq)), value = Trim(line.substr(eq + 1));
        if (key.empty() || value.empty()) continue;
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
