// kav_test_host end to end: it serves the plug-in's side, starts its child with the host option
// (the probe stands in for the editor and makes real client calls), prints the calls as JSON
// lines and ends with the child's status.

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <filesystem>
#include <fstream>

#include "TestHome.h"
#include "TestHostRun.h"

namespace {

namespace fs = std::filesystem;
using kavtest::HostRun;
using kavtest::methodsOf;
using kavtest::programEnvironment;
using kavtest::runHost;

bool holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// home is declared before folder because members are initialised in that order and folder's path
// comes from home. The constructor body then creates the directory, so a test can pass it straight
// to --folder.
class TestHostProgram : public testing::Test {
protected:
    kavtest::TestHome home;
    fs::path folder = home.path("exchange");
    const QString host = QStringLiteral(KAV_TEST_HOST);
    const QString probe = QStringLiteral(PLUGIN_CLIENT_PROBE);
    const QString coffee = QStringLiteral(KAV_SAMPLES_DIR "/coffee.jpg");

    TestHostProgram() { fs::create_directories(folder); }
};

TEST_F(TestHostProgram, ServesTheChildOnEitherEndpointAndEndsWithItsStatus) {
    const struct {
        const char* name;
        QStringList options;
        std::string target;  // as the child builds it; empty: a port on 127.0.0.1
    } endpoints[] = {
        {"TCP", {}, ""},
        {"socket",
         {QStringLiteral("--socket")},
         "unix://" + home.path("home").string() + "/KavCollection.sock"},
    };
    for (const auto& endpoint : endpoints) {
        SCOPED_TRACE(endpoint.name);
        // The host's own options come first, then the probe's path; what follows goes to the
        // child: the methods to call, in order, and exit=3 as its status. Both passes write into
        // the same folder, so the second replaces the first one's image.raw.
        const HostRun run =
            runHost(host, endpoint.options +
                              QStringList{"--image", coffee, "--depth", "16", "--folder",
                                          QString::fromStdString(folder.string()), "--stool",
                                          "--preset-name", "Warm", probe, "getImageInfo",
                                          "getColorProfileInfo", "getRunOptions",
                                          "setFilterParameters", "setReturnStatus", "exit=3"});
        EXPECT_EQ(run.status, 3) << run.childOutput;
        EXPECT_TRUE(holds(run.childOutput, "host 1|Photoshop\n")) << run.childOutput;
        EXPECT_TRUE(holds(run.childOutput, "interface shown\n")) << run.childOutput;
        // A TCP port is picked at run time, so only the prefix can be compared; the socket path is
        // known beforehand and is compared up to the line end.
        EXPECT_TRUE(
            holds(run.childOutput, "target " + (endpoint.target.empty() ? std::string("127.0.0.1:")
                                                                        : endpoint.target + "\n")))
            << run.childOutput;
        for (const char* call : {"getImageInfo", "getColorProfileInfo", "getRunOptions",
                                 "setFilterParameters", "setReturnStatus"})
            EXPECT_TRUE(holds(run.childOutput, std::string(call) + " ok\n")) << run.childOutput;
        EXPECT_EQ(methodsOf(run),
                  (QStringList{"getImageInfo", "getColorProfileInfo", "getRunOptions",
                               "setFilterParameters", "setReturnStatus"}));
        // Stops here on a different count, because the indexes 3 and 4 below would otherwise read
        // past the end of the vector.
        ASSERT_EQ(run.calls.size(), 5U);
        for (const QJsonObject& call : run.calls) EXPECT_EQ(call["status"].toString(), "OK");
        EXPECT_EQ(run.calls[3]["request"].toObject()["data"].toString(),
                  "{\n    \"probe\": true\n}\n");
        EXPECT_EQ(run.calls[4]["request"].toObject()["brush_mode"].toBool(), true);
        // At depth 16 a pixel takes three samples of two bytes, so the size is 600 x 400 x 6 =
        // 1440000 bytes. The file outlives the host here, as the folder was given by the test.
        EXPECT_EQ(fs::file_size(folder / "image.raw"), 600U * 400U * 6U);
    }
}

TEST_F(TestHostProgram, TheCopyNamedPhotoPlaysAffinityPhotoAndShowUiReachesTheChild) {
    const HostRun run =
        runHost(QStringLiteral(KAV_AFFINITY_HOST), {"--showUI", "0", probe, "getRunOptions"});
    EXPECT_EQ(run.status, 0) << run.childOutput;
    EXPECT_TRUE(holds(run.childOutput, "host 1|AffinityPhoto\n")) << run.childOutput;
    EXPECT_TRUE(holds(run.childOutput, "interface hidden\n")) << run.childOutput;
    EXPECT_EQ(methodsOf(run), QStringList{"getRunOptions"});
}

TEST_F(TestHostProgram, FailingMethodsAndAShortRawFile) {
    // --truncate 6 takes six bytes off the raw file: 600 x 400 x 3 = 720000 at 8 bits, less 6, is
    // the 719994 the probe reports. No --depth is given, so the run also relies on 8 bits being
    // the default.
    const HostRun run =
        runHost(host, {"--image", coffee, "--truncate", "6", "--fail", "getRunOptions=INTERNAL",
                       probe, "getImageInfo", "getRunOptions", "exit=-1"});
    // -1 reaches the parent as 255.
    EXPECT_EQ(run.status, 255) << run.childOutput;
    ASSERT_EQ(methodsOf(run), (QStringList{"getImageInfo", "getRunOptions"}));
    // The host answered this call normally, so it is recorded as OK; the FAILED_PRECONDITION below
    // arises on the child's side, where the file's size is compared with the image information.
    EXPECT_EQ(run.calls[0]["status"].toString(), "OK");
    EXPECT_EQ(run.calls[1]["status"].toString(), "INTERNAL");
    EXPECT_TRUE(holds(run.childOutput,
                      "getImageInfo failed: getImageInfo: FAILED_PRECONDITION: the raw pixel "
                      "file "))
        << run.childOutput;
    EXPECT_TRUE(holds(run.childOutput, "holds 719994 bytes where 600 x 400 pixels at 8 bits"))
        << run.childOutput;
    EXPECT_TRUE(holds(run.childOutput,
                      "getRunOptions failed: getRunOptions: INTERNAL: the test host fails "
                      "getRunOptions\n"))
        << run.childOutput;
}

TEST_F(TestHostProgram, ItsOwnTemporaryFolderIsRemoved) {
    // No --folder is passed, so the host has to make its own; TMPDIR steers it into a directory
    // that starts empty, where anything left behind shows after the run.
    const fs::path temporary = home.path("tmp");
    fs::create_directories(temporary);
    QProcessEnvironment environment = programEnvironment();
    environment.insert("TMPDIR", QString::fromStdString(temporary.string()));
    const HostRun run = runHost(host, {"--image", coffee, probe, "getImageInfo"}, environment);
    EXPECT_EQ(run.status, 0) << run.childOutput;
    // The probe must have got the image first; otherwise an empty directory could also mean that
    // nothing was ever written.
    EXPECT_TRUE(holds(run.childOutput, "getImageInfo ok\n")) << run.childOutput;
    EXPECT_TRUE(fs::is_empty(temporary));
}

TEST_F(TestHostProgram, StartsTheProgramAsItsEditor) {
    fs::create_directories(home.settingsFile().parent_path());
    // The stream is a temporary, closed at the end of this statement, so the settings are on disk
    // before the host starts. The directory is created first because a stream creates none.
    std::ofstream(home.settingsFile()) << "[General]\napp_loglevel=debug\n";
    // Nothing is handed over, so the run cannot load an image and ends with -1.
    const HostRun run = runHost(host, {"--showUI", "0", QStringLiteral(FILTERAPP_PROGRAM)});
    EXPECT_EQ(run.status, 255) << run.childOutput;
    EXPECT_TRUE(holds(run.childOutput, "Connecting to the host plug-in at 127.0.0.1:"))
        << run.childOutput;
}

TEST_F(TestHostProgram, CommandLineErrors) {
    const struct {
        QStringList arguments;
        // A part of the message is enough, as it is searched for in the whole of standard error.
        std::string message;
    } cases[] = {
        {{}, "no program to start"},
        {{"--bogus", probe}, "Unknown option 'bogus'"},
        {{"--fail", "getRunOptions=SLOW", probe}, "no status code is named SLOW"},
        {{"--no-answer", "getEverything", probe}, "the plug-in has no method getEverything"},
        {{"--fail-after", "getImageInfo=UNAVAILABLE", probe},
         "--fail-after takes METHOD:ANSWERS=CODE"},
        {{"--fail-after", "getEverything:1=UNAVAILABLE", probe},
         "the plug-in has no method getEverything"},
        {{"--stool-mode", "fast", probe}, "not a selective tool mode: fast"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const HostRun run = runHost(host, c.arguments);
        // 2 marks a bad command line; a run that hung or crashed would leave the -1 that HostRun
        // starts with.
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(holds(run.childOutput, c.message)) << run.childOutput;
        EXPECT_TRUE(run.calls.empty());
    }
}

}  // namespace
