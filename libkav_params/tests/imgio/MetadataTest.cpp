/*
 * Checks the image metadata object from its key and text map up to loading and saving real files.
 * Inputs come from three sources: TIFF bytes built in memory, a MemoryFile with switched-on
 * failures, and files on disk that cjpeg and exiftool prepare. The load tests first set a marker
 * pair, so that what a failed or partial load does to the previous contents can be seen
 * afterwards. Expected log lines are caught by a recorder that is created before the load it
 * watches. The save tests write through the object and then read the result back with exiftool, so
 * the object is not its own judge.
 */
#include <gtest/gtest.h>
#include <lcms2.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Exception.h"
#include "MemoryFile.h"
#include "filesystem/RandomAccessFileStd.h"
#include "filesystem/TempDir.h"
#include "icc/ColorProfile.h"
#include "imgio/TiffFixtures.h"
#include "imgio/metadata.h"
#include "metadata/ByteBuilders.h"
#include "support/AssertionCapture.h"
#include "support/Command.h"
#include "support/RecordingWriter.h"

namespace kav::imgio {
namespace {

using kav::test::checkedCommandOutput;
using kav::test::quoted;
using kav::test::TiffBuilder;
using Text = Metadata::Text;

// Copies the keys in the order GetKeys gives them, so comparing the result with a list also checks
// the sorting.
std::vector<std::string> keysOf(const Metadata& metadata) {
    std::vector<std::string> keys;
    for (const Text& key : metadata.GetKeys()) keys.emplace_back(key.data(), key.length());
    return keys;
}

// A failed get leaves the output text as it was, which the first test below checks, so a missing
// key comes back as the placeholder and can be told from an empty value.
std::string valueOf(const Metadata& metadata, const char* key) {
    Text value("<absent>");
    metadata.get(Text(key), &value);
    return std::string(value.data(), value.length());
}

// The cursor is built on a raw pointer into the string. Where a test passes a temporary, that
// string lives until the end of the full expression, which covers the load called in it.
kav::binary_parse::RangeCheckedBytePtr cursorOver(const std::string& bytes) {
    return {reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()};
}

// An ICC profile made with Little CMS: a gamma-2.2 RGB space on sRGB primaries.
std::string makeIccProfile() {
    cmsCIExyY white;
    cmsWhitePointFromTemp(&white, 6504);
    const cmsCIExyYTRIPLE primaries = {{0.64, 0.33, 1.0}, {0.30, 0.60, 1.0}, {0.15, 0.06, 1.0}};
    cmsToneCurve* gamma = cmsBuildGamma(nullptr, 2.2);
    // One curve serves all three channels, so it is freed once, after the profile has been created
    // from it.
    cmsToneCurve* curves[3] = {gamma, gamma, gamma};
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsFreeToneCurve(gamma);
    cmsUInt32Number size = 0;
    // The first call has no buffer and only reports the size needed; the second fills a string of
    // exactly that size.
    cmsSaveProfileToMem(profile, nullptr, &size);
    std::string bytes(size, '\0');
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    return bytes;
}

// A small TIFF with make, orientation, samples per pixel and an ICC profile.
std::string tiffWithProfile(const std::string& icc, std::uint32_t samples) {
    // The sample count is a parameter because GetColorProfile withholds the profile from
    // single-channel images.
    TiffBuilder tiff(false);
    tiff.setFirst(tiff.addDirectory({tiff.shorts(274, {6}), tiff.shorts(277, {samples}),
                                     tiff.ascii(271, "Acme"), tiff.undefined(34675, icc)}));
    return tiff.bytes();
}

// Looking up or removing a missing key is harmless, and setting an existing key replaces its value
// without adding a second entry.
TEST(MetadataMap, GetSetRemoveAndKeyOrder) {
    Metadata metadata;
    EXPECT_TRUE(metadata.GetKeys().empty());
    Text out("untouched");
    EXPECT_FALSE(metadata.get(Text("tiff:Make"), &out));
    EXPECT_EQ(std::string(out.c_str()), "untouched");
    for (const char* key : {"tiff:Make", "exif:FocalLength", "exif:Flash", "exif:FNumber",
                            "exif:FlashEnergy", "exif:\xC3\xA9t\xC3\xA9", "exif:Zoom"}) {
        metadata.set(Text(key), Text("v"));
    }
    metadata.set(Text("tiff:Make"), Text("Acme"));
    // The order is by byte, not by alphabet: FNumber comes before Flash because N is 0x4E and l is
    // 0x6C, and Flash comes before FlashEnergy because it is a prefix of it. The accented key
    // leads since its byte 0xC3 ranks as if signed, as -61.
    EXPECT_EQ(keysOf(metadata),
              (std::vector<std::string>{"exif:\xC3\xA9t\xC3\xA9", "exif:FNumber", "exif:Flash",
                                        "exif:FlashEnergy", "exif:FocalLength", "exif:Zoom",
                                        "tiff:Make"}))
        << "a byte of 0x80 or above sorts first";
    EXPECT_EQ(valueOf(metadata, "tiff:Make"), "Acme");
    metadata.remove(Text("exif:Zoom"));
    metadata.remove(Text("exif:Zoom"));
    EXPECT_EQ(valueOf(metadata, "exif:Zoom"), "<absent>");
}

// The pairs are copied by value, while the profile is one object that both sides point to; the
// pointer comparisons below would fail for a duplicate with equal bytes.
TEST(MetadataMap, CopiesAreIndependentAndShareTheProfile) {
    Metadata original;
    ASSERT_TRUE(original.LoadFromMemory(cursorOver(tiffWithProfile(makeIccProfile(), 3)), Text()));
    ASSERT_NE(original.GetColorProfile(), nullptr);
    Metadata copy(original);
    copy.set(Text("tiff:Make"), Text("Other"));
    EXPECT_EQ(valueOf(original, "tiff:Make"), "Acme");
    EXPECT_EQ(valueOf(copy, "tiff:Make"), "Other");
    EXPECT_EQ(copy.GetColorProfile().get(), original.GetColorProfile().get());
    Metadata assigned;
    // Assignment has to replace the old pairs, not merge with them: this title must be missing
    // from the key list afterwards.
    assigned.set(Text("dc:title"), Text("gone"));
    assigned = original;
    EXPECT_EQ(keysOf(assigned), keysOf(original));
    EXPECT_EQ(assigned.GetColorProfile().get(), original.GetColorProfile().get());
    // Assigning an object to itself must not empty it, as clearing the target before copying
    // would.
    assigned = assigned;
    EXPECT_EQ(keysOf(assigned), keysOf(original));
}

// The sample count is judged when the profile is asked for, not at load time. The profile is
// therefore only withheld while the count is one, and the same object returns once the key is
// changed or removed.
TEST(MetadataMap, SingleChannelImagesHaveNoProfile) {
    Metadata metadata;
    ASSERT_TRUE(metadata.LoadFromMemory(cursorOver(tiffWithProfile(makeIccProfile(), 3)), Text()));
    const auto loaded = metadata.GetColorProfile();
    ASSERT_NE(loaded, nullptr);
    const struct {
        const char* samples;
        bool profile;
    } cases[] = {{"1", false}, {"  1", false}, {"1 channel", false}, {"3", true}, {"10", true}};
    for (const auto& c : cases) {
        metadata.set(Text("tiff:SamplesPerPixel"), Text(c.samples));
        EXPECT_EQ(metadata.GetColorProfile() != nullptr, c.profile) << c.samples;
    }
    metadata.remove(Text("tiff:SamplesPerPixel"));
    EXPECT_EQ(metadata.GetColorProfile().get(), loaded.get());
}

// The title is the marker here: after one empty file and three failing ones it must still be the
// only pair, with no profile set.
TEST(MetadataLoad, FileFailuresLeaveTheObjectUnchanged) {
    const std::string tiff = tiffWithProfile(makeIccProfile(), 3);
    Metadata metadata;
    metadata.set(Text("dc:title"), Text("before"));
    kav::test::MemoryFile empty;
    // An empty file counts as a successful load that brings nothing, so it must not clear the
    // existing pairs either.
    EXPECT_TRUE(metadata.LoadFromFile(&empty));
    // One switch is on in each round, so the size, seek and read failures are tested apart from
    // each other.
    for (int failure = 0; failure < 3; ++failure) {
        kav::test::MemoryFile file(tiff);
        file.failSize = failure == 0;
        file.failSeek = failure == 1;
        file.failRead = failure == 2;
        EXPECT_FALSE(metadata.LoadFromFile(&file)) << failure;
    }
    EXPECT_EQ(keysOf(metadata), std::vector<std::string>{"dc:title"});
    EXPECT_EQ(metadata.GetColorProfile(), nullptr);

    // The same bytes load once no switch is set, which shows that the refusals above came from the
    // switches and not from the data.
    kav::test::MemoryFile file(tiff);
    ASSERT_TRUE(metadata.LoadFromFile(&file));
    EXPECT_EQ(valueOf(metadata, "tiff:Orientation"), "6");
    EXPECT_EQ(valueOf(metadata, "dc:title"), "<absent>") << "a load replaces the pairs";
    EXPECT_NE(metadata.GetColorProfile(), nullptr);
}

TEST(MetadataLoad, NothingReadableLeavesTheObjectUnchanged) {
    Metadata metadata;
    metadata.set(Text("dc:title"), Text("before"));
    // The explicit lengths keep the zero byte in the last text, which would otherwise end after
    // three characters.
    for (const std::string& bytes :
         {std::string("not an image"), std::string("FOVb0000", 8), std::string("II*\0", 4)}) {
        RecordingWriter log;
        kav::test::ExpectAssertion assertion("false");
        EXPECT_FALSE(metadata.LoadFromMemory(cursorOver(bytes), Text()));
        ASSERT_FALSE(log.texts().empty());
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test that leaves the error code open.
        EXPECT_EQ(log.texts().front().rfind("Error while parsing metadata. Errorcode: '", 0), 0u);
    }
    EXPECT_EQ(keysOf(metadata), std::vector<std::string>{"dc:title"});
}

// A load succeeds as long as something could be read. The make, the orientation and the profile
// arrive although two other parts fail, and the old title is replaced as in a normal load.
TEST(MetadataLoad, ADamagedPartCostsOnlyItself) {
    // The EXIF pointer leads beyond the data; the packet given as text is no XMP.
    TiffBuilder tiff(true);
    tiff.setFirst(
        tiff.addDirectory({tiff.ascii(271, "Acme"), tiff.shorts(274, {8}),
                           tiff.pointer(34665, 99999), tiff.undefined(34675, makeIccProfile())}));
    Metadata metadata;
    metadata.set(Text("dc:title"), Text("before"));
    RecordingWriter log;
    ASSERT_TRUE(metadata.LoadFromMemory(cursorOver(tiff.bytes()), Text("<x:xmpmeta broken")));
    EXPECT_EQ(keysOf(metadata), (std::vector<std::string>{"tiff:Make", "tiff:Orientation"}));
    EXPECT_NE(metadata.GetColorProfile(), nullptr);
    std::vector<std::string> warnings;
    for (const auto& m : log.messages()) {
        // Leaving out the first letter lets one search catch both messages, of which one starts
        // with a capital Error and the other has it in lower case.
        if (m.level == 3 && m.message.find("rror") != std::string::npos)
            warnings.push_back(m.message);
    }
    EXPECT_NE(
        std::find(warnings.begin(), warnings.end(), "Error while parsing metadata. Errorcode: '7'"),
        warnings.end());
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "loadXMPData returned error: '8'"),
              warnings.end());
}

