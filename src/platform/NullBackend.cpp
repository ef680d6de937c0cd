#include "platform/NullBackend.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "platform/Backend.h"

namespace rt {

std::string LocaleNameToTag(std::string_view name) {
    // "language[_territory][.codeset][@modifier]": the codeset and modifier name no language.
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return {};
    std::string tag(name);
    std::replace(tag.begin(), tag.end(), '_', '-');
    return tag;
}

std::vector<std::string> LocalesFromEnvironment() {
    std::vector<std::string> tags;
    auto add = [&tags](std::string_view name) {
        std::string tag = LocaleNameToTag(name);
        if (!tag.empty() && std::find(tags.begin(), tags.end(), tag) == tags.end()) tags.push_back(std::move(tag));
    };
    if (const char* language = std::getenv("LANGUAGE")) {
        std::string_view list(language);
        while (!list.empty()) {
            const size_t colon = list.find(':');
            add(list.substr(0, colon));
            list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
        }
    }
    if (const char* lang = std::getenv("LANG")) add(lang);
    return tags;
}

std::vector<std::string> NullSystemPort::PreferredLocales() {
    return LocalesFromEnvironment();
}

double NullSystemPort::Seconds() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

std::unique_ptr<Platform> CreateNullPlatform(int width, int height) {
    auto platform = std::make_unique<Platform>();
    platform->render = std::make_unique<NullRenderDevice>(width, height);
    platform->images = std::make_unique<NullImageCodec>();
    platform->text = std::make_unique<NullTextRasterizer>();
    platform->audio = std::make_unique<NullAudioDevice>();
    platform->system = std::make_unique<NullSystemPort>();
    return platform;
}

}  // namespace rt
