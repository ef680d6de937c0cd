// The XML reader over pugixml. Keeps elements and attributes only; text, comments and processing
// instructions are dropped because the game's files carry no data in them.
#include <pugixml.hpp>

#include "platform/Xml.h"

namespace rt {
namespace {

// The first element nested deeper than the reader takes, walked without recursion; null when none is.
pugi::xml_node TooDeep(const pugi::xml_node& root) {
    int depth = 1;
    pugi::xml_node node = root;
    for (;;) {
        if (node.type() == pugi::node_element && depth > kXmlDeepest) return node;
        if (pugi::xml_node child = node.first_child()) {
            node = child;
            ++depth;
            continue;
        }
        while (node != root && !node.next_sibling()) {
            node = node.parent();
            --depth;
        }
        if (node == root) return {};
        node = node.next_sibling();
    }
}

// Bounded by kXmlDeepest (TooDeep is asked first).
XmlElement Convert(const pugi::xml_node& node) {
    XmlElement element;
    element.name = node.name();
    for (const pugi::xml_attribute& attribute : node.attributes())
        element.attributes.emplace_back(attribute.name(), attribute.value());
    for (const pugi::xml_node& child : node.children())
        if (child.type() == pugi::node_element) element.children.push_back(Convert(child));
    return element;
}

}  // namespace

XmlResult ParseXml(std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    XmlResult result;
    if (!parsed) {
        result.error = std::string(parsed.description()) + " at byte " + std::to_string(parsed.offset);
        return result;
    }
    const pugi::xml_node root = document.document_element();
    if (!root) {
        result.error = "No document element";
        return result;
    }
    // pugixml reads a second top-level element without complaint; a document has one.
    for (pugi::xml_node next = root.next_sibling(); next; next = next.next_sibling()) {
        if (next.type() == pugi::node_element) {
            result.error = "More than one document element at byte " + std::to_string(next.offset_debug());
            return result;
        }
    }
    if (const pugi::xml_node deep = TooDeep(root)) {
        result.error = "Elements nested deeper than " + std::to_string(kXmlDeepest) + " at byte " +
                       std::to_string(deep.offset_debug());
        return result;
    }
    result.root = Convert(root);
    return result;
}

}  // namespace rt