// Unlike unreadable data, a broken profile is reported by an exception and not by a false result.
// The pairs are stored before the profile is opened, so the object ends up with new pairs and its
// earlier profile, here none.
TEST(MetadataLoad, ADamagedEmbeddedProfileThrows) {
    std::string icc = makeIccProfile();
    // Four bytes replace four, so the profile keeps its size and only the signature check can
    // object.
    icc.replace(36, 4, "XXXX");  // no "acsp" signature
    Metadata metadata;
    metadata.set(Text("dc:title"), Text("before"));
    try {
        metadata.LoadFromMemory(cursorOver(tiffWithProfile(icc, 3)), Text());
        // Reached only when the load returns normally; it records the failure and leaves the test.
        FAIL() << "no exception";
    } catch (const kav::Exception& e) {
        EXPECT_STREQ(e.what(), "Could not open given memory color profile");
    }
    EXPECT_EQ(valueOf(metadata, "tiff:Make"), "Acme") << "the pairs were already replaced";
    EXPECT_EQ(metadata.GetColorProfile(), nullptr) << "the previous profile stays";
}

// A JPEG made by cjpeg and decorated by exiftool with the given arguments.
std::string decoratedJpeg(const kav::test::TempDir& dir, const std::string& name,
                          const std::string& arguments) {
    const std::string path = dir.file(name);
    checkedCommandOutput("convert -size 8x8 gradient:red-blue ppm:- | cjpeg > " + quoted(path));
    if (!arguments.empty()) {
        checkedCommandOutput("exiftool -q -overwrite_original " + arguments + " " + quoted(path));
    }
    return path;
}

