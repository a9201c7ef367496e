// The host run end to end: kav_test_host plays Photoshop with its plug-in and starts the real
// program with "--host" and "--showUI 0", as a host starts its editor; the program fetches the
// image, hands the parameters back and renders into the raw pixel file, checked with ImageMagick
// against a paste run of the same image and parameters and with Python's JSON reader.

#include <gtest/gtest.h>

#include <QJsonObject>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "TestHome.h"
#include "TestHostRun.h"

namespace {

namespace fs = std::filesystem;
using kavtest::HostRun;
using kavtest::methodsOf;
using kavtest::runHost;
using kavtest::runTool;

const QString kTestHost = QStringLiteral(KAV_TEST_HOST);
const QString kProgram = QStringLiteral(FILTERAPP_PROGRAM);
const std::string kCoffee = KAV_SAMPLES_DIR "/coffee.jpg";

std::string bytesOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::string inQuotes(const fs::path& path) { return "'" + path.string() + "'"; }

// A tool's output; the test fails when the tool does.
std::string tool(const std::string& command) {
    int status = 0;
    std::string output = runTool(command, &status);
    EXPECT_EQ(status, 0) << command << "\n" << output;
    if (!output.empty() && output.back() == '\n') output.pop_back();
    return output;
}

// Whether the run made exactly the plug-in calls `ordered`, in that order, and beside them the
// start-up thread's two run-options requests for the "Session Started" usage event, which run
// alongside the event loop and so may come between any two of the others.
testing::AssertionResult madeCalls(const HostRun& run, const QStringList& ordered) {
    const QStringList made = methodsOf(run);
    QStringList besides;
    qsizetype next = 0;
    for (const QString& method : made) {
        if (next < ordered.size() && method == ordered[next]) {
            ++next;
        } else {
            besides << method;
        }
    }
    const QStringList startUp{"getRunOptions", "getRunOptions"};
    if (next == ordered.size() && besides == startUp) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "made " << made.join(' ').toStdString() << "; expected "
                                       << ordered.join(' ').toStdString() << " and, in any place, "
                                       << startUp.join(' ').toStdString();
}

// The data of the run's setFilterParameters call.
std::string parametersOf(const HostRun& run) {
    for (const QJsonObject& call : run.calls) {
        if (call["method"].toString() == "setFilterParameters")
            return call["request"].toObject()["data"].toString().toStdString();
    }
    return {};
}

class HostRunEndToEnd : public testing::Test {
protected:
    kavtest::TestHome home;
    fs::path exchange = home.path("exchange");
    fs::path raw = exchange / "image.raw";

    HostRunEndToEnd() { fs::create_directories(exchange); }

    HostRun run(QStringList options) {
        options << "--folder" << QString::fromStdString(exchange.string()) << "--showUI"
                << "0" << kProgram;
        return runHost(kTestHost, options);
    }

