#pragma once
// Application services: quitting, store links, the device's language, keeping the screen awake.
// Links open only from configured values: the game names a link ("pagina-juego"), never an address,
// and only https addresses set in the link table (or its override file) are opened.

#include <map>
#include <string>
#include <vector>

namespace rt {

class SystemPort;

class Application {
  public:
    Application(SystemPort& system, std::string linksFile);

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Configures a link by name (the game's defaults; a line "name = https://..." in links.txt in the
    // data directory replaces one).
    void SetLink(const std::string& name, const std::string& url);
    // Opens a configured link; false (with a log line) for an unknown name or an address that is not https.
    bool OpenLink(const std::string& name);
    // Whether OpenLink would open this link: it has an https address (a button without one is not shown).
    bool HasLink(const std::string& name) const;
    const std::vector<std::string>& openedLinks() const { return opened_; }

    // Language tags of the device in order of preference; an overriding language comes first.
    std::vector<std::string> PreferredLocales() const;
    void OverrideLanguage(std::string code) { languageOverride_ = std::move(code); }

    void KeepScreenOn(bool on);
    bool keepingScreenOn() const { return screenOn_; }

  private:
    std::string Address(const std::string& name) const;  // the override file's, else the default; "" none

    SystemPort& system_;
    std::map<std::string, std::string> links_;
    std::map<std::string, std::string> linkOverrides_;
    std::vector<std::string> opened_;
    std::string languageOverride_;
    bool quitRequested_ = false;
    bool screenOn_ = false;
};

}  // namespace rt
