// kav::writeKavParameters: the rewritten file (one directory, the text, the
// pixels, the tags) read back by independent tools, the keys on standard
// output, and every failure leaving the user's file byte for byte as it was
// with no new file beside it.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "LogLines.h"
#include "SavedTiff.h"
#include "icc/ColorProfile.h"
#include "imgio/kav_param_extractor.h"
#include "imgio/tiff_saver.h"
#include "support/RecordingWriter.h"
#include "thread/Watchdog.h"

namespace kav::imgio::test {
namespace {

using kav::test::checkedCommandOutput;
using kav::test::quoted;
using namespace std::chrono_literals;

// Makes small pictures with ImageMagick in a temporary folder, rewrites them in place with a text,
// and compares what ImageMagick, exiftool, exiv2 and the TIFF dump helpers report before and
// after. The rewrite replaces its own source, so the expected pixels, tags or bytes have to be
// taken before writeKavParameters runs. The failure test drives a table of prepare and run
// functions, two of which start a separate process for a file-size limit or another user. The XMP
// override and the BigTIFF threshold are process-wide state shared with the library, so they are
// put back after use.
constexpr const char* kRefusal = "The parameters were not written to";
// 3.5 GiB, under the 4 GiB that the 32-bit offsets of a classic TIFF can reach. The failure test
// lowers the threshold for one case and sets this value again after each case.
constexpr std::uint64_t kBigTiffThreshold = 3758096384ull;

// Reads in binary mode, so the comparison covers the exact bytes. A file that cannot be opened
// gives an empty string, not an error.
std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> entriesOf(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // directory_iterator gives the names in no fixed order; two listings of an unchanged folder
    // compare equal only once sorted.
    std::sort(names.begin(), names.end());
    return names;
}

// ImageMagick's pixels of the file, upright, as 16-bit RGBA.
std::string magickPixels(const std::string& path) {
    // -auto-orient applies the orientation tag before the pixels are written out, so a turned
    // source and an upright rewrite of it give the same bytes.
    return checkedCommandOutput("convert " + quoted(path) +
                                " -auto-orient -depth 16 rgba:- 2>/dev/null");
}

// Reads the strings as pairs of bytes, high byte first, and returns the largest gap between two
// samples. The bytes 01 02 against 01 05 are 258 against 261, a difference of 3.
int largestDifference16(const std::string& a, const std::string& b) {
    // Strings of different length start at 65536, one more than two 16-bit samples can differ by,
    // so no tolerance lets a changed picture size pass.
    int largest = a.size() == b.size() ? 0 : 65536;
    for (std::size_t i = 0; i + 1 < std::min(a.size(), b.size()); i += 2) {
        const int x = static_cast<unsigned char>(a[i]) * 256 + static_cast<unsigned char>(a[i + 1]);
        const int y = static_cast<unsigned char>(b[i]) * 256 + static_cast<unsigned char>(b[i + 1]);
        largest = std::max(largest, std::abs(x - y));
    }
    return largest;
}

// googletest builds a new fixture for each test, so each one starts with an empty folder of its
// own, which exists before SetUp and outlives TearDown.
class RewriteTest : public kav::imaging::test::SourceTest {
public:
    void SetUp() override {
        SourceTest::SetUp();
        // The tool runs as another user when the tests run as root.
        std::filesystem::permissions(_folder.path(), std::filesystem::perms(0755));
    }
    void TearDown() override {
        // TearDown also runs after a fatal assertion has left the test early, so a failing XMP
        // update cannot leak into the tests that follow.
        detail::setXmpUpdateOverride({});
        SourceTest::TearDown();
    }
    std::string path(const std::string& name) const { return _folder.file(name); }
    // The file name is appended straight to the arguments, so their trailing format prefix decides
    // the content whatever the extension says: "png:" with png.tif gives PNG data under a TIFF
    // name.
    std::string make(const std::string& name, const std::string& magickArguments) const {
        const std::string file = path(name);
        // The arguments end in the output format ("png:").
        checkedCommandOutput("convert " + magickArguments + quoted(file));
        return file;
    }
    // Runs the rewrite in a process of its own with a shell prefix; its
    // standard error.
    static std::string rewriteInTool(const std::string& prefix, const std::string& file) {
        // The prefix shares the shell line with the tool: "ulimit -f 64;" sets a limit the tool
        // inherits, "setpriv ..." starts it as another user. The tool prints its ERROR lines on
        // standard error, and 2>&1 brings them into the returned output.
        return kav::test::runCommand(prefix + " " + quoted(KAV_REWRITE_TOOL) + " " + quoted(file) +
                                     " record 2>&1")
            .output;
    }