    // The raw pixel file ImageMagick writes for the sample at `depth`, as the plug-in hands it.
    std::string originalRaw(int depth) {
        const fs::path file = home.path("original.raw");
        tool("convert " + inQuotes(kCoffee) + " -depth " + std::to_string(depth) +
             " -endian LSB rgb:" + inQuotes(file));
        return bytesOf(file);
    }
};

// Without the interface the result is rendered and written into the raw pixel file: exactly the
// pixels a paste run of the same image with the parameters the plug-in received writes (the
// filter's default tree, whose grain changes the photograph). The parameters reach the plug-in
// as Qt's indented JSON, which Python reads and lays out again to the same text.
TEST_F(HostRunEndToEnd, RendersIntoTheRawFileAsAPasteRunDoes) {
    for (const int depth : {8, 16}) {
        SCOPED_TRACE(depth);
        const HostRun host =
            run({"--image", QString::fromStdString(kCoffee), "--depth", QString::number(depth)});
        ASSERT_EQ(host.status, 0) << host.childOutput;
        // The host run's start (the usage skip flag, the smart layer), its load task (image and
        // profile), the load's preparation (the image size for the zoom), the load's end (the
        // selective tool, the handed-in parameters), the host file's smart-layer flag, and the
        // apply.
        EXPECT_TRUE(
            madeCalls(host, {"getRunOptions", "getRunOptions", "getImageInfo",
                             "getColorProfileInfo", "getImageInfo", "getRunOptions", "getImageInfo",
                             "getRunOptions", "setFilterParameters", "getRunOptions"}));
        for (const QJsonObject& call : host.calls) EXPECT_EQ(call["status"].toString(), "OK");

        const std::string parameters = parametersOf(host);
        const fs::path parametersFile = home.path("parameters.json");
        std::ofstream(parametersFile, std::ios::binary) << parameters;
        EXPECT_EQ(
            tool("python3 " KAV_HOST_TEST_DIR "/qt_json_layout.py " + inQuotes(parametersFile)),
            "True");
        EXPECT_NE(parameters.find("\"QuillonActive\": true"), std::string::npos) << parameters;

        const fs::path input = home.path("input.tif");
        const fs::path pasted = home.path("pasted.tif");
        tool("convert " + inQuotes(kCoffee) + " -depth " + std::to_string(depth) + " " +
             inQuotes(input));
        const kavtest::ProgramResult paste = kavtest::runProgram(
            kProgram.toStdString(), {"--paste", "--input", input.string(), "--params",
                                     parametersFile.string(), "--output", pasted.string()});
        ASSERT_EQ(paste.status, 0) << paste.output;

        const fs::path rendered = home.path("rendered.tif");
        tool("convert -size 600x400 -depth " + std::to_string(depth) +
             " -endian LSB rgb:" + inQuotes(raw) + " " + inQuotes(rendered));
        EXPECT_EQ(tool("compare -quiet -metric AE " + inQuotes(rendered) + " " + inQuotes(pasted) +
                       " null: 2>&1"),
                  "0");
        EXPECT_EQ(fs::file_size(raw), 600U * 400U * 3U * static_cast<unsigned>(depth) / 8U);
        EXPECT_NE(bytesOf(raw), originalRaw(depth));
        fs::remove(pasted);
    }
}

// "--host 1": the plug-in's Unix socket in the home folder.
TEST_F(HostRunEndToEnd, OverTheUnixSocket) {
    const HostRun host = run({"--socket", "--image", QString::fromStdString(kCoffee)});
    EXPECT_EQ(host.status, 0) << host.childOutput;
    EXPECT_EQ(methodsOf(host).count("setFilterParameters"), 1);
    EXPECT_EQ(bytesOf(raw).size(), 600U * 400U * 3U);
}

// A run that cannot hand a result back ends with -1 (status 255) and leaves the host's raw
// pixel file as it was; so does one whose earlier parameters (a tree nested 50,000 deep, which
// the conversion of the tree would follow to the end of its stack) lie beyond the limits of every
// JSON the program reads.
TEST_F(HostRunEndToEnd, FailuresEndWithMinusOneAndKeepTheRawFile) {
    const fs::path deep = home.path("deep.json");
    std::ofstream(deep, std::ios::binary) << std::string(50000, '[') << std::string(50000, ']');
    const struct {
        const char* name;
        QStringList options;
        QStringList calls;
        const char* logged;
    } cases[] = {
        {"parameters refused",
         {"--fail", "setFilterParameters=UNAVAILABLE"},
         {"getRunOptions", "getRunOptions", "getImageInfo", "getColorProfileInfo", "getImageInfo",
          "getRunOptions", "getImageInfo", "getRunOptions", "setFilterParameters"},
         "setFilterParameters: UNAVAILABLE"},
        {"short raw file",
         {"--truncate", "3"},
         {"getRunOptions", "getRunOptions", "getImageInfo"},
         "holds 719997 bytes where 600 x 400 pixels at 8 bits"},
        {"image information refused",
         {"--fail", "getImageInfo=INTERNAL"},
         {"getRunOptions", "getRunOptions", "getImageInfo"},
         "getImageInfo: INTERNAL"},
        {"parameters nested too deep",
         {"--params", QString::fromStdString(deep.string())},
         {"getRunOptions", "getRunOptions", "getImageInfo"},
         "The parameters of the host plug-in cannot be used: nested deeper than 1024 levels"},
    };
    const std::string original = originalRaw(8);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HostRun host =
            run(QStringList{"--image", QString::fromStdString(kCoffee)} + c.options);
        EXPECT_EQ(host.status, 255) << host.childOutput;
        EXPECT_TRUE(madeCalls(host, c.calls));
        EXPECT_NE(host.childOutput.find(c.logged), std::string::npos) << host.childOutput;
        const std::string after = bytesOf(raw);
        if (c.options.first() == "--truncate") {
            EXPECT_EQ(after, original.substr(0, original.size() - 3));
        } else {
            EXPECT_EQ(after, original);
        }
    }
}

