// The paste run of photographs whose image data is damaged although the file looks whole (cut
// short but closed by an end marker, a hole of zeros, a damaged restart marker, a progressive
// file missing scans, a header claiming 22000 x 22000 pixels, a JPEG-compressed TIFF with a
// damaged strip): status 254, the reason naming the file, and nothing written. A file with bytes
// skipped before its end marker, as some cameras write it, is pasted. So are inputs that libjpeg
// and libtiff decode with no more than a warning, or none: image data whose decoding ends before
// the scan's data does (a hole of zeros, bytes changed mid-scan, bytes left over after the scan,
// its end zeroed), YCbCr samples stored JPEG-compressed in separate planes, a progressive file of
// thousands of scans and a TIFF declaring tiles no image could have, or far larger than its
// picture, are refused, the input left as it was; fill bytes after the scan's data, of any length,
// and bytes between a table segment and the next scan are not, a TIFF's alpha channel is named as
// not kept on a warning line, and EXIF entries whose values lie outside their block are left out
// of a TIFF result, which then reads cleanly in tiffinfo and exiftool.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "ProgramTestSupport.h"
#include "support/DamagedFiles.h"
#include "support/ExifBuilder.h"
#include "support/FileBytes.h"

namespace {

using apptest::quillonProgram;
using apptest::samplePath;
using qeltest::FileBytes;

struct DamagedInput {
    const char* name;  // the input's file name
    std::function<FileBytes(const std::function<FileBytes(const char*)>& intact)> make;
    const char* reason;  // after "<name> could not be decoded: The JPEG|TIFF file <path>"
};

TEST(DamagedInputRun, IsRefusedWith254AndTheReason) {
    apptest::ProgramHome home;
    const auto in = [&](const std::string& name) { return home.path(name).string(); };
    kavtest::runTool("convert -size 400x300 -seed 11 plasma:fractal -blur 0x1 '" +
                     in("picture.ppm") + "'");
    kavtest::runTool("cjpeg -quality 90 '" + in("picture.ppm") + "' > '" + in("baseline.jpg") +
                     "'");
    kavtest::runTool("cjpeg -quality 90 -restart 1 '" + in("picture.ppm") + "' > '" +
                     in("restarts.jpg") + "'");
    kavtest::runTool("cjpeg -quality 90 -progressive '" + in("picture.ppm") + "' > '" +
                     in("progressive.jpg") + "'");
    kavtest::runTool("convert '" + in("picture.ppm") + "' -depth 8 -compress none '" +
                     in("plain.tif") + "'");
    kavtest::runTool("tiffcp -c jpeg:90 -r 48 '" + in("plain.tif") + "' '" + in("jpeg.tif") + "'");
    const auto intact = [&](const char* name) { return qeltest::readBytes(in(name)); };
    std::filesystem::create_directory(in("results"));

    const DamagedInput cases[] = {
        {"cut-10.jpg",
         [](const auto& f) { return qeltest::cutWithEndMarker(f("baseline.jpg"), 0.1); },
         " is damaged: Corrupt JPEG data: premature end of data segment"},
        {"cut-50.jpg",
         [](const auto& f) { return qeltest::cutWithEndMarker(f("baseline.jpg"), 0.5); },
         " is damaged: Corrupt JPEG data: premature end of data segment"},
        {"cut-90.jpg",
         [](const auto& f) { return qeltest::cutWithEndMarker(f("baseline.jpg"), 0.9); },
         " is damaged: Corrupt JPEG data: premature end of data segment"},
        {"hole.jpg", [](const auto& f) { return qeltest::zeroHole(f("baseline.jpg")); },
         " is damaged: Corrupt JPEG data"},
        {"restart.jpg", [](const auto& f) { return qeltest::damagedRestart(f("restarts.jpg")); },
         " is damaged: Corrupt JPEG data: "},
        {"progressive-cut.jpg",
         [](const auto& f) { return qeltest::cutInLargestScan(f("progressive.jpg")); },
         " is damaged: Corrupt JPEG data: premature end of data segment"},
        {"progressive-scans.jpg",
         [](const auto& f) { return qeltest::withoutLastScan(f("progressive.jpg")); },
         " is damaged: its progressive scans end before the image is complete"},
        {"huge-baseline.jpg",
         [](const auto& f) { return qeltest::claimedSize(f("baseline.jpg"), 22000); },
         " is damaged: its header gives 22000 x 22000 pixels, whose image data takes at least "},
        {"huge-progressive.jpg",
         [](const auto& f) { return qeltest::claimedSize(f("progressive.jpg"), 22000); },
         " is damaged: its header gives 22000 x 22000 pixels, whose image data takes at least "},
        {"strip.tif", [](const auto& f) { return qeltest::damagedSecondBlock(f("jpeg.tif")); },
         " is damaged: Corrupt JPEG data"},
    };
    const apptest::Program& program = quillonProgram();
    const std::string edit = samplePath(program.editSample);
    for (const DamagedInput& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string input = in(c.name);
        qeltest::writeBytes(input, c.make(intact));
        const kavtest::ProgramResult result =
            home.paste(program, input, edit, in("results/out.jpg"));
        EXPECT_EQ(result.status, 254) << result.output;
        const std::string kind = input.ends_with(".tif") ? "TIFF" : "JPEG";
        EXPECT_NE(result.output.find(std::string(c.name) + " could not be decoded: The " + kind +
                                     " file " + input + c.reason),
                  std::string::npos)
            << result.output;
        EXPECT_EQ(kavtest::runTool("ls -a '" + in("results") + "'"), ".\n..\n");
    }

    // Bytes skipped before the end marker leave every pixel whole.
    const std::string padded = in("padded.jpg");
    qeltest::writeBytes(padded, qeltest::paddedBeforeEnd(intact("baseline.jpg"), 5));
    const std::string output = in("results/padded.jpg");
    const kavtest::ProgramResult result = home.paste(program, padded, edit, output);
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("pasted to " + output), std::string::npos) << result.output;
    EXPECT_EQ(kavtest::runTool("identify -format '%m %w %h' '" + output + "'"), "JPEG 400 300");
}

