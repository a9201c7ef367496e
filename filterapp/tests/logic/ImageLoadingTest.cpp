/*
 * Checks which pixels, parameters and record a load yields for TIFF and JPEG files, and how EXIF
 * data and colour profiles are read. Each test writes its files into its own folder, then passes
 * loadImage a handler made for one filter and a tag reader that counts its calls. The filter that
 * the record names last decides whether a non-destructive TIFF gives its unedited or its edited
 * page. The two pages differ in their red value, so one byte tells which was loaded. The handler
 * keeps the record afterwards, and the tests inspect it there.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "TiffTagFixture.h"
#include "logic/ImageLoading.h"
#include "qelframework/ImageOptions.h"

namespace kav::plugin::common {
namespace {

namespace fs = std::filesystem;
using kav::plugin::logic::SmartCopyPasteDataHandler;

const std::string kPalvex = "Palvex 3";
const std::string kQuillon = "Quillon Pro 3";

// The parameter-tag reader the load functions are given, counting its calls.
int g_tagReads = 0;
// Stands in front of the fixture's tag reader. Names that are not TIFF get an empty text but are
// still counted, so a test can prove that no tag was asked for at all.
std::string countingTagReader(const std::string& path, unsigned int directory) {
    ++g_tagReads;
    // readKavParameters only opens TIFF names.
    return Qel::GetFileFormatFromPath(path) == Qel::kFileFormatTIFF
               ? logictest::readParameterTag(path, directory)
               : std::string();
}

// Leaves the dictionary as it is, so whatever the handler holds comes from the file under test.
void noOlderRecords(const std::string&, Qel::Dictionary&) {}

std::string record(const std::string& lastName, const std::string& otherName) {
    // Keys are in alphabetical order and without spaces, the way nlohmann::json dumps an object,
    // because tests compare this text with dump(). Index 1 makes the second entry, lastName, the
    // last one applied. The first entry carries only {"o":1}, so the two can be told apart.
    return R"({"LastProcessedIndex":1,"QelNonDestructiveData":[)"
           R"({"Engine":{"o":1},"Info":{"Version":"3","pluginName":")" +
           otherName +
           R"("},"UI":{}},)"
           R"({"Engine":{"Palvex":{"Brightness":7}},"Info":{"Version":"3","pluginName":")" +
           lastName + R"("},"UI":{}}]})";
}

class ImageLoading : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep test programs that run at the same time out of
        // each other's folders.
        m_folder = fs::temp_directory_path() /
                   ("image-loading-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_folder);
        // The counter is global and would otherwise carry over from the previous test.
        g_tagReads = 0;
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::string path(const std::string& name) const { return (m_folder / name).string(); }

    // A 128 × 128 image of one colour.
    static ImagePtr solidImage(uint8_t red) {
        Qel::PixelData pixels(Qel::kSample8, Qel::kLayoutRGBInterleaved, 128, 128, "");
        auto* bytes = static_cast<uint8_t*>(pixels.Buffer(0));
        // Green and blue are the same in every image, so red alone identifies it. Three bytes per
        // pixel make 49,152 bytes.
        for (size_t i = 0; i < 128U * 128U * 3U; i += 3) {
            bytes[i] = red;
            bytes[i + 1] = 10;
            bytes[i + 2] = 20;
        }
        return createQelImagePtr(Qel::CreateImageFromPixelData(pixels));
    }

    // A result of the framework's non-destructive writer: red 200 edited over red 50 unedited.
    std::string nonDestructiveTiff(const std::string& name, const std::string& settings) const {
        const std::string file = path(name);
        ImagePtr edited = solidImage(200);
        ImagePtr unedited = solidImage(50);
        Qel::ImageStatus status;
        Qel::Progress progress;
        // A failed write is reported, but the path is returned all the same, and the test goes on
        // with it.
        EXPECT_TRUE(edited->SaveAsNondestructiveTiffImage(
            unedited.get(), "Palvex", 0, settings, file, Qel::Dictionary{}, status, progress));
        return file;
    }

    static int redOf(const ImagePtr& image) {
        EXPECT_NE(image, nullptr);
        if (image == nullptr || image->GetPixelData() == nullptr) {
            // A byte can never be -1, so a missing image cannot match any expected red value.
            return -1;
        }
        return static_cast<const uint8_t*>(image->GetPixelData()->Buffer(0))[0];
    }

    fs::path m_folder;
};

TEST_F(ImageLoading, RecordNamingThisFilterLastLoadsTheUneditedPixels) {
    const std::string file = nonDestructiveTiff("result.tif", record(kPalvex, kQuillon));
    // The tag really is in directory 1, as an independent reader sees it.
    EXPECT_EQ(logictest::readParameterTag(file, 1), record(kPalvex, kQuillon));
    std::string text;
    EXPECT_TRUE(isNonDestructiveTiffImage(file, text, countingTagReader));
    EXPECT_EQ(text, record(kPalvex, kQuillon));

    SmartCopyPasteDataHandler handler(kPalvex, "3", noOlderRecords);
    ImagePtr image = createQelImagePtr(nullptr);
    Qel::Progress progress;
    Qel::ImageStatus status;
    const std::string parameters =
        loadImage(file, Qel::Dictionary{}, handler, image, progress, status, countingTagReader);
    // Only the Engine part of the last entry is returned, not the whole record.
    EXPECT_EQ(parameters, R"({"Palvex":{"Brightness":7}})");
    // 50 is the unedited page: the filter gets its own parameters back and can apply them again to
    // the original pixels.
    EXPECT_EQ(redOf(image), 50);
    EXPECT_TRUE(handler.isCurrentPluginWasLastApplied());
}

TEST_F(ImageLoading, RecordNamingTheOtherFilterLastLoadsTheResult) {
    const std::string file = nonDestructiveTiff("result.tif", record(kPalvex, kQuillon));
    // The same file as in the test before, but opened by the filter that was not applied last.
    SmartCopyPasteDataHandler handler(kQuillon, "3", noOlderRecords);
    ImagePtr image = createQelImagePtr(nullptr);
    Qel::Progress progress;
    Qel::ImageStatus status;
    const std::string parameters =
        loadImage(file, Qel::Dictionary{}, handler, image, progress, status, countingTagReader);
    EXPECT_EQ(parameters, record(kPalvex, kQuillon));
    // 200 is the edited page, since this filter works on top of what the other one did. The
    // handler still finds this filter's own earlier entry, {"o":1}, although it is not the last.
    EXPECT_EQ(redOf(image), 200);
    EXPECT_FALSE(handler.isCurrentPluginWasLastApplied());
    EXPECT_EQ(handler.getEnginePluginCorrectionsData().dump(), R"({"o":1})");
}

TEST_F(ImageLoading, PlainTiffKeepsItsRecordInDirectoryZero) {
    const std::string file = path("plain.tiff");
    logictest::writeRgbTiff(file, 128, 128, 90, 0, 0, record(kQuillon, kPalvex));
    SmartCopyPasteDataHandler handler(kPalvex, "3", noOlderRecords);
    ImagePtr image = createQelImagePtr(nullptr);
    Qel::Progress progress;
    Qel::ImageStatus status;
    // Starts with some text, to show that the call empties it when the file is not a
    // non-destructive one.
    std::string text = "unchanged";
    EXPECT_FALSE(isNonDestructiveTiffImage(file, text, countingTagReader));
    EXPECT_EQ(text, "");
    EXPECT_EQ(
        loadImage(file, Qel::Dictionary{}, handler, image, progress, status, countingTagReader),
        "");
    EXPECT_EQ(redOf(image), 90);
    // The record still reaches the handler although no parameters are returned, so a later save
    // can extend it.
    EXPECT_EQ(handler.getGlobalNonDestructiveData().dump(), record(kQuillon, kPalvex));
}

TEST_F(ImageLoading, JpegStartsAFreshRecordWithoutReadingTags) {
    const std::string tiff = path("first.tif");
    logictest::writeRgbTiff(tiff, 128, 128, 90, 0, 0, record(kQuillon, kPalvex));
    const std::string jpeg = path("second.jpg");
    Qel::ImageStatus status;
    Qel::Progress saving;
    ASSERT_EQ(solidImage(120)->Save(jpeg, -1, Qel::Dictionary{}, status, saving), 0);

    SmartCopyPasteDataHandler handler(kPalvex, "3", noOlderRecords);
    ImagePtr image = createQelImagePtr(nullptr);
    Qel::Progress first;
    // Loading the TIFF first leaves a record in the handler, which the JPEG load below must
    // discard.
    loadImage(tiff, Qel::Dictionary{}, handler, image, first, status, countingTagReader);
    ASSERT_FALSE(handler.getGlobalNonDestructiveData().is_null());

    // Set back, because the TIFF load has already read tags.
    g_tagReads = 0;
    Qel::Progress second;
    EXPECT_EQ(loadImage(jpeg, Qel::Dictionary{}, handler, image, second, status, countingTagReader),
              "");
    EXPECT_EQ(g_tagReads, 0);
    // JPEG is lossy, so the red value may be off by a few steps.
    EXPECT_NEAR(redOf(image), 120, 3);
    // The next save writes this filter's entry alone, not the TIFF's record.
    handler.updateCurrentPluginParams(R"({"p":1})");
    EXPECT_EQ(handler.getGlobalNonDestructiveData().dump(),
              R"({"LastProcessedIndex":0,"QelNonDestructiveData":[{"Engine":{"p":1},)"
              R"("Info":{"Version":"3","pluginName":"Palvex 3"},"UI":{}}]})");
}

TEST_F(ImageLoading, MalformedRecordIsTreatedAsAbsent) {
    // One tag is valid JSON with a number where the list belongs, the other is not JSON at all, so
    // both the parsing and the reading of the structure are tried.
    for (const std::string& tag :
         {std::string(R"({"QelNonDestructiveData": 4})"), std::string("{broken")}) {
        SCOPED_TRACE(tag);
        const std::string file = nonDestructiveTiff("bad.tif", tag);
        SmartCopyPasteDataHandler handler(kPalvex, "3", noOlderRecords);
        ImagePtr image = createQelImagePtr(nullptr);
        Qel::Progress progress;
        Qel::ImageStatus status;
        // Neither the empty text nor a record, so the check below proves that loadImage returned a
        // value.
        std::string parameters = "unset";
        EXPECT_NO_THROW(parameters = loadImage(file, Qel::Dictionary{}, handler, image, progress,
                                               status, countingTagReader));
        EXPECT_EQ(parameters, "");
        // Without a usable record the load falls back to the edited page.
        EXPECT_EQ(redOf(image), 200);
        EXPECT_TRUE(handler.getEnginePluginCorrectionsData().is_null());
    }
}

TEST_F(ImageLoading, MissingFileLeavesNoImage) {
    SmartCopyPasteDataHandler handler(kPalvex, "3", noOlderRecords);
    // Starts as a real image, so the null afterwards shows that the failed load reset it.
    ImagePtr image = solidImage(1);
    Qel::Progress progress;
    Qel::ImageStatus status;
    EXPECT_EQ(loadImage(path("missing.tif"), Qel::Dictionary{}, handler, image, progress, status,
                        countingTagReader),
              "");
    EXPECT_EQ(image, nullptr);
    EXPECT_TRUE(status.IsError());
}

TEST_F(ImageLoading, ExifLoadAsksForExifAndMakerNotes) {
    const std::string file = path("exif.tif");
    logictest::writeRgbTiff(file, 128, 128, 1, 2, 3, "");
    Qel::Exif exif;
    Qel::Dictionary options{{"Other", Qel::Value(1)}};
    const Qel::ExifStatus status = loadExif(exif, file, options);
    EXPECT_TRUE(status.IsOK()) << status.GetMessage();
    EXPECT_TRUE(options.GetValueForKey(Qel::kImageLoadOptionEXIFData).AsBool());
    EXPECT_TRUE(options.GetValueForKey(Qel::kImageLoadOptionEXIFMakerNote).AsBool());
    // The two EXIF options are added to the caller's dictionary, and its own entry stays: 1 + 2 =
    // 3.
    EXPECT_EQ(options.Count(), 3U);
}

TEST_F(ImageLoading, ProfileCopyIsTheEmbeddedOneOrUnspecified) {
    Qel::Exif exif;
    // Without an embedded profile the function returns an unspecified colour space and not null,
    // so callers can use and release the result the same way in both cases.
    Qel::ColorSpace* none = getICCProfileCopy(exif);
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->IsUnspecified());
    none->Release();

    Qel::ColorSpace* wide = Qel::ColorSpace::CreateWideGamutRGBColorSpace();
    exif.SetICCProfile(wide);
    Qel::ColorSpace* copy = getICCProfileCopy(exif);
    ASSERT_NE(copy, nullptr);
    // Compared by equivalence rather than by pointer, so the test does not depend on whether the
    // same object comes back.
    EXPECT_TRUE(copy->IsEquivalentTo(*wide));
    copy->Release();
    wide->Release();
}

}  // namespace
}  // namespace kav::plugin::common
