// Runs in an executable of its own: the tag extender installed here must come
// before the library's, which is installed once per process.

#include <gtest/gtest.h>
#include <tiffio.h>

#include <atomic>
#include <string>

#include "filesystem/TempDir.h"
#include "imgio/MemoryFile.h"
#include "imgio/kav_tiff_tags.h"
#include "imgio/tiff_helper.h"
#include "support/AssertionCapture.h"

namespace kav::imgio::detail {
namespace {

// A private tag of another component of the process, registered through its
// own extender before this library's.
constexpr unsigned int kOtherTag = 65100;
const TIFFFieldInfo kOtherFieldInfo[] = {
    {kOtherTag, TIFF_VARIABLE, TIFF_VARIABLE, TIFF_ASCII, FIELD_CUSTOM, 0, 0,
     const_cast<char*>("OtherTag")},
};
std::atomic<int> g_otherExtenderCalls{0};
TIFFExtendProc g_beforeOther = nullptr;

void otherExtender(TIFF* tif) {
    ++g_otherExtenderCalls;
    TIFFMergeFieldInfo(tif, kOtherFieldInfo, 1);
    if (g_beforeOther != nullptr) g_beforeOther(tif);
}

void sentinelExtender(TIFF*) {}

std::string fieldText(TIFF* tif, unsigned int tag) {
    char* value = nullptr;
    if (TIFFGetField(tif, tag, &value) != 1 || value == nullptr) return "(absent)";
    return value;
}

TEST(TagExtenderChain, EarlierExtenderStillRunsAndTheInstallationHappensOnce) {
    g_beforeOther = TIFFSetTagExtender(otherExtender);

    kav::test::MemoryFile file;
    {
        TiffHandler writer(&file, TiffHandler::Write);
        ASSERT_TRUE(writer.Init());
        TIFF* tif = writer.get();
        EXPECT_GT(g_otherExtenderCalls.load(), 0);
        ASSERT_NE(TIFFFindField(tif, kKavInfoParamTag, TIFF_ANY), nullptr);
        ASSERT_NE(TIFFFindField(tif, kOtherTag, TIFF_ANY), nullptr);
        TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, 1);
        TIFFSetField(tif, TIFFTAG_IMAGELENGTH, 1);
        TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
        TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 1);
        TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
        ASSERT_EQ(TIFFSetField(tif, kKavInfoParamTag, "ours"), 1);
        ASSERT_EQ(TIFFSetField(tif, kOtherTag, "theirs"), 1);
        unsigned char pixel = 0;
        ASSERT_EQ(TIFFWriteScanline(tif, &pixel, 0, 0), 1);
    }
    const int callsBeforeRead = g_otherExtenderCalls.load();
    {
        TiffHandler reader(&file, TiffHandler::Read);
        ASSERT_TRUE(reader.Init());
        EXPECT_GT(g_otherExtenderCalls.load(), callsBeforeRead);
        EXPECT_EQ(fieldText(reader.get(), kKavInfoParamTag), "ours");
        EXPECT_EQ(fieldText(reader.get(), kOtherTag), "theirs");
        const TIFFField* field = TIFFFindField(reader.get(), kKavInfoParamTag, TIFF_ANY);
        ASSERT_NE(field, nullptr);
        EXPECT_STREQ(TIFFFieldName(field), "KavInfoParam");
        EXPECT_EQ(TIFFFieldDataType(field), TIFF_ASCII);
        EXPECT_EQ(TIFFFieldPassCount(field), 0);
        EXPECT_EQ(TIFFFieldReadCount(field), TIFF_VARIABLE);
        EXPECT_EQ(TIFFFieldWriteCount(field), TIFF_VARIABLE);
    }

    // Later calls leave whatever extender is installed now in place.
    TIFFExtendProc ours = TIFFSetTagExtender(sentinelExtender);
    EXPECT_NE(ours, otherExtender);
    augment_libtiff_with_custom_tags();
    EXPECT_EQ(TIFFSetTagExtender(ours), sentinelExtender);
}

}  // namespace
}  // namespace kav::imgio::detail
