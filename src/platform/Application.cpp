/*
 * Turns link names into checked addresses and passes requests on to the system port. HasLink and
 * OpenLink share one lookup and one check, so a link reported as present passes the same test when
 * it is opened.
 */
#include "platform/Application.h"

#include "platform/Backend.h"
#include "platform/Log.h"
#include "platform/SettingsFile.h"

namespace rt {

namespace {
// Only plain https addresses: no other scheme, no spaces or control characters.
bool SafeUrl(const std::string& url) {
    // The scheme takes 8 characters, so an address needs at least one more. The match is
    // case-sensitive.
    if (url.rfind("https://", 0) != 0 || url.size() <= 8) return false;
    // Unsigned matters: where char is signed, a byte above 0x7f would be negative and count as a
    // control character.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f || c == '"' || c == '\'' || c == '`' || c == '\\') return false;
    return true;
}
}  // namespace

Application::Application(SystemPort& system, std::string linksFile)
    : system_(system), linkOverrides_(ReadSettingsFile(linksFile)) {}

void Application::SetLink(const std::string& name, const std::string& url) {
    links_[name] = url;
}

std::string Application::Address(const std::string& name) const {
    // An override entry wins even when its value is empty, which hides the default.
    if (auto o = linkOverrides_.find(name); o != linkOverrides_.end()) return o->second;
    if (auto l = links_.find(name); l != links_.end()) return l->second;
    return {};
}

bool Application::HasLink(const std::string& name) const {
    const std::string url = Address(name);
    return !url.empty() && SafeUrl(url);
}

bool Application::OpenLink(const std::string& name) {
    const std::string url = Address(name);
    if (url.empty()) {
        Log("Unknown link: " + name);
        return false;
    }
    if (!SafeUrl(url)) {
        Log("Link refused (https only): " + name);
        return false;
    }
    // Recorded before the system is asked, so the address stays listed even if opening fails.
    opened_.push_back(url);
    if (!system_.hasWindow()) return true;  // headless runs only record it
    return system_.OpenUrl(url);
}

std::vector<std::string> Application::PreferredLocales() const {
    std::vector<std::string> out;
    if (!languageOverride_.empty()) out.push_back(languageOverride_);
    for (auto& l : system_.PreferredLocales()) out.push_back(l);
    return out;
}

void Application::KeepScreenOn(bool on) {
    screenOn_ = on;
    system_.KeepScreenOn(on);
}

}  // namespace rt
