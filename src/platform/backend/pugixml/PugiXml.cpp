// The XML reader over pugixml. Keeps elements and attributes only; text, comments and processing
// instructions are dropped because the game's files carry no data in them.
#include <pugixml.hpp>

#include "platform/Xml.h"

namespace rt {
namespace {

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
    result.root = Convert(root);
    return result;
}

}  // namespace rt
