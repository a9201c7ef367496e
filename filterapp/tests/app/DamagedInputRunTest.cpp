// The paste run of photographs whose image data is damaged although the file looks whole (cut
// short but closed by an end marker, a hole of zeros, a damaged restart marker, a progressive
// file missing scans, a header claiming 22000 x 22000 pixels, a JPEG-compressed TIFF with a
// damaged strip): status 254, the reason naming the file, and nothing written. A file with bytes
// skipped before its end marker, as some cameras write it, is pasted.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "ProgramTestSupport.h"
#include "support/DamagedFiles.h"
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

}  // namespace
