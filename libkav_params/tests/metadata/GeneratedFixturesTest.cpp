// The parser on the generated fixtures (make_fixtures.py, in the build tree):
// files that the XMP layer has updated once.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "XmpToolkitEnvironment.h"
#include "filesystem/RandomAccessFileStd.h"
#include "filesystem/TempDir.h"
#include "imgio/metadata.h"
#include "metadata/MetaDataParser.h"

namespace kav::metadata {
namespace {

using Map = std::map<std::string, std::string>;

struct Parsed {
    Error code;
    Map keys;
};

// The map is copied into the result, which therefore outlives the parser that ends with this call.
// Keys are returned even when the code reports an error.
Parsed parseFile(const std::string& path) {
    MetaDataParser parser;
    const Error code = parser.parseHeader(path);
    Map* map = nullptr;
    parser.getMetadata(&map);
    return {code, *map};
}

class UpdatedOnce : public ::testing::TestWithParam<const char*> {};

// Works on a copy in a temporary folder, because saving rewrites the file and the fixture must
// stay as it was for other runs.
TEST_P(UpdatedOnce, ParsesCleanlyAndGivesEveryKeyBack) {
    kav::test::TempDir dir;
    const std::string path = dir.file(GetParam());
    std::filesystem::copy_file(std::string(KAV_METADATA_FIXTURES) + "/" + GetParam(), path);
    const Parsed before = parseFile(path);
    ASSERT_EQ(before.code, kErrorNone);
    // Without a lower bound the loop below would pass on a file that gave no keys at all.
    ASSERT_GT(before.keys.size(), 30u);

    kav::imgio::Metadata metadata;
    {
        // The inner scope closes the file before SaveToFile writes to the same path.
        kav::filesystem::RandomAccessFileStd file(kav::text::FastString<char>(path.c_str()),
                                                  kav::filesystem::ReadOnly);
        ASSERT_TRUE(metadata.LoadFromFile(&file));
    }
    ASSERT_TRUE(metadata.SaveToFile(kav::text::FastString<char>(path.c_str())));

    // The toolkit's update leaves its Photoshop block as the file's last bytes.
    const Parsed after = parseFile(path);
    EXPECT_EQ(after.code, kErrorNone);
    // Goes through the keys found before the update, so keys that the update adds are allowed.
    for (const auto& [key, value] : before.keys) {
        const auto it = after.keys.find(key);
        if (it == after.keys.end()) {
            ADD_FAILURE() << key << " lost";
        } else {
            EXPECT_EQ(it->second, value) << key;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tiff, UpdatedOnce,
                         ::testing::Values("gradient-MSB.tif", "gradient-LSB.tif", "gradient.jpg"),
                         [](const auto& info) {
                             // GoogleTest allows letters, digits and underscores in a test name,
                             // so "gradient-MSB.tif" becomes "gradient_MSB_tif".
                             std::string name = info.param;
                             for (char& c : name) {
                                 if (c == '-' || c == '.') c = '_';
                             }
                             return name;
                         });

}  // namespace
}  // namespace kav::metadata
