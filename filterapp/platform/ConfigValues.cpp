/*
 * Reads and changes single values in an XML configuration file, addressed by group and key name.
 * Both functions load the whole file into a tree and look the key up with findKey; the setter then
 * edits that node and writes the tree back. Exceptions are logged and turned into an empty string
 * or false.
 */
#include "platform/ConfigValues.h"

#include <spdlog/spdlog.h>

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "filesystem/AtomicFile.h"
#include "filesystem/SmallFile.h"

namespace pt = boost::property_tree;

namespace dav {
namespace {

// The "key" node of the first matching group that holds `key`, or null.
pt::ptree* findKey(pt::ptree& tree, const std::string& group, const std::string& key) {
    // This refers into the caller's tree, so the returned pointer is valid just as long as that
    // tree lives.
    const auto root = tree.get_child_optional("configuration");
    if (!root) return nullptr;
    for (auto& child : *root) {
        // The search goes on after a matching group without the key, so a later group of the same
        // name can still supply it.
        if (child.second.get<std::string>("<xmlattr>.name", "") != group) continue;
        for (auto& entry : child.second) {
            if (entry.first == "key" && entry.second.get<std::string>("<xmlattr>.name", "") == key)
                return &entry.second;
        }
    }
    return nullptr;
}

// The file's tree; nothing when the file is missing or no small regular file (a FIFO, a device,
// a huge file), which the settings facade reports once when the run starts.
std::optional<pt::ptree> readTree(const boost::filesystem::path& file) {
    std::string problem;
    const std::optional<std::string> text =
        kav::filesystem::readSmallRegularFile(file.string(), problem);
    if (!text) return std::nullopt;
    std::istringstream in(*text);
    pt::ptree tree;
    // Malformed XML raises here and is caught by the two public functions.
    pt::read_xml(in, tree);
    return tree;
}

}  // namespace

std::string getKavConfigParameterValue(const boost::filesystem::path& file,
                                       const std::string& group, const std::string& key) {
    try {
        std::optional<pt::ptree> tree = readTree(file);
        if (!tree) return {};
        const pt::ptree* node = findKey(*tree, group, key);
        // An absent key and an empty value both give an empty string.
        return node ? node->get<std::string>("<xmlattr>.value", "") : std::string();
    } catch (const std::exception& e) {
        spdlog::error("Failed to read config value. {}", e.what());
        return {};
    }
}

bool setKavConfigParameterValue(const boost::filesystem::path& file, const std::string& group,
                                const std::string& key, const std::string& value) {
    try {
        std::optional<pt::ptree> tree = readTree(file);
        if (!tree) return false;
        pt::ptree* node = findKey(*tree, group, key);
        // A missing key is not added; the file stays untouched.
        if (!node) return false;
        node->put("<xmlattr>.value", value);
        std::ostringstream out;
        // Reading without trim_whitespace keeps the file's own line breaks as text, so an indent
        // of 0 writes them back without adding more.
        pt::write_xml(out, *tree, pt::xml_writer_make_settings<std::string>(' ', 0, "utf-8"));
        kav::filesystem::replaceFileContent(file.string(), out.str());
        return true;
    } catch (const std::exception& e) {
        spdlog::error("Failed to write config value. {}", e.what());
        return false;
    }
}

}  // namespace dav
