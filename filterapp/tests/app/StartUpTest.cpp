// Start-up that cannot select the filter: the program ends with status 3 and says why, on
// standard error and in its log.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QSequentialIterable>
#include <QVariant>
#include <cstdint>
#include <fstream>
#include <vector>

#include "TestHome.h"
#include "app/Program.h"

namespace {

using ui::common::ApplicationConfiguration;

// Joins the bytes of the folder's entries in directory order, which is unspecified, so a caller
// can search for text inside one file but not rely on the order between files. A missing folder
// makes the iterator throw, which fails the calling test.
std::string readFolder(const std::filesystem::path& folder) {
    std::string text;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path());
        // The empty braces stand for the end-of-stream iterator; a file that did not open adds
        // nothing.
        text.append(std::istreambuf_iterator<char>(file), {});
    }
    return text;
}

TEST(StartUp, AConfigurationThatCannotSelectTheFilterEndsWithThree) {
    kavtest::TestHome home;
    std::ofstream(home.path("palvex-only.json"))
        << R"({"applications": [{"productId": "Palvex3", "title": "Palvex 3"}]})";
    // The first file is never written, so reading it fails. The second is valid JSON but lists
    // only Palvex3 while the program runs as Quillon, so the lookup fails instead. Both cases
    // share one home and its log folder, and the differing messages keep the first case's log from
    // satisfying the second.
    const struct {
        std::string configuration;
        const char* message;
    } cases[] = {
        {home.path("missing.json").string(), "Failed to read applications config"},
        {home.path("palvex-only.json").string(),
         "Current application is not available in included configuration file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.configuration);
        ApplicationConfiguration::get().reset(QString::fromStdString(c.configuration));
        char program[] = "filterapp";
        char* argv[] = {program, nullptr};
        int argc = 1;
        // The capture encloses just the run and ends before the checks, so their own output stays
        // visible.
        testing::internal::CaptureStderr();
        const int status = ui::runProgram(
            argc, argv, {ApplicationConfiguration::Quillon, "Quillon Pro 3", "branch", "commit"});
        const std::string error = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 3);
        EXPECT_THAT(error, testing::HasSubstr(std::string("Start-up failed: ") + c.message));
        EXPECT_THAT(
            readFolder(home.logFolder()),
            testing::HasSubstr(std::string("[app] [critical] Start-up failed: ") + c.message));
    }
}

// What start-up registers before the application object exists: the control points'
// identifiers, alone and in lists that QML can walk through, under the names signals spell.
TEST(StartUp, ControlPointIdentifiersAreRegisteredBeforeTheApplication) {
    kavtest::TestHome home;
    // This file is never written: the run is wanted only for the registrations it leaves behind,
    // and its status is ignored.
    ApplicationConfiguration::get().reset(QString::fromStdString(home.path("none.json").string()));
    char program[] = "filterapp";
    char* argv[] = {program, nullptr};
    int argc = 1;
    testing::internal::CaptureStderr();
    ui::runProgram(argc, argv,
                   {ApplicationConfiguration::Quillon, "Quillon Pro 3", "branch", "commit"});
    testing::internal::GetCapturedStderr();

    // Looked up by name at run time, as queued signals do; a name nobody registered gives
    // UnknownType.
    const int single = QMetaType::type("ui::controlPoint::ControlPointID");
    const int list = QMetaType::type("std::vector<ui::controlPoint::ControlPointID>");
    ASSERT_NE(single, QMetaType::UnknownType);
    ASSERT_NE(list, QMetaType::UnknownType);
    // The identifier's name is an alias of the 32-bit integer's type id, so a plain vector of
    // integers carries the list's id below.
    EXPECT_EQ(single, qMetaTypeId<std::int32_t>());
    const QVariant identifiers = QVariant::fromValue(std::vector<std::int32_t>{4, 7, 9});
    EXPECT_EQ(identifiers.userType(), list);
    ASSERT_TRUE(identifiers.canConvert<QVariantList>());
    QList<int> walked;
    for (const QVariant& identifier : identifiers.value<QSequentialIterable>())
        walked.append(identifier.toInt());
    EXPECT_EQ(walked, (QList<int>{4, 7, 9}));
}

}  // namespace
