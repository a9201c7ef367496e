#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "qelframework/Image.h"
#include "qelframework/Logging.h"
#include "qelframework/Radius.h"

namespace {

std::vector<std::string> g_lines;

void collect(const char* module, Qel::LogLevel level, const char* format, va_list args) {
    char text[256];
    std::vsnprintf(text, sizeof text, format, args);
    g_lines.push_back(std::string(module) + "/" + std::to_string(level) + ":" + text);
}

TEST(Logging, LinesReachTheCallbackFormattedAndNothingWithoutOne) {
    g_lines.clear();
    Qel::SetLoggingToUseCallback(collect);
    Qel::Log("QelFramework", Qel::kLogWarning, "value %d of %s", 3, "x");
    Qel::SetLoggingToUseCallback(nullptr);
    Qel::Log("QelFramework", Qel::kLogError, "dropped");
    EXPECT_EQ(g_lines, (std::vector<std::string>{"QelFramework/3:value 3 of x"}));
}

TEST(Radius, TextRoundTrips) {
    EXPECT_EQ(Qel::Radius::ToString(Qel::Radius::ImageDiagonalFraction), "ImageDiagonalFraction");
    EXPECT_EQ(Qel::Radius::ToString(Qel::Radius::Pixels), "Pixels");
    Qel::Radius::RadiusUnit unit = Qel::Radius::Pixels;
    EXPECT_TRUE(Qel::Radius::FromString("ImageDiagonalFraction", unit));
    EXPECT_EQ(unit, Qel::Radius::ImageDiagonalFraction);
    EXPECT_FALSE(Qel::Radius::FromString("pixels", unit));
}

TEST(GetFileFormatFromPath, FollowsTheExtensionInAnyCase) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"a.jpg", 0},  {"/x/b.JPEG", 0}, {"c.jpe", 0},  {"d.tif", 1},          {"e.TIFF", 1},
        {"f.png", 20}, {"g.gif", -1},    {"noext", -1}, {"/dir.jpg/file", -1}, {"h.", -1}};
    for (const auto& [path, format] : cases)
        EXPECT_EQ(Qel::GetFileFormatFromPath(path), format) << path;
}

}  // namespace