// Gives the text null when there is no profile, so that the table below can state both outcomes as
// one string.
std::string profileBytes(const Metadata& metadata) {
    const auto profile = metadata.GetColorProfile();
    if (profile == nullptr) return "null";
    // The bytes are borrowed from the profile, so the local handle above has to stay alive until
    // they are copied.
    const std::vector<unsigned char>& bytes = profile->GetBinaryData();
    return std::string(bytes.begin(), bytes.end());
}

std::string standardBytes(kav::icc::StandardColorProfile which) {
    const auto profile = kav::icc::ColorProfile::Create(which);
    const std::vector<unsigned char>& bytes = profile->GetBinaryData();
    return std::string(bytes.begin(), bytes.end());
}

// The table fixes an order of precedence. An embedded profile wins over everything else; then a
// known InteropIndex decides, with R03 giving Adobe RGB and R98 or THM giving sRGB, even against
// ColorSpace 2; then ColorSpace 1 or 2 decides. An unknown index such as XYZ is passed over, and
// ColorSpace 65535 gives no profile.
TEST(ColourProfileFromMetadata, RulesOnExiftoolDecoratedFiles) {
    kav::test::TempDir dir;
    const std::string icc = makeIccProfile();
    const std::string iccPath = dir.file("made.icc");
    kav::test::writeFile(iccPath, icc);
    const std::string srgb = standardBytes(kav::icc::Srgb);
    const std::string adobe = standardBytes(kav::icc::AdobeRgb);
    // In exiftool arguments the number sign after a tag name writes the raw value, without
    // translating it from its printed form.
    const struct {
        const char* name;
        std::string arguments;
        std::string expected;
        int errorLines;
    } cases[] = {
        {"embedded beats InteropIndex",
         "'-ICC_Profile<=" + iccPath + "'" + " -InteropIndex#=R98 -ColorSpace#=2", icc, 0},
        {"R03", "-InteropIndex#=R03 -ColorSpace#=1", adobe, 0},
        {"R98", "-InteropIndex#=R98", srgb, 0},
        {"THM", "-InteropIndex#=THM -ColorSpace#=2", srgb, 0},
        {"other index, ColorSpace 2", "-InteropIndex#=XYZ -ColorSpace#=2", adobe, 0},
        {"ColorSpace 1", "-ColorSpace#=1", srgb, 0},
        {"ColorSpace 2", "-ColorSpace#=2", adobe, 0},
        {"ColorSpace 65535", "-ColorSpace#=65535", "null", 0},
        {"nothing", "", "null", 0},
        {"photoshop:ICCProfile alone", "-XMP-photoshop:ICCProfileName=gone", "null", 1},
    };
    // Numbers the files, so that no case starts from a picture which an earlier one has decorated.
    int n = 0;
    for (const auto& c : cases) {
        const std::string path =
            decoratedJpeg(dir, "case" + std::to_string(n++) + ".jpg", c.arguments);
        kav::filesystem::RandomAccessFileStd file(Text(path.c_str()), kav::filesystem::ReadOnly);
        RecordingWriter log;
        Metadata metadata;
        ASSERT_TRUE(metadata.LoadFromFile(&file)) << c.name;
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing whole binary profiles; the
        // case name is shown instead.
        EXPECT_TRUE(profileBytes(metadata) == c.expected) << c.name;
        // Only the case with a Photoshop profile name and no embedded profile may log at this
        // level, and only once.
        int errors = 0;
        for (const auto& m : log.messages()) {
            if (m.level == 4) {
                ++errors;
                EXPECT_EQ(m.message,
                          "Photoshop xmp has ICCProfile info but embedded profile wasremoved");
            }
        }
        EXPECT_EQ(errors, c.errorLines) << c.name;
    }
}

