// Prints what the metadata parser reads from one file, as JSON on standard
// output: the parse's code, the key map, the ICC profile's length and SHA-256,
// and the maker note's position and length. Used by the exiftool comparison
// (oracle.py) and by the parse benchmark.
//
// Usage: metadata_dump FILE...

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Sha256.h"
#include "metadata/MetaDataParser.h"

namespace {

// The key map with each value as text (bytes that are not UTF-8 replaced).
nlohmann::json keysOf(kav::metadata::MetaDataParser& parser) {
    nlohmann::json keys = nlohmann::json::object();
    std::map<std::string, std::string>* map = nullptr;
    parser.getMetadata(&map);
    for (const auto& [key, value] : *map) keys[key] = value;
    return keys;
}

nlohmann::json dump(const std::string& path) {
    kav::metadata::MetaDataParser parser;
    nlohmann::json out;
    out["file"] = path;
    out["code"] = static_cast<int>(parser.parseHeader(path));
    out["keys"] = keysOf(parser);
    std::vector<std::uint8_t> icc;
    parser.getIccProfile(&icc);
    out["icc"] = {{"length", icc.size()}, {"sha256", icc.empty() ? "" : kav::test::sha256(icc)}};
    std::uint8_t* note = nullptr;
    std::size_t length = 0;
    std::size_t offset = 0;
    parser.getMakernoteData(&note, &length, &offset);
    out["makernote"] = {{"offset", offset}, {"length", length}};
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: metadata_dump FILE...\n";
        return 2;
    }
    if (kav::metadata::MetaDataParser::initXMP() != 0) {
        std::cerr << "the XMP toolkit does not start\n";
        return 1;
    }
    nlohmann::json all = nlohmann::json::array();
    for (int i = 1; i < argc; ++i) all.push_back(dump(argv[i]));
    std::cout << all.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    kav::metadata::MetaDataParser::deinitXMP();
    return 0;
}
