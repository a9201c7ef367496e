// The library's reader of the parameter tag and the framework's TIFF writer register the same
// private tag in one process: the reader must find the framework's settings text in directory 1
// of a non-destructive TIFF, and the parameter text of a plain save in its only directory.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "imgio/kav_param_extractor.h"
#include "qelframework/Image.h"
#include "qelframework/ImageOptions.h"
#include "support/Commands.h"
#include "support/ImagePtr.h"
#include "support/SyntheticPixels.h"
#include "support/TempDir.h"

namespace {

using qeltest::ImagePtr;

TEST(NondestructiveTagReader, LibraryReaderFindsTheFrameworksSettingsText) {
    const std::string settings =
        "{\"LastProcessedIndex\":0,\"QelNonDestructiveData\":[{\"Engine\":{\"QuillonActive\":true},"
        "\"Info\":{\"Version\":\"3.0\",\"pluginName\":\"Quillon3\"},\"UI\":{\"name\":"
        "\"\xC3\xA9t\xC3\xA9\"}}]}";
    for (const int sampleType : {Qel::kSample8, Qel::kSample16}) {
        qeltest::TempDir dir;
        const std::string path = dir.file("record.tif");
        ImagePtr unedited(qeltest::makeGradientImage(33, 21, sampleType));
        Qel::ImageStatus status;
        Qel::Progress progress;
        ASSERT_TRUE(unedited->SaveAsNondestructiveTiffImage(unedited.get(), "Quillon3", 0, settings,
                                                            path, {}, status, progress))
            << status.GetMessage();

        EXPECT_EQ(kav::readKavParameters(path, 1), settings);
        EXPECT_EQ(kav::readKavParameters(path, 0), "");
        EXPECT_EQ(kav::readKavParameters(path, 2), "");

        // Reading through the library first must not disturb the framework's own reader.
        std::string readBack;
        Qel::Progress loadProgress;
        ImagePtr loaded(Qel::LoadNondestructiveTiffImage(path, {}, 0, "Quillon3", readBack, status,
                                                         loadProgress));
        ASSERT_NE(loaded, nullptr) << status.GetMessage();
        EXPECT_EQ(readBack, settings);
    }
}

TEST(NondestructiveTagReader, PlainSaveWritesTheParameterTextWithItsPixels) {
    const std::string text = "{\"QelNonDestructiveData\":[{\"Engine\":{\"Brightness\":3}}]}";
    qeltest::TempDir dir;
    ImagePtr image(qeltest::makeGradientImage(40, 30, Qel::kSample8));
    const Qel::Dictionary options{{Qel::kImageSaveOptionParameterText, Qel::Value(text)},
                                  {Qel::kImageSaveOptionTIFFCompression, Qel::Value(true)}};
    for (const char* name : {"plain.tif", "plain.jpg"}) {
        Qel::ImageStatus status;
        Qel::Progress progress;
        ASSERT_EQ(image->Save(dir.file(name), -1, options, status, progress), 0)
            << status.GetMessage();
    }
    const std::string tiff = dir.file("plain.tif");
    EXPECT_EQ(kav::readKavParameters(tiff, 0), text);
    const std::string dump = qeltest::run("tiffdump " + qeltest::quote(tiff)).output;
    EXPECT_NE(dump.find("65006 (0xfdee) ASCII"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("Directory 1"), std::string::npos) << dump;
    // A JPEG has no parameter tag: the option leaves it as it would be without.
    EXPECT_EQ(
        qeltest::run("identify -format '%m %w %h' " + qeltest::quote(dir.file("plain.jpg"))).output,
        "JPEG 40 30");

    // Without the option a TIFF has no parameter tag.
    Qel::ImageStatus status;
    Qel::Progress progress;
    ASSERT_EQ(image->Save(dir.file("bare.tif"), -1, {}, status, progress), 0);
    EXPECT_EQ(kav::readKavParameters(dir.file("bare.tif"), 0), "");
}

}  // namespace