// Saving adds the object's pairs to what the file already holds: the headline was never in this
// object and must survive next to the new title and city.
TEST(MetadataSave, MergesIntoTheFilesPacket) {
    kav::test::TempDir dir;
    const std::string path = dir.file("host.tif");
    kav::test::writeTiff(path, {std::nullopt});
    checkedCommandOutput("exiftool -q -overwrite_original -XMP-photoshop:Headline=kept " +
                         quoted(path));
    Metadata metadata;
    metadata.set(Text("dc:title"), Text("Title"));
    metadata.set(Text("photoshop:City"), Text("Paris"));
    ASSERT_TRUE(metadata.SaveToFile(Text(path.c_str())));
    // With -s3 exiftool prints bare values, one per line, which makes the exact comparison below
    // possible.
    const std::string out = checkedCommandOutput(
        "exiftool -s3 -XMP-photoshop:Headline -XMP-dc:Title -XMP-photoshop:City " + quoted(path));
    EXPECT_EQ(out, "kept\nTitle\nParis\n");

    // A fresh object reads the file again, so the values must come from disk and not from the
    // pairs set above.
    Metadata readBack;
    kav::filesystem::RandomAccessFileStd file(Text(path.c_str()), kav::filesystem::ReadOnly);
    ASSERT_TRUE(readBack.LoadFromFile(&file));
    EXPECT_EQ(valueOf(readBack, "photoshop:Headline"), "kept");
    EXPECT_EQ(valueOf(readBack, "dc:title"), "Title");
    // A missing target makes the save fail; no exception is expected.
    EXPECT_FALSE(metadata.SaveToFile(Text(dir.file("missing.tif").c_str())));
}

}  // namespace
}  // namespace kav::imgio

