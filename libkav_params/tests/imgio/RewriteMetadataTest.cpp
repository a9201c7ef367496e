// kav::writeKavParameters on camera-like TIFFs (scripts/camera-fixtures): exiftool's reading of
// the rewritten file, key by key against the source's (scripts/compare-metadata), differs only in
// the keys listed below with their reasons; the ICC profile comes back byte for byte; an XMP
// packet that needs no change comes back as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "filesystem/TempDir.h"
#include "imgio/kav_param_extractor.h"
#include "support/Command.h"

namespace kav::imgio::test {
namespace {

using kav::test::quoted;
using kav::test::runCommand;

// Keys of a camera TIFF (orientation 6, 640 × 426 pixels) that the rewrite must change.
const std::vector<std::string> kMustChange = {
    "IFD0:Orientation=the loader turns the pixels upright: the new file has orientation 1",
    "XMP-tiff:Orientation=the XMP packet says so too",
    "XMP-x:XMPToolkit=the XMP toolkit wrote the packet anew for that one change",
    "IFD0:ImageWidth=the upright image is 426 pixels wide",
    "IFD0:ImageHeight=and 640 pixels high",
    "ExifIFD:ExifImageWidth=the EXIF pixel dimensions are the upright image's",
    "ExifIFD:ExifImageHeight=the EXIF pixel dimensions are the upright image's",
    "IFD0:StripOffsets=the new file's pixels are stored anew, in strips of one row",
    "IFD0:StripByteCounts=the new file's pixels are stored anew, in strips of one row",
    "IFD0:RowsPerStrip=the new file's pixels are stored anew, in strips of one row",
    "IFD0:TileWidth=a tiled source is written in strips",
    "IFD0:TileLength=a tiled source is written in strips",
    "IFD0:TileOffsets=a tiled source is written in strips",
    "IFD0:TileByteCounts=a tiled source is written in strips",
    "IFD0:FillOrder=the new file's bits are in the default order, which it does not state",
};

std::string fixture(const std::string& name) { return std::string(KAV_CAMERA_FIXTURES "/") + name; }

// A text as one shell word, whatever quotes it holds.
std::string shellWord(const std::string& text) {
    std::string word = "'";
    for (char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

// The comparison's report; its last line counts the keys.
kav::test::CommandResult compare(const std::string& source, const std::string& result,
                                 const std::vector<std::string>& rules) {
    std::string command = KAV_COMPARE_METADATA " " + quoted(source) + " " + quoted(result);
    for (const std::string& rule : rules) command += " --allow " + shellWord(rule);
    return runCommand(command + " 2>&1");
}

class RewriteMetadata : public ::testing::TestWithParam<const char*> {};

TEST_P(RewriteMetadata, KeepsEveryKeyButThoseThatMustChange) {
    kav::test::TempDir folder;
    const std::string file = folder.file("photo.tif");
    std::filesystem::copy_file(fixture(GetParam()), file);
    writeKavParameters(file, "the record", 0);
    EXPECT_EQ(readKavParameters(file, 0), "the record");
    const auto report = compare(fixture(GetParam()), file, kMustChange);
    std::cout << GetParam() << ":\n" << report.output;
    EXPECT_EQ(report.exitCode, 0) << report.output;
    EXPECT_NE(report.output.find(", lost 0, unexpected 0\n"), std::string::npos) << report.output;
    // The maker note's values, which lie outside its directory, are read back whole.
    EXPECT_EQ(runCommand("exiftool -s3 -Canon:OwnerName " + quoted(file)).output, "Jane Doe\n");
    EXPECT_EQ(runCommand("exiftool -warning -a -s3 " + quoted(file)).output, "");
}

// Strips and tiles with the metadata before the pixels (its bytes taken over as they are), and
// strips with the metadata after them (its directories written anew, the maker note's offsets
// moved with it).
INSTANTIATE_TEST_SUITE_P(CameraTiffs, RewriteMetadata,
                         ::testing::Values("camera-strip.tif", "camera-tiled.tif",
                                           "camera-late.tif"),
                         [](const auto& info) {
                             const std::string name = info.param;
                             return name == "camera-strip.tif"   ? "Strips"
                                    : name == "camera-tiled.tif" ? "Tiled"
                                                                 : "MetadataAfterThePixels";
                         });

// Upright already, the image keeps its orientation and size: the XMP packet, arrays of
// structures (xmpMM:History) and all, comes back byte for byte.
TEST(RewriteMetadataOfAnUprightImage, KeepsTheXmpPacketAsItIs) {
    kav::test::TempDir folder;
    const std::string file = folder.file("upright.tif");
    std::filesystem::copy_file(fixture("camera-strip.tif"), file);
    ASSERT_EQ(runCommand("exiftool -q -overwrite_original -n -IFD0:Orientation=1 "
                         "-XMP-tiff:Orientation=1 " +
                         quoted(file))
                  .exitCode,
              0);
    const std::string packet = runCommand("exiftool -b -XMP " + quoted(file)).output;
    ASSERT_NE(packet.find("xmpMM:History"), std::string::npos);
    const std::string source = folder.file("source.tif");
    std::filesystem::copy_file(file, source);
    writeKavParameters(file, "upright", 0);
    EXPECT_EQ(runCommand("exiftool -b -XMP " + quoted(file)).output, packet);
    const auto report = compare(source, file, kMustChange);
    EXPECT_EQ(report.exitCode, 0) << report.output;
    EXPECT_EQ(report.output.find("Orientation"), std::string::npos) << report.output;
}

}  // namespace
}  // namespace kav::imgio::test
