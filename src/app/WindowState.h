#pragma once
// How the window was left: its size in screen points while it was not full screen, and whether it was
// full screen. Kept in the data directory (window.txt), so the game opens as the family left it.

#include <optional>
#include <string>

namespace tiko {

struct WindowState {
    int width = 0, height = 0;
    bool fullscreen = false;
    bool operator==(const WindowState&) const = default;

    // The state saved in a data directory; none when nothing was saved or the file makes no sense.
    static std::optional<WindowState> Load(const std::string& dataDir);
    // Replaces the saved state (written beside and renamed, so a crash leaves the old one or the new).
    bool Save(const std::string& dataDir) const;
};

}  // namespace tiko