    kav::test::TempDir _folder;
};

TEST_F(RewriteTest, JpegAndPngContentBecomesOneDirectoryWithTheTextAndThePixels) {
    Watchdog watchdog("content", 120s);
    struct Case {
        const char* name;
        const char* magick;
        // Largest allowed difference of a 16-bit sample. PNG is lossless and gets 0; the JPEG case
        // gets 3 * 257 = 771, three steps of an 8-bit sample, because one such step becomes 257 at
        // 16 bits and two JPEG decoders may round differently.
        int tolerance;
        const char* bits;
        // The ExtraSamples tag as the dump prints it: 2 is unassociated alpha, and "(absent)"
        // stands for a tag the directory does not have.
        const char* extraSamples;
    };
    const Case cases[] = {
        {"png.tif", "-size 37x21 gradient:red-blue -depth 8 png:", 0, "8 8 8", "(absent)"},
        {"png16a.tif", "-size 19x33 gradient:#12345678-#abcdef90 -depth 16 png:", 0, "16 16 16 16",
         "2"},
        {"jpeg.tif", "-size 41x23 plasma:fractal -quality 90 jpg:", 3 * 257, "8 8 8", "(absent)"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string file = make(test.name, test.magick);
        const std::string before = magickPixels(file);
        writeKavParameters(file, "{\"edit\":true}", 0);
        EXPECT_EQ(readKavParameters(file, 0), "{\"edit\":true}");
        const DumpedTiff dump = dumpTiff(file);
        // Fatal, because the next line indexes the first directory.
        ASSERT_EQ(dump.directories.size(), 1u);
        const auto& d = dump.directories[0];
        // Tag 259 is the compression, and 1 means none. Below, 258 holds the bits per sample, 338
        // the extra samples and 262 the photometric interpretation, where 2 is RGB.
        EXPECT_EQ(d.values(259), "1");
        EXPECT_EQ(d.values(258), test.bits);
        EXPECT_EQ(d.values(338), test.extraSamples);
        EXPECT_EQ(d.values(262), "2");
        // Strips of libtiff's usual size (about 8 KB): these small images fit in one.
        EXPECT_GE(std::stoul(d.values(278)), std::stoul(d.values(257)));
        EXPECT_LE(largestDifference16(magickPixels(file), before), test.tolerance);
    }
}

// Each metadata key of the rewritten file is one line of the log at debug level; standard
// output, which belongs to the program that calls the library, gets nothing.
TEST_F(RewriteTest, EachKeyIsADebugLineOfTheLogAndStandardOutputGetsNothing) {
    Watchdog watchdog("keys", 60s);
    const std::string file = make("keys.tif", "-size 8x8 xc:teal -set comment hello jpg:");
    // The minimum level is global to the process, so the present one is kept and set again after
    // the rewrite; otherwise later tests would run at debug level.
    const kav::debug::LogLevel level = kav::debug::getLogLevel();
    kav::debug::setLogMinLevel(kav::debug::LogLevel::Debug);
    RecordingWriter log;
    ::testing::internal::CaptureStdout();
    writeKavParameters(file, "x", 0);
    // The capture encloses the rewrite alone, so text that other steps print cannot fail the
    // check.
    const std::string output = ::testing::internal::GetCapturedStdout();
    kav::debug::setLogMinLevel(level);
    EXPECT_EQ(output, "");
    int count = 0;
    bool orientation = false;
    for (const LoggedMessage& message : log.messages()) {
        // With a start position of 0, rfind matches at the beginning of the message or not at all,
        // which makes this a prefix test. Other log lines are skipped.
        if (message.message.rfind("the key ", 0) != 0) continue;
        EXPECT_EQ(message.level, static_cast<int>(kav::debug::LogLevel::Debug));
        ++count;
        orientation = orientation || message.message == "the key tiff:Orientation";
    }
    // The number is a lower bound, so further metadata keys do not break the test;
    // tiff:Orientation is the one key demanded by name.
    EXPECT_GE(count, 3);
    EXPECT_TRUE(orientation);
    EXPECT_EQ(readKavParameters(file, 0), "x");
}

TEST_F(RewriteTest, PermissionsStayAndASecondRewriteKeepsPixelsAndText) {
    Watchdog watchdog("second rewrite", 60s);
    const std::string file = make("again.tif", "-size 30x20 gradient:green-yellow png:");
    ::chmod(file.c_str(), 0640);
    writeKavParameters(file, "", 0);
    EXPECT_EQ(readKavParameters(file, 0), "");
    // An empty text is still stored in tag 65006, as its terminating NUL alone. Reading back ""
    // would not show this by itself, so the tag is looked up in the dump.
    EXPECT_EQ(dumpTiff(file).directories.at(0).values(65006), "\\0") << "the empty text is written";
    // Taken after the first rewrite, so the second one is measured against a file the library
    // wrote itself.
    const std::string first = magickPixels(file);
    // The length 14 counts 6 characters, the NUL and 7 more, so the string really carries an
    // embedded NUL. The text read back ends before it.
    writeKavParameters(file, std::string("second\0ignored", 14), 0);
    EXPECT_EQ(readKavParameters(file, 0), "second");
    EXPECT_EQ(magickPixels(file), first);
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    // The mask drops the file type bits and keeps the permission bits with setuid, setgid and
    // sticky. The 0640 set above must survive although the file has been rewritten twice.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    // A successful rewrite must not leave a working file in the folder either.
    EXPECT_EQ(entriesOf(_folder.path()), std::vector<std::string>{"again.tif"});
}

// Each failure leaves the file as it was, no new file beside it, and a line
// in the log that says why.
TEST_F(RewriteTest, FailuresLeaveTheFileAsItWas) {
    Watchdog watchdog("failures", 180s);
    struct Case {
        const char* name;
        // Runs in the loop just before the file is read for comparison, so overrides set here are
        // in force during the rewrite. It gets the fixture as an argument because the table's
        // functions capture nothing.
        std::function<std::string(RewriteTest&)> prepare;    // the file
        std::function<std::string(const std::string&)> run;  // the log
    };
    // Returns just the error messages, one per line, so a refusal logged at a lower level would
    // fail the test. The writer is local, which keeps the messages of one case out of the next.
    const auto inProcess = [](const std::string& file) {
        RecordingWriter log;
        writeKavParameters(file, "record", 0);
        std::string lines;
        for (const auto& message : log.messages())
            if (message.level == kav::test::kError) lines += message.message + "\n";
        return lines;
    };
    const std::vector<Case> cases = {
        {"a name that is not TIFF",
         [](RewriteTest& t) { return t.make("photo.jpg", "-size 9x9 xc:red jpg:"); }, inProcess},
        {"content that is no image",
         [](RewriteTest& t) {
             // The name ends in .tif, so it is the content that has to cause the refusal.
             const std::string file = t.path("notes.tif");
             std::ofstream(file) << "just some notes, no picture";
             return file;
         },
         inProcess},
        {"a truncated JPEG named .tif",
         [](RewriteTest& t) {
             const std::string file = t.make("cut.tif", "-size 64x64 plasma:fractal jpg:");
             // Keeps the first two thirds: a file of 3000 bytes is cut to 2000. The file still
             // begins as a JPEG and breaks off later.
             std::filesystem::resize_file(file, std::filesystem::file_size(file) * 2 / 3);
             return file;
         },
         inProcess},
        {"a refused layout (greyscale)",
         [](RewriteTest& t) {
             return t.make("grey.tif", "-size 9x9 gradient: -type Grayscale tif:");
         },
         inProcess},
        {"a one-sample RGB TIFF",
         [](RewriteTest& t) {
             const std::string file =
                 t.make("one.tif", "-size 9x9 gradient: -type Grayscale -compress none tif:");
             // Sets the photometric tag (262) to RGB while the file keeps one sample per pixel, so
             // the tags contradict each other.
             checkedCommandOutput("tiffset -s 262 2 " + quoted(file));
             return file;
         },
         inProcess},
        {"a damaged strip",
         [](RewriteTest& t) {
             const std::string file =
                 t.make("damaged.tif", "-size 64x64 plasma:fractal -compress lzw tif:");
             // Overwrite the middle of the first strip's compressed data.
             const auto dump = dumpTiff(file).directories.at(0);
             // Tag 273 lists the strip offsets, and stoul stops after the first number, which is
             // the first strip.
             const std::size_t offset = std::stoul(dump.values(273));
             // Opening for both reading and writing keeps the existing content; an output stream
             // alone would truncate the file.
             std::fstream io(file, std::ios::in | std::ios::out | std::ios::binary);
             // The first 40 bytes of the strip stay intact, so the tags and the start of the data
             // are still good and the damage shows while decoding.
             io.seekp(static_cast<std::streamoff>(offset + 40));
             const std::string garbage(2000, '\xFF');
             io.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
             return file;
         },
         inProcess},
        {"a failed XMP update",
         [](RewriteTest& t) {
             // The picture made below is a valid PNG; the replaced update function, which reports
             // false, is what makes this rewrite fail.
             detail::setXmpUpdateOverride(
                 kav::util::Function1<bool, const kav::text::FastString<char>&>(
                     [](const kav::text::FastString<char>&) { return false; }));
             return t.make("xmp.tif", "-size 20x20 xc:blue png:");
         },
         inProcess},
        {"a BigTIFF, whose EXIF, IPTC and XMP the rewrite would lose",
         [](RewriteTest& t) {
             const std::string file = t.make("classic.tif", "-size 40x30 gradient:red-blue tif:");
             checkedCommandOutput("exiftool -q -overwrite_original -Make=Qel -XMP-xmp:Rating=3 " +
                                  quoted(file));
             // classic.tif stays in the folder beside the copy. That does no harm, since the
             // listing to compare with is taken after the preparation.
             const std::string big = t.path("big8.tif");
             checkedCommandOutput("tiffcp -8 " + quoted(file) + " " + quoted(big));
             return big;
         },
         inProcess},
        {"a result too large for the classic TIFF its metadata starts",
         [](RewriteTest& t) {
             const std::string file = t.make("large.tif", "-size 40x30 gradient:red-blue tif:");
             checkedCommandOutput("exiftool -q -overwrite_original -Make=Qel " + quoted(file));
             // 40x30 RGB pixels take at least 3600 bytes uncompressed, more than the lowered limit
             // of 1000, so a tiny picture reaches the case that would otherwise need gigabytes.
             detail::setBigTiffThreshold(1000);
             return file;
         },
         inProcess},
        {"a write error",
         [](RewriteTest& t) { return t.make("big.tif", "-size 300x300 plasma:fractal png:"); },
         [](const std::string& file) {
             // 64 KiB: far below the uncompressed 270 KB of the new file.
             return rewriteInTool("ulimit -f 64;", file);
         }},
        {"a read-only folder",
         [](RewriteTest& t) {
             const std::string folder = t.path("locked");
             std::filesystem::create_directory(folder);
             const std::string file = folder + "/photo.tif";
             checkedCommandOutput("convert -size 9x9 xc:red png:" + quoted(file));
             // The file itself is writable by everyone, so the refusal has to come from the
             // folder, where no new file can be created.
             std::filesystem::permissions(file, std::filesystem::perms(0666));
             // Comes last, because the picture could not be created in a folder without write
             // permission.
             std::filesystem::permissions(folder, std::filesystem::perms(0555));
             return file;
         },
         [](const std::string& file) {
             // Root is not held back by permission bits, so under root the tool is started as user
             // 65534. That user can reach the file because SetUp opens the temporary folder to
             // others.
             return rewriteInTool(::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 "
                                                     "--clear-groups"
                                                   : "",
                                  file);
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string file = test.prepare(*this);
        // Taken from the file and not from the fixture, since the read-only case works in a
        // subfolder.
        const std::string folder = std::filesystem::path(file).parent_path().string();
        const std::string before = bytesOf(file);
        const auto entries = entriesOf(folder);
        const std::string log = test.run(file);
        // An unchanged file is not enough: the log must also carry the refusal, or a rewrite that
        // silently did nothing would pass.
        EXPECT_NE(log.find(kRefusal), std::string::npos) << log;
        EXPECT_EQ(bytesOf(file), before);
        EXPECT_EQ(entriesOf(folder), entries);
        // Both settings go back to normal before the next case prepares its file, whichever case
        // changed them.
        detail::setXmpUpdateOverride({});
        detail::setBigTiffThreshold(kBigTiffThreshold);
    }
}

// The source's compression decides the new file's, by the table: LZW and
// Deflate stay, anything else is written uncompressed.
TEST_F(RewriteTest, TheCompressionFollowsTheSource) {
    Watchdog watchdog("compression", 120s);
    const std::pair<const char*, const char*> cases[] = {
        {"-compress none", "1"},
        {"-compress lzw -define tiff:predictor=2", "5"},
        {"-compress zip", "8"},
        {"-compress rle", "1"},  // PackBits
        {"-compress jpeg -quality 95", "1"},
    };
    for (const auto& [options, code] : cases) {
        SCOPED_TRACE(options);
        const std::string file = make(
            "compressed.tif", std::string("-size 40x30 gradient:red-blue ") + options + " tif:");
        const std::string before = magickPixels(file);
        writeKavParameters(file, "x", 0);
        // Fatal, because a refused rewrite leaves the source in place, and its own compression and
        // pixels would satisfy the checks below in the cases that keep their compression.
        ASSERT_EQ(readKavParameters(file, 0), "x");
        // In tag 259, 1 is uncompressed, 5 is LZW and 8 is Deflate.
        EXPECT_EQ(dumpTiff(file).directories.at(0).values(259), code);
        EXPECT_EQ(magickPixels(file), before);
    }
}

// The source's layout stays: a tiled file is written in tiles again (the tile grid the
// loader decoded it into), a striped one in strips; the pixels are the source's.
TEST_F(RewriteTest, TilesAndStripsFollowTheSource) {
    Watchdog watchdog("layout", 120s);
    struct Case {
        const char* options;
        bool tiled;
    };
    const Case cases[] = {
        {"-depth 8", false},
        {"-depth 8 -define tiff:tile-geometry=256x256", true},
        {"-depth 16 -compress lzw -define tiff:tile-geometry=64x32", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        // Neither side a multiple of the tiles: the edge tiles are partly outside the image.
        const std::string file = make(
            "layout.tif", std::string("-size 300x270 gradient:red-blue ") + c.options + " tif:");
        // Checks that ImageMagick produced the layout asked for. Tag 322 is the tile width, which
        // a striped file does not have.
        ASSERT_EQ(dumpTiff(file).directories.at(0).has(322), c.tiled);
        const std::string before = magickPixels(file);
        writeKavParameters(file, "layout", 0);
        ASSERT_EQ(readKavParameters(file, 0), "layout");
        const auto dump = dumpTiff(file);
        const auto& d = dump.directories.at(0);
        EXPECT_EQ(d.has(322), c.tiled);
        // Tag 273, the strip offsets, belongs to striped files, so a directory must have exactly
        // one of the two tags.
        EXPECT_EQ(d.has(273), !c.tiled);
        EXPECT_EQ(magickPixels(file), before);
    }
}

// A result as the framework's TIFF save writes one (LZW with the predictor, an
// EXIF directory, a profile, camera and software tags, a resolution, XMP):
// after the rewrite, and after a second one, the pixels, the profile bytes and
// the curated keys are those of the source, and exiftool finds nothing new
// to complain about.
TEST_F(RewriteTest, AFrameworkResultKeepsPixelsProfileKeysAndText) {
    Watchdog watchdog("framework result", 180s);
    const std::string icc = path("adobe.icc");
    {
        // The block ends the scope of this profile object; the name is used again below for the
        // profile bytes read from the file.
        const auto profile = kav::icc::ColorProfile::create(kav::icc::AdobeRgb);
        std::ofstream(icc, std::ios::binary)
            .write(reinterpret_cast<const char*>(profile->GetBinaryData().data()),
                   static_cast<std::streamsize>(profile->GetBinaryData().size()));
    }
    const std::string file = make("result.tif",
                                  "-size 64x48 gradient:orange-navy -depth 16 "
                                  "-compress lzw -define tiff:predictor=2 -profile " +
                                      quoted(icc) + " tif:");
    checkedCommandOutput(
        "exiftool -q -overwrite_original -Make=Qel -Model='K 1' "
        "-Software='Kav Collection' -Artist='Ann Example' "
        "-Copyright='(c) Ann' -ImageDescription='A test' -ExposureTime=1/250 "
        "-FNumber=5.6 -ISO=200 -DateTimeOriginal='2024:05:06 07:08:09' "
        "-XResolution=300 -YResolution=300 -ResolutionUnit=inches "
        "-XMP-dc:Subject=coffee -XMP-xmp:Rating=4 " +
        quoted(file));
    // Three -s options print bare values, one line per tag found, so equal output means equal
    // values in the same order.
    const std::string keys =
        "exiftool -s -s -s -IFD0:Make -IFD0:Model -IFD0:Software -IFD0:Artist -IFD0:Copyright "
        "-IFD0:ImageDescription -IFD0:XResolution -IFD0:YResolution -IFD0:ResolutionUnit "
        "-ExifIFD:ExposureTime -ExifIFD:FNumber -ExifIFD:ISO -ExifIFD:DateTimeOriginal "
        "-XMP-dc:Subject -XMP-xmp:Rating ";
    const std::string exiv2 =
        "exiv2 -q -K Exif.Image.Make -K Exif.Image.Model -K Exif.Photo.ExposureTime -K "
        "Exif.Photo.FNumber -K Exif.Image.XResolution -K Xmp.xmp.Rating -Pkv pr ";
    const std::string warnings = "exiftool -q -validate -warning -a -s -s -s ";
    const std::string pixels = magickPixels(file);
    const std::string profile = checkedCommandOutput("exiftool -b -ICC_Profile " + quoted(file));
    const std::string curated = checkedCommandOutput(keys + quoted(file));
    const std::string secondOpinion = checkedCommandOutput(exiv2 + quoted(file));
    // The source's own warnings are the baseline; after the rewrite a line that already occurs
    // here is accepted.
    const std::string complaints = kav::test::commandOutput(warnings + quoted(file));
    // exiftool leaves out tags it does not find, and a tag absent both before and after would
    // compare equal. Fifteen lines for the fifteen tags asked for show that the source has them.
    ASSERT_EQ(std::count(curated.begin(), curated.end(), '\n'), 15) << curated;

    // The second pass starts from the output of the first but is compared with the original
    // source, so small losses cannot add up unnoticed.
    for (const char* text : {"first", "second"}) {
        SCOPED_TRACE(text);
        writeKavParameters(file, text, 0);
        EXPECT_EQ(readKavParameters(file, 0), text);
        const auto dump = dumpTiff(file);
        ASSERT_EQ(dump.directories.size(), 1u);
        const auto& d = dump.directories[0];
        EXPECT_EQ(d.values(259), "5");
        // 700 is the XMP packet, 34665 the pointer to the EXIF directory and 34675 the ICC
        // profile.
        for (int tag : {700, 34665, 34675}) EXPECT_TRUE(d.has(tag)) << tag;
        EXPECT_EQ(magickPixels(file), pixels);
        // The order of the redirections matters: standard error goes into the pipe first, then
        // standard output is dropped, so grep sees the warnings alone. The line about the private
        // tag 65006 is filtered out. With nothing left grep exits with 1, which is the wanted
        // result here.
        EXPECT_EQ(kav::test::commandOutput("tiffinfo -D " + quoted(file) +
                                           " 2>&1 >/dev/null | grep -v 'tag 65006 '"),
                  "")
            << "libtiff reads the file without a complaint";
        EXPECT_EQ(checkedCommandOutput("exiftool -b -ICC_Profile " + quoted(file)), profile);
        EXPECT_EQ(checkedCommandOutput(keys + quoted(file)), curated);
        EXPECT_EQ(checkedCommandOutput(exiv2 + quoted(file)), secondOpinion);
        // Beyond the source's own, only what the private tag and the XMP
        // toolkit's update of the file bring: the toolkit stores its blocks as
        // UNDEFINED, and writes the EXIF directory back without its
        // FlashpixVersion.
        const std::vector<std::string> expected = {
            "Warnings (",
            "Unknown IFD0 tag 0xfdee",
            "Non-standard format (undef) for IFD0 0x02bc ApplicationNotes",
            "Non-standard format (undef) for IFD0 0x83bb IPTC-NAA",
            "Non-standard format (undef) for IFD0 0x8649 PhotoshopSettings",
            "Missing required TIFF ExifIFD tag 0xa000 FlashpixVersion",
        };
        std::istringstream after(kav::test::commandOutput(warnings + quoted(file)));
        for (std::string line; std::getline(after, line);) {
            const bool known = std::any_of(expected.begin(), expected.end(), [&](const auto& text) {
                return line.find(text) != std::string::npos;
            });
            EXPECT_TRUE(known || complaints.find(line) != std::string::npos)
                << "new warning: " << line;
        }
    }
}

TEST_F(RewriteTest, TwoDirectoriesBecomeOneBuiltFromTheFirst) {
    Watchdog watchdog("two directories", 60s);
    const std::string file = path("pages.tif");
    checkedCommandOutput("convert -size 20x10 xc:red -size 30x40 xc:blue -compress zip tif:" +
                         quoted(file));
    // Makes sure the source really has two directories, without which the test would show nothing.
    ASSERT_EQ(dumpTiff(file).directories.size(), 2u);
    writeKavParameters(file, "one", 0);
    const auto dump = dumpTiff(file);
    ASSERT_EQ(dump.directories.size(), 1u);
    // The first picture is 20 wide and the second 30, so the width tells which of them was kept.
    EXPECT_EQ(dump.directories[0].values(256), "20");
    EXPECT_EQ(dump.directories[0].values(65006), "one\\0");
}

}  // namespace
}  // namespace kav::imgio::test