// An EXIF block of 100 bytes or so whose Make and maker note claim 2 and 4 GB from inside it.
FileBytes withWildExifCounts(const FileBytes& jpeg) {
    return qeltest::insertApp1(jpeg, qeltest::ExifBuilder()
                                         .mainText(0x010E, "ab")
                                         .mainRaw(0x010F, 2, 0x7FFFFFFF, 40)  // Make
                                         .mainText(0x0110, "M1")
                                         .mainShort(0x0112, 6)                // Orientation
                                         .mainRaw(0x927C, 7, 0xFFFFFFFF, 44)  // maker note
                                         .build());
}

struct InputCase {
    const char* name;  // the input's file name
    std::function<FileBytes(const std::function<FileBytes(const char*)>& made)> make;
    const char* output;  // the result's file name, in the folder "results"
    int status;
    // For 254, what follows "<name> could not be decoded: The JPEG|TIFF file <path>"; for 0,
    // nothing: the output says "pasted to <result>".
    const char* reason;
    // Also in the output (the reason's details, the log's warning); nullptr: nothing more.
    const char* shows = nullptr;
};

TEST(DamagedInputRun, DecodesThatOnlyWarnAreJudgedByWhatTheyLose) {
    apptest::ProgramHome home;
    const auto in = [&](const std::string& name) { return home.path(name).string(); };
    // A detailed photograph: densely coded, so that a hole of zeros takes fewer blocks than the
    // data it replaced.
    kavtest::runTool(
        "convert -size 400x300 -seed 11 plasma:fractal -blur 0x1 -seed 3 "
        "-attenuate 0.5 +noise Gaussian '" +
        in("photo.ppm") + "'");
    kavtest::runTool("cjpeg -quality 95 '" + in("photo.ppm") + "' > '" + in("photo.jpg") + "'");
    kavtest::runTool("cjpeg -quality 95 -progressive '" + in("photo.ppm") + "' > '" +
                     in("progressive.jpg") + "'");
    kavtest::runTool("convert '" + in("photo.ppm") + "' -depth 8 -compress none '" +
                     in("rgb8.tif") + "'");
    kavtest::runTool("tiffcp -p separate -c jpeg -r 16 '" + in("rgb8.tif") + "' '" +
                     in("planar.tif") + "'");
    kavtest::runTool("tiffcp -t -w 16 -l 16 '" + in("rgb8.tif") + "' '" + in("tiles.tif") + "'");
    // A flat grey picture in two scans, the second an AC scan at full precision, each copy of
    // which is a valid scan of its own.
    kavtest::runTool("printf '0: 0-0, 0, 0;\\n0: 1-63, 0, 0;\\n' > '" + in("scans.txt") + "'");
    kavtest::runTool("convert -size 1024x1024 xc:gray60 '" + in("flat.pgm") + "'");
    kavtest::runTool("cjpeg -grayscale -scans '" + in("scans.txt") + "' '" + in("flat.pgm") +
                     "' > '" + in("two-scans.jpg") + "'");
    // Its left half transparent.
    kavtest::runTool("convert '" + in("photo.ppm") +
                     "' \\( +clone -fill white -colorize 100 -fill black -draw 'rectangle 0,0 "
                     "199,299' \\) -alpha off -compose copy_opacity -composite -define "
                     "tiff:alpha=unassociated '" +
                     in("alpha.tif") + "'");
    const auto made = [&](const char* name) { return qeltest::readBytes(in(name)); };
    std::filesystem::create_directory(in("results"));

    const char* const kLeftOver = " is damaged: Corrupt JPEG data: ";
    const InputCase cases[] = {
        {"hole-20k.jpg", [](const auto& f) { return qeltest::zeroHole(f("photo.jpg"), 20000); },
         "out.jpg", 254, kLeftOver, "extraneous bytes before marker 0xd9"},
        // A copy cut short on a file the system had already given its size: the decoder takes the
        // first zeros for a flat band and skips the rest as if it were padding.
        {"tail-zeroed-40.jpg",
         [](const auto& f) { return qeltest::zeroedTail(f("photo.jpg"), 0.4); }, "out.jpg", 254,
         kLeftOver, "after a run of zeros that stands where image data should be"},
        {"changed-58.jpg",
         [](const auto& f) { return qeltest::changedInScan(f("photo.jpg"), 0, 58); }, "out.jpg",
         254, kLeftOver, "extraneous bytes before marker 0xd9"},
        // Before the tables of the next scan.
        {"progressive-changed-58.jpg",
         [](const auto& f) { return qeltest::changedInScan(f("progressive.jpg"), 3, 58); },
         "out.jpg", 254, kLeftOver, "extraneous bytes before marker 0xc4"},
        {"left-over-8.jpg",
         [](const auto& f) { return qeltest::leftOverAfterScan(f("photo.jpg"), 0, 8); }, "out.jpg",
         254, kLeftOver, "extraneous bytes before marker 0xd9"},
        {"planar.tif", [](const auto& f) { return f("planar.tif"); }, "out.jpg", 254,
         " stores its JPEG-compressed YCbCr samples in separate planes, which are not supported"},
        {"scans-10000.jpg",
         [](const auto& f) { return qeltest::repeatedLastScan(f("two-scans.jpg"), 10000); },
         "out.jpg", 254,
         " is refused: it has more than 1000 scans, where a photograph has a few dozen at most"},
        {"huge-tiles.tif",
         [](const auto& f) { return qeltest::declaredTileSize(f("tiles.tif"), 1048576, 1048576); },
         "out.jpg", 254, " is damaged: it declares tiles of 1048576 x 1048576 pixels"},
        {"tiles-16384.tif",
         [](const auto& f) { return qeltest::declaredTileSize(f("tiles.tif"), 16384, 16384); },
         "out.jpg", 254,
         " is damaged: it declares tiles of 16384 x 16384 pixels for a picture of 400 x 300 "
         "pixels"},
        {"padded-64.jpg",
         [](const auto& f) { return qeltest::paddedBeforeEnd(f("photo.jpg"), 64); },
         "padded-64.jpg", 0, ""},
        {"progressive-gap.jpg",
         [](const auto& f) {
             return qeltest::insertedBeforeScan(f("progressive.jpg"), 1, FileBytes(12, 0x00));
         },
         "progressive-gap.jpg", 0, ""},
        {"alpha.tif", [](const auto& f) { return f("alpha.tif"); }, "alpha.jpg", 0, "",
         "alpha.tif: it holds an alpha channel, which the result, RGB only, would not keep; its "
         "transparent areas are composed over white"},
        {"wild-exif.jpg", [](const auto& f) { return withWildExifCounts(f("photo.jpg")); },
         "wild-exif.tif", 0, "",
         "2 entries of the EXIF block whose values lie outside it are left out"},
    };
    const apptest::Program& program = quillonProgram();
    const std::string edit = samplePath(program.editSample);
    for (const InputCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string input = in(c.name);
        qeltest::writeBytes(input, c.make(made));
        const std::string checksum = "sha256sum < '" + input + "'";
        const std::string before = kavtest::runTool(checksum);
        const std::string output = in(std::string("results/") + c.output);
        const kavtest::ProgramResult result = home.paste(program, input, edit, output);
        EXPECT_EQ(result.status, c.status) << result.output;
        if (c.shows) {
            EXPECT_NE(result.output.find(c.shows), std::string::npos) << result.output;
        }
        EXPECT_EQ(kavtest::runTool(checksum), before) << "the input was changed";
        if (c.status != 0) {
            const std::string kind = input.ends_with(".tif") ? "TIFF" : "JPEG";
            EXPECT_NE(result.output.find(std::string(c.name) + " could not be decoded: The " +
                                         kind + " file " + input + c.reason),
                      std::string::npos)
                << result.output;
            EXPECT_EQ(kavtest::runTool("ls -a '" + in("results") + "'"), ".\n..\n");
            continue;
        }
        EXPECT_NE(result.output.find("pasted to " + output), std::string::npos) << result.output;
        if (!output.ends_with(".tif")) continue;
        // Every directory reads cleanly (libtiff only names the parameter tag, which it does not
        // know), and exiftool reaches the orientation, which the result keeps.
        EXPECT_EQ(
            kavtest::runTool("tiffinfo '" + output + "' 2>&1 >/dev/null | grep -v 'tag 65006 '"),
            "");
        const std::string exiftool = kavtest::runTool("exiftool -a -G1 '" + output + "' 2>&1");
        EXPECT_EQ(exiftool.find("Error"), std::string::npos) << exiftool;
        EXPECT_EQ(exiftool.find("Warning"), std::string::npos) << exiftool;
        EXPECT_EQ(kavtest::runTool("exiftool -s3 -IFD0:Orientation '" + output + "'"),
                  "Rotate 90 CW\n");
        EXPECT_EQ(kavtest::runTool("exiftool -s3 -IFD0:Model '" + output + "'"), "M1\n");
    }
}

}  // namespace
