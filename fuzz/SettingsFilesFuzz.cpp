// Any bytes as the data directory's settings files (remote-settings.txt, links.txt): reading them
// never crashes; every setting read is a trimmed name and value without comment or line end; a number
// setting is exactly the number written there or nothing (never one wrapped around); and a link opens
// only when it is a plain https address, whatever the file says.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "platform/Application.h"
#include "platform/NullBackend.h"
#include "platform/RemoteSettings.h"
#include "platform/SettingsFile.h"

namespace {

const std::string& FilePath() {
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("tiko-fuzz-settings-" + std::to_string(getpid()) + ".txt")).string();
    return path;
}

bool Trimmed(const std::string& s) {
    return !s.empty() && s.front() != ' ' && s.front() != '\t' && s.back() != ' ' && s.back() != '\t' &&
           s.back() != '\r';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream out(FilePath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const auto settings = rt::ReadSettingsFile(FilePath());
    for (const auto& [name, value] : settings) {
        FUZZ_CHECK(Trimmed(name) && Trimmed(value));
        FUZZ_CHECK(name.find_first_of("#\n=") == std::string::npos && value.find_first_of("#\n") == std::string::npos);
    }

    const rt::RemoteSettings remote(FilePath());
    for (const auto& [name, value] : settings) {
        const int a = remote.GetInt(name, -7), b = remote.GetInt(name, 9);
        if (a == -7 && b == 9) continue;  // not a number setting
        FUZZ_CHECK(a == b);
        char* end = nullptr;
        const long long written = std::strtoll(value.c_str(), &end, 10);
        FUZZ_CHECK(end && *end == '\0' && written == a);
    }

    rt::NullSystemPort system;
    rt::Application application(system, FilePath());
    for (const auto& [name, value] : settings) {
        if (!application.OpenLink(name)) continue;
        const std::string& opened = application.openedLinks().back();
        FUZZ_CHECK(opened == value && opened.starts_with("https://") && opened.size() > 8);
        for (unsigned char c : opened) FUZZ_CHECK(c > 0x20 && c != 0x7f && c != '"' && c != '\'' && c != '\\');
    }
    return 0;
}
