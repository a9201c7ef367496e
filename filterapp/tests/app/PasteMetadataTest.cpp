// The paste run of each program on camera-like photographs (scripts/camera-fixtures), to JPEG and
// to TIFF: exiftool's reading of the result, key by key against the photograph's
// (scripts/compare-metadata), differs only in the keys listed with their reasons, and the ICC
// profile comes back byte for byte. A TIFF result, the edit record written with its pixels, keeps
// the photograph's orientation as a JPEG result does. The BigTIFF input is compared with
// the classic TIFF whose directories it holds (exiftool reads a BigTIFF's GPS and
// interoperability directories under other names).

#include <gtest/gtest.h>

#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "ProgramTestSupport.h"
#include "support/MetadataComparison.h"

namespace {

using qeltest::allOf;
using qeltest::cameraFixture;
using qeltest::jfifRules;
using qeltest::jpegFrameRules;
using qeltest::jpegOnlyRules;
using qeltest::kindOfFileRules;
using qeltest::MetadataRules;
using qeltest::tiffStorageRules;

struct PasteCase {
    const char* name;
    const char* input;   // the photograph pasted on
    const char* source;  // the photograph the result is compared with
    const char* output;  // "jpg" or "tif"
    MetadataRules mustChange;
};

void PrintTo(const PasteCase& c, std::ostream* out) { *out << c.name; }

std::vector<PasteCase> cases() {
    return {
        {"JpegToJpeg", "camera.jpg", "camera.jpg", "jpg", jpegFrameRules()},
        {"JpegToTiff", "camera.jpg", "camera.jpg", "tif",
         allOf({kindOfFileRules(), jpegFrameRules(), jfifRules(), tiffStorageRules(),
                jpegOnlyRules()})},
        {"StripTiffToJpeg", "camera-strip.tif", "camera-strip.tif", "jpg",
         allOf({kindOfFileRules(), jpegFrameRules(), jfifRules(), tiffStorageRules()})},
        {"StripTiffToTiff", "camera-strip.tif", "camera-strip.tif", "tif",
         allOf({tiffStorageRules()})},
        {"TiledTiffToTiff", "camera-tiled.tif", "camera-tiled.tif", "tif",
         allOf({tiffStorageRules()})},
        {"LateTiffToTiff", "camera-late.tif", "camera-late.tif", "tif",
         allOf({tiffStorageRules()})},
        {"BigTiffToJpeg", "camera-big.tif", "camera-strip.tif", "jpg",
         allOf({kindOfFileRules(), jpegFrameRules(), jfifRules(), tiffStorageRules()})},
        {"BigTiffToTiff", "camera-big.tif", "camera-strip.tif", "tif", allOf({tiffStorageRules()})},
    };
}

class PasteMetadata : public ::testing::TestWithParam<PasteCase> {};

TEST_P(PasteMetadata, EachProgramKeepsEveryKeyButThoseThatMustChange) {
    const PasteCase& c = GetParam();
    apptest::ProgramHome home;
    for (const apptest::Program* program :
         {&apptest::quillonProgram(), &apptest::palvexProgram()}) {
        SCOPED_TRACE(program->name);
        const std::string output = home.path(std::string(program->name) + "." + c.output).string();
        const kavtest::ProgramResult result = home.paste(
            *program, cameraFixture(c.input), apptest::samplePath(program->editSample), output);
        ASSERT_EQ(result.status, 0) << result.output;
        const qeltest::CommandResult report =
            qeltest::compareMetadata(cameraFixture(c.source), output, c.mustChange);
        std::cout << program->name << ", " << c.name << ":\n" << report.output;
        EXPECT_EQ(report.exitCode, 0) << report.output;
        EXPECT_NE(report.output.find(", lost 0, unexpected 0\n"), std::string::npos)
            << report.output;
        // The maker note's owner name lies outside its directory, at an offset from the TIFF
        // header: it is read back whole.
        EXPECT_EQ(kavtest::runTool("exiftool -s3 -Canon:OwnerName '" + output + "'"), "Jane Doe\n");
    }
}

INSTANTIATE_TEST_SUITE_P(CameraFixtures, PasteMetadata, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
