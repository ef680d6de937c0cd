#pragma once
// Settings that a publisher could tune without a new build, read from the local file
// remote-settings.txt in the data directory ("name = integer" lines, '#' starts a comment).
// Anything missing or unreadable gives the caller's default.

#include <map>
#include <string>

namespace rt {

class RemoteSettings {
  public:
    explicit RemoteSettings(const std::string& filePath);
    int GetInt(const std::string& key, int fallback) const;

  private:
    std::map<std::string, int> values_;
};

}  // namespace rt
