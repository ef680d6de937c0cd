#pragma once
// A small read-only XML tree, parsed by the backend (pugixml). Text content is not kept: the game's
// files carry their data in elements and attributes.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;  // in file order, values decoded to UTF-8
    std::vector<XmlElement> children;                             // elements only, in file order

    const std::string* Attribute(std::string_view attributeName) const {
        for (const auto& [k, v] : attributes)
            if (k == attributeName) return &v;
        return nullptr;
    }
    const XmlElement* Child(std::string_view childName) const {
        for (const auto& c : children)
            if (c.name == childName) return &c;
        return nullptr;
    }
};

struct XmlResult {
    std::optional<XmlElement> root;  // the document element; empty on error
    std::string error;               // the parser's message with the byte offset, when it failed
};

// Elements nested deeper than this are refused: the game's files are a few levels deep, and a tree a
// hostile file nests without end must not run the reader out of stack.
inline constexpr int kXmlDeepest = 256;

// Parses a document held in memory (UTF-8 unless its declaration says otherwise).
XmlResult ParseXml(std::string_view text);

}  // namespace rt
