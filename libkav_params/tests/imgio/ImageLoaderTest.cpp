// The loader factory: the loader chosen by content, never by name; a refused
// TIFF is not tried as another format; BigTIFF content; the argument-free
// GetImageSource.

#include <gtest/gtest.h>

#include <string>

#include "TiffFixtureSupport.h"
#include "filesystem/RandomAccessFileStd.h"
#include "filesystem/TempDir.h"
#include "imgio/image_loader.h"
#include "imgio/jpeg_image_loader.h"
#include "imgio/png_image_loader.h"
#include "imgio/tiff_image_loader.h"

namespace kav::imgio {
namespace {

using kav::test::LoaderTest;
using kav::test::loggedAt;
using kav::test::MemoryFile;
using kav::test::tiffFixture;

// Name and content disagree on purpose: a choice by extension would send this file to the TIFF
// loader.
TEST_F(LoaderTest, FactoryChoosesByContentNotByName) {
    // A PNG file named photo.tif, opened from disk.
    kav::filesystem::RandomAccessFileStd png(
        kav::text::FastString<char>(kav::test::tiffFixturePath("photo.tif").c_str()),
        kav::filesystem::ReadOnly);
    const auto pngLoader = GetImageLoader(&png, "");
    ASSERT_TRUE(pngLoader);
    // The factory returns the common interface, so the cast to the concrete class is what shows
    // which loader was chosen.
    EXPECT_NE(dynamic_cast<PngLoader*>(pngLoader.get()), nullptr);
    const auto source = pngLoader->GetImageSource();
    ASSERT_TRUE(source);
    // Choosing the right class is not enough; the pixels decoded through it must equal the stored
    // ones.
    EXPECT_TRUE(kav::test::sourcePixels(*source).bytes == tiffFixture("photo.expected"));

    // An in-memory file is built from bytes alone, so only the content can decide.
    MemoryFile jpeg(tiffFixture("photo.jpg"));
    const auto jpegLoader = GetImageLoader(&jpeg, "");
    EXPECT_NE(dynamic_cast<JpegLoader*>(jpegLoader.get()), nullptr);

    MemoryFile tiff(tiffFixture("rgb8-none.tif"));
    const auto tiffLoader = GetImageLoader(&tiff, "");
    EXPECT_NE(dynamic_cast<TiffLoader*>(tiffLoader.get()), nullptr);
}

TEST_F(LoaderTest, FactoryLoadsBigTiffContent) {
    MemoryFile file(tiffFixture("cp-bigtiff.tif"));
    const auto loader = GetImageLoader(&file, "");
    ASSERT_NE(dynamic_cast<TiffLoader*>(loader.get()), nullptr);
    const auto source = loader->GetImageSource();
    ASSERT_TRUE(source);
    // The expected pixels are those of the uncompressed classic TIFF: the BigTIFF container must
    // not change the image.
    EXPECT_TRUE(kav::test::sourcePixels(*source).bytes == tiffFixture("rgb8-none.expected"));
}

TEST_F(LoaderTest, FactoryGivesNullForRefusedAndUnknownFilesWithoutTryingOthers) {
    // Created before the factory runs, so that the messages of the refusal are recorded.
    RecordingWriter log;
    MemoryFile ojpeg(tiffFixture("ojpeg.tif"));
    EXPECT_FALSE(GetImageLoader(&ojpeg, ""));
    // loggedAt is used as a position: zero or more means the message was logged as an error, -1
    // means it was not.
    EXPECT_GE(loggedAt(log, "Unsupported Compression Format OJPEG", kav::test::kError), 0);
    // No error that mentions jpeg or png, which is how the test sees that the refused TIFF was not
    // passed on to the other loaders.
    EXPECT_EQ(loggedAt(log, "jpeg", kav::test::kError), -1);
    EXPECT_EQ(loggedAt(log, "png", kav::test::kError), -1);

    // Unknown content, an empty file and a null file all end in a null loader, without an
    // exception.
    MemoryFile text(std::string("just some text, no image"));
    EXPECT_FALSE(GetImageLoader(&text, ""));
    MemoryFile empty;
    EXPECT_FALSE(GetImageLoader(&empty, ""));
    EXPECT_FALSE(GetImageLoader(nullptr, ""));
}

TEST_F(LoaderTest, FactoryHandsTheSoftwareNameToTheTiffLoader) {
    // The BigTIFF profile file has one directory: the name changes nothing,
    // and the file's metadata comes through the factory's loader.
    MemoryFile file(tiffFixture("profile-bigtiff.tif"));
    const auto loader = GetImageLoader(&file, "Quillon");
    ASSERT_TRUE(loader);
    EXPECT_TRUE(loader->GetColorProfile());
    // Metadata values are compared as text, so the width is the string "29".
    EXPECT_EQ(kav::test::metadataValue(*loader->GetMetadata(), "tiff:ImageWidth"), "29");
}

TEST_F(LoaderTest, GetImageSourceWithoutProgressGivesTheSameImage) {
    // The names cover all three loaders, since photo.tif holds PNG data.
    for (const char* name : {"rgb8-lzw.tif", "photo.tif", "photo.jpg", "tiled-rgb16.tif"}) {
        // Each loader gets a file object of its own, so that reading through one cannot move the
        // position of the other.
        MemoryFile first(tiffFixture(name));
        MemoryFile second(tiffFixture(name));
        const auto withProgress = GetImageLoader(&first, "");
        const auto without = GetImageLoader(&second, "");
        ASSERT_TRUE(withProgress && without) << name;
        int calls = 0;
        const auto a =
            withProgress->GetImageSource(ImageLoaderInterface::Progress([&](double) { ++calls; }));
        const auto b = without->GetImageSource();
        ASSERT_TRUE(a && b) << name;
        // Only that progress was reported at all is fixed, not how often, as that may differ
        // between the formats.
        EXPECT_GT(calls, 0) << name;
        EXPECT_TRUE(kav::test::sourcePixels(*a).bytes == kav::test::sourcePixels(*b).bytes) << name;
    }
}

}  // namespace
}  // namespace kav::imgio
