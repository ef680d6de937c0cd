#pragma once
// Values the program was started with, kept for the game to read (a built-in player, a scene to open
// first). The runtime stores them and acts on none of them, so a new option never changes the runtime.

#include <map>
#include <string>
#include <string_view>

namespace rt {

class LaunchOptions {
  public:
    void Set(std::string key, std::string value = "1") { values_[std::move(key)] = std::move(value); }
    bool Has(std::string_view key) const { return values_.find(key) != values_.end(); }
    // The value given for the key, or the fallback when it was not given.
    std::string Get(std::string_view key, std::string_view fallback = {}) const {
        const auto it = values_.find(key);
        return it != values_.end() ? it->second : std::string(fallback);
    }

  private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace rt
