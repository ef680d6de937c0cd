// The XML reader over the browser's own parser (DOMParser). Keeps elements and attributes only, as the
// desktop's reader does; the page hands the tree back as a flat text (see tw_parse_xml).
#include <cstdlib>

#include "platform/Xml.h"
#include "platform/backend/web/WebBrowser.h"

namespace rt {
namespace {

// Reads one element from its name on; `at` is just past its opening mark.
bool ReadElement(std::string_view flat, size_t& at, XmlElement& element) {
    auto until = [&](std::string_view stops) {
        const size_t end = flat.find_first_of(stops, at);
        const std::string_view piece =
            flat.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        at = end == std::string_view::npos ? flat.size() : end;
        return std::string(piece);
    };
    element.name = until("\x01\x02\x03\x04");
    while (at < flat.size()) {
        const char mark = flat[at++];
        if (mark == '\x04') return true;
        if (mark == '\x03') {
            std::string name = until("\x01\x02\x03\x04");
            if (at >= flat.size() || flat[at] != '\x01') return false;
            ++at;
            element.attributes.emplace_back(std::move(name), until("\x02\x03\x04"));
        } else if (mark == '\x02') {
            element.children.emplace_back();
            if (!ReadElement(flat, at, element.children.back())) return false;
        } else {
            return false;
        }
    }
    return false;
}

}  // namespace

XmlResult ParseXml(std::string_view text) {
    XmlResult result;
    char* parsed = tw_parse_xml(text.data(), static_cast<int>(text.size()));
    if (!parsed) {
        result.error = "The browser could not read the document";
        return result;
    }
    const std::string flat(parsed);
    std::free(parsed);
    if (!flat.empty() && flat[0] == '\x05') {
        result.error = flat.substr(1);
        return result;
    }
    size_t at = 1;
    XmlElement root;
    if (flat.empty() || flat[0] != '\x02' || !ReadElement(flat, at, root)) {
        result.error = "The browser's reading of the document could not be followed";
        return result;
    }
    result.root = std::move(root);
    return result;
}

}  // namespace rt