// A plug-in that takes the connection and never answers: the first call's deadline ends the
// run with -1, no call is made after the program gave that one up, and the raw pixel file stays
// as it was.
TEST_F(HostRunEndToEnd, APlugInThatNeverAnswersIsGivenUpAtTheFirstDeadline) {
    const std::string original = originalRaw(8);
    const HostRun host = run({"--silent", "--image", QString::fromStdString(kCoffee)});
    EXPECT_EQ(host.status, 255) << host.childOutput;
    ASSERT_FALSE(host.calls.empty()) << host.childOutput;
    for (const QJsonObject& call : host.calls) {
        EXPECT_TRUE(call["status"].isNull()) << call["method"].toString().toStdString();
        EXPECT_EQ(call["given_up_before"].toInt(-1), 0)
            << call["method"].toString().toStdString() << " came after a call was given up";
    }
    EXPECT_NE(host.childOutput.find("DEADLINE_EXCEEDED"), std::string::npos) << host.childOutput;
    EXPECT_NE(host.childOutput.find("is not called again"), std::string::npos) << host.childOutput;
    EXPECT_EQ(bytesOf(raw), original);
}

// A plug-in that ends after its first answers (its later calls fail as calls to an ended process
// do), while the program asks on the GUI thread for the image's size before the load and for the
// parameters left on the layer after it: the run ends with -1, sends no parameters and leaves the
// raw pixel file as it was.
TEST_F(HostRunEndToEnd, APlugInThatEndsAfterHandingTheImageOver) {
    const std::string original = originalRaw(8);
    const struct {
        const char* name;
        const char* failAfter;
        // The calls other than the run options' (which the start-up thread's statistics also
        // ask for, at any time), in order: no parameters are sent.
        QStringList calls;
    } cases[] = {
        {"before the load",
         "getImageInfo:1=UNAVAILABLE",
         {"getImageInfo", "getColorProfileInfo", "getImageInfo"}},
        {"after the load",
         "getImageInfo:2=UNAVAILABLE",
         {"getImageInfo", "getColorProfileInfo", "getImageInfo", "getImageInfo"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HostRun host =
            run({"--fail-after", c.failAfter, "--image", QString::fromStdString(kCoffee)});
        EXPECT_EQ(host.status, 255) << host.childOutput;
        QStringList made = methodsOf(host);
        made.removeAll("getRunOptions");
        EXPECT_EQ(made, c.calls) << host.childOutput;
        EXPECT_NE(host.childOutput.find("getImageInfo: UNAVAILABLE"), std::string::npos)
            << host.childOutput;
        EXPECT_EQ(bytesOf(raw), original);
    }
}

// No plug-in at the address: the first call fails at once and the run ends with -1.
TEST_F(HostRunEndToEnd, NoServer) {
    const kavtest::ProgramResult result =
        kavtest::runProgram(kProgram.toStdString(), {"--host", "9", "--showUI", "0"});
    EXPECT_EQ(result.status, 255) << result.output;
    EXPECT_NE(result.output.find("UNAVAILABLE"), std::string::npos) << result.output;
}

}  // namespace
