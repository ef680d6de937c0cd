/*
 * Keeps the window's size and mode as one line of text, such as "1280 720 window". Load accepts
 * that line only if it passes every check, and Save writes the same three words in the same order,
 * so the two must change together.
 */
#include "app/WindowState.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tiko {

namespace {
constexpr const char* kFile = "window.txt";
// What --window accepts.
constexpr int kSmallest[2] = {160, 120}, kLargest = 8192;
}  // namespace

std::optional<WindowState> WindowState::Load(const std::string& dataDir) {
    std::ifstream in(dataDir + "/" + kFile);
    if (!in) return std::nullopt;
    std::string line;
    std::getline(in, line);
    std::istringstream words(line);
    WindowState s;
    std::string mode, rest;
    // The second read has to fail: a fourth word on the line makes the whole state invalid.
    if (!(words >> s.width >> s.height >> mode) || (words >> rest)) return std::nullopt;
    if (mode != "window" && mode != "fullscreen") return std::nullopt;
    s.fullscreen = mode == "fullscreen";
    if (s.width < kSmallest[0] || s.height < kSmallest[1] || s.width > kLargest || s.height > kLargest)
        return std::nullopt;
    return s;
}

bool WindowState::Save(const std::string& dataDir) const {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    const std::string path = dataDir + "/" + kFile, fresh = path + ".new";
    {
        std::ofstream out(fresh, std::ios::trunc);
        out << width << ' ' << height << ' ' << (fullscreen ? "fullscreen" : "window") << '\n';
        // Flushing brings a write error to light while the old file is still untouched.
        if (!out.flush()) return false;
    }
    std::filesystem::rename(fresh, path, ec);
    if (ec) std::filesystem::remove(fresh, ec);
    return !ec;
}

}  // namespace tiko
