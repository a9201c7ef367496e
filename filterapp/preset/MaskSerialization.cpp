/*
 * Turns list text into flat entries and back by way of a pugixml document. Here serializeData is
 * the parser and deserializeData the writer. Both keep the order of the entries, so a written list
 * reads back in the same order.
 */
#include "preset/MaskSerialization.h"

#include <pugixml.hpp>
#include <stdexcept>

namespace kav::preset::mask {
namespace {

using Text = kav::text::FastString<char>;

// A missing attribute gives empty text, because pugixml answers with an empty string and not with
// null.
Text attributeText(const pugi::xml_node& node, const char* name) {
    return Text(node.attribute(name).value());
}

// Collects pugixml's output chunks.
class TextWriter : public pugi::xml_writer {
public:
    // pugixml may call this several times for one document, and a chunk has no terminating zero,
    // so the size has to be used.
    void write(const void* data, size_t size) override {
        text += Text::copyOf(static_cast<const char*>(data), size);
    }
    Text text;
};

void appendKey(pugi::xml_node& group, const char* keyName, const Text& value) {
    pugi::xml_node key = group.append_child("key");
    key.append_attribute("name") = keyName;
    key.append_attribute("type") = "string";
    key.append_attribute("value") = value.c_str();
}

}  // namespace

std::vector<PresetMaskData> serializeData(const Text& text) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), static_cast<size_t>(text.length()));
    // Empty text ends here too, since pugixml reports a document without an element as an error.
    if (!parsed) throw std::runtime_error("Could not load scheme data.");

    std::vector<PresetMaskData> entries;
    for (const pugi::xpath_node& selected : document.select_nodes("/configuration/group")) {
        const pugi::xml_node group = selected.node();
        PresetMaskData entry(attributeText(group, "name"), Text(), Text());
        // Any child counts by its "name" attribute, whatever the element is called.
        for (const pugi::xml_node& child : group.children()) {
            // If two children carry the same "name" attribute, the later one wins. A group lacking
            // one of the two still becomes an entry, with that text empty.
            const std::string_view kind = child.attribute("name").value();
            if (kind == "name") {
                entry.name = attributeText(child, "value");
            } else if (kind == "ui_name") {
                entry.uiName = attributeText(child, "value");
            }
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

Text deserializeData(const std::vector<PresetMaskData>& entries) {
    pugi::xml_document document;
    pugi::xml_node configuration = document.append_child("configuration");
    for (const PresetMaskData& entry : entries) {
        pugi::xml_node group = configuration.append_child("group");
        group.append_attribute("name") = entry.groupName.c_str();
        appendKey(group, "name", entry.name);
        appendKey(group, "ui_name", entry.uiName);
    }
    TextWriter writer;
    // Printing the node, unlike saving the document, adds no XML declaration.
    document.print(writer, "\t", pugi::format_indent, pugi::encoding_auto, 0);
    return writer.text;
}

}  // namespace kav::preset::mask