namespace kav::imgio {
namespace {

// An array of structures has no faithful form as a flat text, so loading leaves it out and saving
// must not overwrite it. The title travels along as the control value that does pass both ways.
TEST(MetadataSave, ArraysOfStructuresAreNeverFlattened) {
    kav::test::TempDir dir;
    const std::string path =
        decoratedJpeg(dir, "history.jpg",
                      "'-XMP-xmpMM:History+={Action=created,When=2010:05:06 07:08:09}' "
                      "'-XMP-xmpMM:History+={Action=saved,When=2010:05:07 07:08:09}' "
                      "-XMP-dc:Title=Title");
    Metadata metadata;
    kav::filesystem::RandomAccessFileStd file(Text(path.c_str()), kav::filesystem::ReadOnly);
    ASSERT_TRUE(metadata.LoadFromFile(&file));
    // Searching for the name inside each key also rules out flattened forms with an index or a
    // field name attached.
    for (const std::string& key : keysOf(metadata)) {
        EXPECT_EQ(key.find("xmpMM:History"), std::string::npos) << key;
    }
    EXPECT_EQ(valueOf(metadata, "dc:title"), "Title");
    // Even a map that carries the array as texts leaves the file's own intact.
    metadata.set(Text("xmpMM:History"), Text("created\x1fsaved"));
    // The changed title proves that the save really wrote, so the untouched history below is not
    // just the sign of a save that did nothing.
    metadata.set(Text("dc:title"), Text("New"));
    ASSERT_TRUE(metadata.SaveToFile(Text(path.c_str())));
    EXPECT_EQ(checkedCommandOutput("exiftool -s3 -struct -XMP-xmpMM:History -XMP-dc:Title " +
                                   quoted(path)),
              "[{Action=created,When=2010:05:06 07:08:09},"
              "{Action=saved,When=2010:05:07 07:08:09}]\nNew\n");
}

}  // namespace
}  // namespace kav::imgio
