// The library's reader of the parameter tag and the framework's non-destructive
// TIFF writer register the same private tag in one process: the reader must find
// the framework's settings text in directory 1, and nothing in directory 0.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "imgio/kav_param_extractor.h"
#include "qelframework/Image.h"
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

}  // namespace
