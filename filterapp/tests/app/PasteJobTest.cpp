// The paste job of each program on the sample photograph with the filter's typical edit: the
// TIFF it writes holds the correction engine's own render of the same tree, within one level
// (ImageMagick's peak absolute error).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "ProgramTestSupport.h"
#include "logic/KavPlugin.h"
#include "logic/ValueJson.h"
#include "qelcorrectionengine/Agent.h"
#include "qelcorrectionengine/Target.h"
#include "qelframework/Image.h"
#include "qelframework/ImageOptions.h"

namespace {

using apptest::endedProcess;
using apptest::namesIn;
using apptest::samplePath;
using apptest::temporariesIn;

struct ReleaseImage {
    void operator()(Qel::Image* image) const {
        if (image) image->Release();
    }
};

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The engine's full-size render of `tree` on `input`, written as a binary PPM.
void writeEngineRender(const std::string& input, const Qel::Dictionary& tree,
                       const std::string& path) {
    ASSERT_TRUE(Qel::Engine::Initialize(kav::plugin::logic::createDefaultEngineConfiguration()));
    {
        Qel::ImageStatus status;
        Qel::Progress progress;
        const std::unique_ptr<Qel::Image, ReleaseImage> image(Qel::LoadFullImage(
            input, Qel::kFileFormatFromPath, {{Qel::kImageLoadOptionEXIFData, Qel::Value(true)}},
            status, progress));
        ASSERT_NE(image, nullptr);
        Qel::Agent agent(image.get());
        Qel::Target* target =
            agent.AddTarget(Qel::kCorrectionModeFullSize, tree, Qel::Filter::IdentityFilter());
        ASSERT_NE(target, nullptr);
        Qel::Size size;
        ASSERT_TRUE(target->ComputeScaledOutputSize(0, size));
        Qel::PixelData pixels(Qel::kSample8, Qel::kLayoutRGBInterleaved, size.width, size.height,
                              "reference");
        ASSERT_TRUE(target->ComputeScaledOutputImage(0, pixels, nullptr));
        std::ofstream out(path, std::ios::binary);
        out << "P6\n" << size.width << " " << size.height << "\n255\n";
        for (int y = 0; y < size.height; ++y)
            out.write(static_cast<const char*>(pixels.Buffer(0)) +
                          pixels.RowBytes(0) * static_cast<std::size_t>(y),
                      static_cast<std::streamsize>(size.width) * 3);
    }
    Qel::Engine::Finalize();
}

// ImageMagick's normalised peak absolute error between two images, or -1 when it gives none.
double peakError(const std::string& a, const std::string& b) {
    const std::string text = kavtest::runTool("compare -metric PAE '" + a + "' '" + b + "' null:");
    std::smatch match;
    if (!std::regex_search(text, match, std::regex(R"(\(([0-9.e+-]+)\))"))) return -1;
    return std::stod(match[1]);
}

TEST(PasteJob, EachProgramWritesTheEnginesRenderOfItsEdit) {
    apptest::ProgramHome home;
    for (const apptest::Program* program :
         {&apptest::quillonProgram(), &apptest::palvexProgram()}) {
        SCOPED_TRACE(program->name);
        const std::string output = home.path(std::string(program->name) + ".tif").string();
        const kavtest::ProgramResult result =
            home.paste(*program, samplePath("coffee.jpg"), samplePath(program->editSample), output);
        ASSERT_EQ(result.status, 0) << result.output;
        EXPECT_NE(result.output.find("pasted to " + output), std::string::npos) << result.output;
        // ImageMagick's libtiff warns of the private tag that carries the edit record.
        EXPECT_EQ(kavtest::runTool("identify -quiet -format '%m %w %h' '" + output + "'"),
                  "TIFF 600 400");

        const std::string reference = home.path(std::string(program->name) + ".ppm").string();
        writeEngineRender(
            samplePath("coffee.jpg"),
            kav::ValueFromJson(readFile(samplePath(program->editSample))).AsDictionary(),
            reference);
        const double error = peakError(reference, output);
        std::cout << program->name << ": compare -metric PAE against the engine's render: " << error
                  << std::endl;
        EXPECT_GE(error, 0.0);
        EXPECT_LE(error, 1.0 / 255.0 + 1e-9);
    }
}

}  // namespace

// The parameters file holds a tree as the window stores it: a parameter that the engine reads
// elsewhere (the black point, kept among the global adjustments) is moved to its engine place
// by the filter controller, so that the result shows it.
TEST(PasteJob, ParametersStoredOutsideTheirEnginePlaceAreRendered) {
    apptest::ProgramHome home;
    const apptest::Program& program = apptest::quillonProgram();
    Qel::Dictionary stored =
        kav::ValueFromJson(readFile(samplePath(program.editSample))).AsDictionary();
    Qel::Dictionary quillonParams = stored.GetValueForKey("QuillonParams").AsDictionary();
    Qel::Dictionary global = quillonParams.GetValueForKey("GlobalAdjustments").AsDictionary();
    global.SetValueForKey("LightingV3BlackPoint", Qel::Value(60));
    quillonParams.SetValueForKey("GlobalAdjustments", Qel::Value(global));
    stored.SetValueForKey("QuillonParams", Qel::Value(quillonParams));
    const std::string params = home.path("black-point.json").string();
    std::ofstream(params) << kav::ValueToJson(Qel::Value(stored));

    const std::string output = home.path("black-point.tif").string();
    const kavtest::ProgramResult result =
        home.paste(program, samplePath("coffee.jpg"), params, output);
    ASSERT_EQ(result.status, 0) << result.output;

    // The engine's tree: the black point at the top level, where the engine reads it.
    Qel::Dictionary engineTree =
        kav::ValueFromJson(readFile(samplePath(program.editSample))).AsDictionary();
    engineTree.SetValueForKey("LightingV3BlackPoint", Qel::Value(60));
    const std::string withBlackPoint = home.path("with-black-point.ppm").string();
    writeEngineRender(samplePath("coffee.jpg"), engineTree, withBlackPoint);
    const std::string withoutBlackPoint = home.path("without-black-point.ppm").string();
    writeEngineRender(samplePath("coffee.jpg"),
                      kav::ValueFromJson(readFile(samplePath(program.editSample))).AsDictionary(),
                      withoutBlackPoint);

    const double error = peakError(withBlackPoint, output);
    const double change = peakError(withoutBlackPoint, withBlackPoint);
    std::cout << "black point: PAE against the engine's render " << error
              << ", the black point's own change " << change << std::endl;
    EXPECT_GE(error, 0.0);
    EXPECT_LE(error, 1.0 / 255.0 + 1e-9);
    // The black point changes the picture: the comparison above tells it apart.
    EXPECT_GT(change, 4.0 / 255.0);
}

// A photograph whose render needs more memory than the run may have: the run is not killed, it
// ends with 253 (-3, nothing written), names how much memory the render needed, and leaves no
// file, finished or not, behind. (Its pixels are decoded band by band, never held whole.)
TEST(PasteJob, APhotographTooLargeForTheMemoryEndsTheRunWith253) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers reserve more address space than the limit allows";
#endif
    apptest::ProgramHome home;
    const std::string input = home.path("huge.jpg").string();
    // 12000 x 12000 black pixels: 432,000,000 bytes once decoded, whose bands need more than the
    // 230 MB of address space the run has, of which the libraries take most.
    int status = -1;
    kavtest::runTool(
        "{ printf 'P6\\n12000 12000\\n255\\n'; head -c 432000000 /dev/zero; } | "
        "cjpeg -quality 50 > '" +
            input + "'",
        &status);
    ASSERT_EQ(status, 0);
    const apptest::Program& program = apptest::quillonProgram();
    const std::string output = home.path("huge-edited.jpg").string();
    const kavtest::ProgramResult result =
        home.paste(program, input, samplePath(program.editSample), output, std::size_t{230} << 20);
    EXPECT_EQ(result.status, 253) << result.output;
    EXPECT_NE(result.output.find("Not enough memory to render the 12000 x 12000 pixels: their "
                                 "bands need about"),
              std::string::npos)
        << result.output;
    for (const auto& entry : std::filesystem::directory_iterator(home.root()))
        EXPECT_EQ(entry.path().filename().string().find("huge-edited"), std::string::npos)
            << entry.path();
}

// Under the address space of a small container the run is never aborted and never waits for
// ever: it pastes, or it ends with 253 or 254 saying that memory ran short (3 when it could not
// even start), the output left as it was. A small photograph fits such a limit; the decoding of a
// progressive 100-megapixel one needs more than the limit allows, and 160 MB are too few to
// start.
TEST(PasteJob, ASmallAddressSpaceEndsTheRunCleanly) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers reserve more address space than the limit allows";
#endif
    apptest::ProgramHome home;
    const std::string progressive = home.path("progressive.jpg").string();
    int status = -1;
    kavtest::runTool(
        "{ printf 'P6\\n12000 8000\\n255\\n'; head -c 288000000 /dev/zero; } | "
        "cjpeg -progressive -quality 50 > '" +
            progressive + "'",
        &status);
    ASSERT_EQ(status, 0);
    const std::string old = "the output before the run";
    // What each run may end with: at 200 MB the small photograph is at the edge of fitting.
    struct Case {
        std::string input;
        std::size_t megabytes;
        std::set<int> statuses;
    };
    for (const Case& run :
         {Case{samplePath("coffee.jpg"), 200, {0, 253, 254}},
          Case{samplePath("coffee.jpg"), 250, {0}}, Case{progressive, 250, {253, 254}},
          Case{samplePath("coffee.jpg"), 160, {3}}}) {
        for (const apptest::Program* program :
             {&apptest::quillonProgram(), &apptest::palvexProgram()}) {
            SCOPED_TRACE(std::string(program->name) + " on " + run.input + " in " +
                         std::to_string(run.megabytes) + " MB");
            const std::string output = home.path("small-limit.jpg").string();
            std::ofstream(output, std::ios::binary) << old;
            const kavtest::ProgramResult result = home.paste(
                *program, run.input, samplePath(program->editSample), output, run.megabytes << 20);
            EXPECT_EQ(run.statuses.count(result.status), 1U)
                << "status " << result.status << ": " << result.output;
            if (result.status == 0) {
                EXPECT_EQ(kavtest::runTool("identify -format '%m' '" + output + "'"), "JPEG");
                continue;
            }
            const std::regex reason(result.status == 3 ? "Start-up failed"
                                                       : "[Nn]ot enough memory");
            EXPECT_TRUE(std::regex_search(result.output, reason)) << result.output;
            EXPECT_EQ(readFile(output), old);
        }
    }
}

namespace {

// The locale of the programs a test starts, as LANG and LC_ALL give it; restored when it goes.
class ProgramLocale {
public:
    ProgramLocale(const char* lang, const char* all) {
        for (const auto& [name, value] : {std::pair{"LANG", lang}, std::pair{"LC_ALL", all}}) {
            const char* old = std::getenv(name);
            previous.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            if (value)
                ::setenv(name, value, 1);
            else
                ::unsetenv(name);
        }
    }
    ~ProgramLocale() {
        for (const auto& [name, value] : previous) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }
    ProgramLocale(const ProgramLocale&) = delete;
    ProgramLocale& operator=(const ProgramLocale&) = delete;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> previous;
};

// Names are bytes: one that is not UTF-8 (0xE9, "é" in Latin-1; 0xFF 0xFE) names its own file, not
// the one Qt's decoding makes of it (U+FFFD), in a UTF-8 locale and in the C locale alike, for the
// input, the parameters and the output; names of up to 255 bytes, the longest a name may be, are
// written too. The file that U+FFFD would name is another photograph, left as it was.
TEST(PasteJob, NamesAreTheBytesGivenWhateverTheirEncodingAndLength) {
    const apptest::Program& program = apptest::quillonProgram();
    struct Case {
        const char* what;
        std::string input;  // a copy of the sample, or the sample itself when empty
        std::string output;
        std::string format;       // as ImageMagick names it
        std::string params = {};  // a copy of the edit, or the edit itself when empty
    };
    const std::string replaced = "\xEF\xBF\xBD";  // U+FFFD in UTF-8
    const std::vector<Case> cases = {
        {"output not UTF-8", "", "photo-\xE9.jpg", "JPEG"},
        {"input not UTF-8", "coffee-\xE9.jpg", "from-latin1.jpg", "JPEG"},
        {"parameters not UTF-8", "", "from-odd-params.jpg", "JPEG", "p\xFF\xFE.json"},
        {"250-byte TIFF name", "", std::string(246, 'r') + ".tif", "TIFF"},
        {"255-byte JPEG name", "", std::string(251, 'r') + ".jpg", "JPEG"},
    };
    for (const auto& [lang, all] : {std::pair<const char*, const char*>{"C.UTF-8", nullptr},
                                    std::pair<const char*, const char*>{nullptr, "C"}}) {
        const ProgramLocale locale(lang, all);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (all ? " under LC_ALL=C" : " under LANG=C.UTF-8"));
            apptest::ProgramHome home;
            std::string input = samplePath("coffee.jpg");
            if (!c.input.empty()) {
                input = home.path(c.input).string();
                std::filesystem::copy_file(samplePath("coffee.jpg"), input);
            }
            // What U+FFFD in place of the odd byte would name: another photograph.
            const std::string decoy = home.path("photo-" + replaced + ".jpg").string();
            std::ofstream(decoy) << "another photograph";
            std::string params = samplePath(program.editSample);
            if (!c.params.empty()) {
                params = home.path(c.params).string();
                std::filesystem::copy_file(samplePath(program.editSample), params);
            }
            const std::string output = home.path(c.output).string();

            const kavtest::ProgramResult result = home.paste(program, input, params, output);
            ASSERT_EQ(result.status, 0) << result.output;
            EXPECT_NE(result.output.find("pasted to " + output), std::string::npos)
                << result.output;
            EXPECT_EQ(kavtest::runTool("identify -quiet -format '%m %w %h' '" + output + "'"),
                      c.format + " 600 400");
            EXPECT_EQ(readFile(decoy), "another photograph");
            EXPECT_EQ(namesIn(home.root()).count(c.output), 1U);
            EXPECT_EQ(temporariesIn(home.root()), std::set<std::string>{});
        }
    }
}

// Quotes `text` for the shell.
std::string shellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The paste run started the way services, "env -i", containers and sessions without a display
// start it: HOME unset or empty (the password database then names the home folder: a copy of
// the database, bind-mounted in a mount namespace of the run's own, names one of the test's),
// no variable at all, no display and no platform named, a display that cannot be reached, a
// TMPDIR that names no folder while no run-time folder is named (Qt makes one there). Each
// run pastes, writes its log below the home folder it was given or found, and writes nothing
// into its working folder or below "/".
TEST(PasteJob, AStrippedEnvironmentWritesOnlyBelowTheHomeFolder) {
    const apptest::Program& program = apptest::quillonProgram();
    struct Case {
        const char* what;
        std::string environment;  // the arguments of env(1) before the program
        bool homeFromPasswords;   // HOME and XDG_* unset or empty: the password database's home
    };
    const std::string noXdg =
        " -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CONFIG_DIRS -u XDG_DATA_DIRS"
        " -u XDG_RUNTIME_DIR -u XDG_CACHE_HOME";
    const Case cases[] = {
        {"HOME unset", "-u HOME" + noXdg, true},
        {"HOME empty", noXdg + " HOME=", true},
        {"only PATH and the sanitizers' options", "-i PATH=/usr/bin:/bin", true},
        {"neither DISPLAY nor QT_QPA_PLATFORM", "-u DISPLAY -u QT_QPA_PLATFORM", false},
        {"a DISPLAY that cannot be reached", "-u QT_QPA_PLATFORM DISPLAY=:65000", false},
        {"TMPDIR naming no folder, no run-time folder",
         "-u XDG_RUNTIME_DIR TMPDIR=/nonexistent-kav-temporary", false},
    };
    const bool namespaces = kavtest::runTool("unshare -rm true && echo yes") == "yes\n";
    const std::set<std::string> rootBefore = namesIn("/");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.homeFromPasswords && !namespaces) {
            std::cout << c.what << ": left out, no mount namespace can be made here" << std::endl;
            continue;
        }
        apptest::ProgramHome home;
        std::string environment = c.environment;
        if (environment.rfind("-i ", 0) == 0) {
            // The sanitizers' options, as the program's home sets them, stay.
            for (const char* name :
                 {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS"}) {
                if (const char* value = std::getenv(name))
                    environment += " " + shellQuoted(std::string(name) + "=" + value);
            }
        }
        const std::filesystem::path work = home.path("work");
        const std::filesystem::path found = home.path("found");
        std::filesystem::create_directories(work);
        std::filesystem::create_directories(found);
        const std::string output = home.path("out.jpg").string();
        std::string command = "cd " + shellQuoted(work.string()) + " && ";
        if (c.homeFromPasswords) {
            const std::string passwords = home.path("passwd").string();
            // The run is user 0 of a user namespace of its own.
            std::ofstream(passwords) << "root:x:0:0:root:" << found.string() << ":/bin/sh\n";
            command +=
                "unshare -rm sh -c 'mount --bind \"$1\" /etc/passwd && shift && exec \"$@\"' sh " +
                shellQuoted(passwords) + " ";
        }
        command += "env " + environment + " " + shellQuoted(program.path) +
                   " --showUI 0 --paste --input " + shellQuoted(samplePath("coffee.jpg")) +
                   " --params " + shellQuoted(samplePath(program.editSample)) + " --output " +
                   shellQuoted(output);
        int status = -1;
        const std::string text = kavtest::runTool(command, &status);
        EXPECT_EQ(status, 0) << command << "\n" << text;
        EXPECT_NE(text.find("pasted to " + output), std::string::npos) << text;
        EXPECT_EQ(kavtest::runTool("identify -quiet -format '%m %w %h' " + shellQuoted(output)),
                  "JPEG 600 400");
        EXPECT_EQ(namesIn(work), std::set<std::string>{});
        const std::filesystem::path logs =
            c.homeFromPasswords ? found / ".local/share/Qel/Kav Collection/logs" : home.logFolder();
        EXPECT_TRUE(std::filesystem::is_directory(logs) && !std::filesystem::is_empty(logs))
            << logs;
        std::set<std::string> rootNew;
        for (const std::string& name : namesIn("/"))
            if (rootBefore.count(name) == 0) rootNew.insert(name);
        EXPECT_EQ(rootNew, std::set<std::string>{});
    }
}

// The temporary files a run killed outright left beside its result are removed by the next run
// that saves into that folder; those of a process that still runs stay.
TEST(PasteJob, TheNextRunRemovesTheTemporaryFilesOfEndedRuns) {
    apptest::ProgramHome home;
    const std::string ended = ".kav-" + std::to_string(endedProcess()) + "-0.tmp.jpg";
    const std::string running = ".kav-" + std::to_string(::getppid()) + "-0.tmp.jpg";
    std::ofstream(home.path(ended)) << "72 MB of a result never finished";
    std::ofstream(home.path(running)) << "a result being written";

    const apptest::Program& program = apptest::quillonProgram();
    const kavtest::ProgramResult result =
        home.paste(program, samplePath("coffee.jpg"), samplePath(program.editSample),
                   home.path("result.jpg").string());
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(temporariesIn(home.root()), std::set<std::string>{running});
}

// A 10000 x 10000 JPEG at `path` (a TIFF result of 300 MB, written for long enough to be
// caught), of flat grey `level`.
void writeLargeJpeg(const std::string& path, int level) {
    int status = -1;
    kavtest::runTool(
        "{ printf 'P6\\n10000 10000\\n255\\n'; head -c 300000000 /dev/zero | tr '\\0' '\\" +
            std::to_string(level / 64) + std::to_string(level / 8 % 8) + std::to_string(level % 8) +
            "'; } | cjpeg -quality 50 > '" + path + "'",
        &status);
    ASSERT_EQ(status, 0);
}

// Quillon's paste run of its typical edit started in a process of its own, its output and log
// lines going to `log`; the run's process.
pid_t startPaste(const std::string& input, const std::string& output, const std::string& log) {
    const apptest::Program& program = apptest::quillonProgram();
    const std::string params = samplePath(program.editSample);
    std::vector<const char*> argv = {program.path, "--showUI",     "0",        "--paste",
                                     "--input",    input.c_str(),  "--params", params.c_str(),
                                     "--output",   output.c_str(), nullptr};
    const pid_t run = ::fork();
    if (run == 0) {
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
        ::execv(program.path, const_cast<char* const*>(argv.data()));
        ::_exit(127);
    }
    return run;
}

// Whether a save's temporary file appeared in `folder` within five minutes.
bool writingStarts(const std::filesystem::path& folder) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (std::chrono::steady_clock::now() < deadline) {
        if (!temporariesIn(folder).empty()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// SIGTERM while a large result is written: the run ends as the signal ends a process (a shell
// reports 143), the result it was to replace keeps its old content and no temporary file stays.
TEST(PasteJob, ATerminatingSignalDuringTheWriteLeavesNoTemporaryFile) {
    apptest::ProgramHome home;
    const std::string input = home.path("large.jpg").string();
    writeLargeJpeg(input, 0);
    const std::string output = home.path("large-edited.tif").string();
    std::ofstream(output) << "the previous result";

    const std::string log = home.path("run.log").string();
    const pid_t run = startPaste(input, output, log);
    ASSERT_GT(run, 0);
    const bool writing = writingStarts(home.root());
    ::kill(run, SIGTERM);
    int waitStatus = 0;
    ASSERT_EQ(::waitpid(run, &waitStatus, 0), run);
    ASSERT_TRUE(writing) << "no temporary file appeared: " << readFile(log);
    EXPECT_TRUE(WIFSIGNALED(waitStatus) && WTERMSIG(waitStatus) == SIGTERM) << waitStatus << "\n"
                                                                            << readFile(log);
    EXPECT_EQ(readFile(output), "the previous result");
    EXPECT_EQ(temporariesIn(home.root()), std::set<std::string>{});
}

// The photograph written over in place (the same file, another picture of the same size) while
// its result is rendered: the pass that renders it finds the file changed, and the run ends with
// 254 and the reason rather than writing a mix of the two pictures. The result it was to replace
// keeps its old content.
TEST(PasteJob, APhotographRewrittenInPlaceWhileItIsPastedEndsTheRunWith254) {
    apptest::ProgramHome home;
    const std::string input = home.path("large.jpg").string();
    writeLargeJpeg(input, 0);
    const std::string other = home.path("other.jpg").string();
    writeLargeJpeg(other, 200);
    const std::string output = home.path("large-edited.tif").string();
    std::ofstream(output) << "the previous result";

    const std::string log = home.path("run.log").string();
    const pid_t run = startPaste(input, output, log);
    ASSERT_GT(run, 0);
    const bool writing = writingStarts(home.root());
    std::filesystem::copy_file(other, input, std::filesystem::copy_options::overwrite_existing);
    int waitStatus = 0;
    ASSERT_EQ(::waitpid(run, &waitStatus, 0), run);
    ASSERT_TRUE(writing) << "no temporary file appeared: " << readFile(log);
    const std::string lines = readFile(log);
    ASSERT_TRUE(WIFEXITED(waitStatus)) << waitStatus << "\n" << lines;
    EXPECT_EQ(WEXITSTATUS(waitStatus), 254) << lines;
    EXPECT_NE(lines.find(input + " changed while it was read"), std::string::npos) << lines;
    EXPECT_NE(lines.find("Input image not loaded!"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("pasted to"), std::string::npos) << lines;
    EXPECT_EQ(readFile(output), "the previous result");
    EXPECT_EQ(temporariesIn(home.root()), std::set<std::string>{});
}

// A JPEG with `profile` as its embedded ICC profile (one APP2 segment) and coffee.jpg's pixels.
void writeWithProfile(const std::string& path, const std::string& profile) {
    const std::string jpeg = readFile(samplePath("coffee.jpg"));
    const std::string payload = std::string("ICC_PROFILE\0\x01\x01", 14) + profile;
    const std::size_t length = payload.size() + 2;
    const std::string segment = std::string("\xFF\xE2") + static_cast<char>(length >> 8) +
                                static_cast<char>(length & 0xFF) + payload;
    std::ofstream(path, std::ios::binary) << jpeg.substr(0, 2) << segment << jpeg.substr(2);
}

// An embedded profile that cannot be read (a header claiming billions of tags, random bytes) is
// left out of the result, and the run says so once, with the reason.
TEST(PasteJob, AProfileThatCannotBeReadIsLeftOutWithOneWarning) {
    std::string absurd(132, '\0');
    absurd[2] = 0x00;
    absurd[3] = static_cast<char>(132);  // the profile's size
    absurd.replace(12, 4, "mntr");
    absurd.replace(16, 4, "RGB ");
    absurd.replace(20, 4, "XYZ ");
    absurd.replace(36, 4, "acsp");
    absurd.replace(128, 4, "\xFF\xFF\xFF\xF0");  // the tag count
    std::string random(600, '\0');
    std::mt19937 generator(7);
    for (char& byte : random) byte = static_cast<char>(generator());

    const apptest::Program& program = apptest::quillonProgram();
    for (const auto& [what, profile] :
         {std::pair{"absurd tag count", absurd}, std::pair{"random bytes", random}}) {
        SCOPED_TRACE(what);
        apptest::ProgramHome home;
        const std::string input = home.path("profiled.jpg").string();
        writeWithProfile(input, profile);
        const std::string output = home.path("result.jpg").string();
        const kavtest::ProgramResult result =
            home.paste(program, input, samplePath(program.editSample), output);
        ASSERT_EQ(result.status, 0) << result.output;
        const std::regex warning("warn.*The colour profile embedded in " + input +
                                 " is not carried into the result: its [0-9]+ bytes are not a "
                                 "readable ICC profile");
        const auto found =
            std::sregex_iterator(result.output.begin(), result.output.end(), warning);
        EXPECT_EQ(std::distance(found, std::sregex_iterator()), 1) << result.output;
        EXPECT_EQ(kavtest::runTool("exiftool -s -s -s -ICC_Profile:all '" + output + "'"), "");
    }
}

}  // namespace

namespace {

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A little-endian TIFF of three samples per pixel, uncompressed, in one strip: its header claims
// `width` × `height` pixels of `bitsPerSample` bits in `sampleFormat` (1 unsigned, 2 signed,
// 3 floating point); the strip holds `stripBytes` zero bytes, whatever the header claims.
void writeTiff(const std::string& path, std::uint32_t width, std::uint32_t height,
               std::uint16_t bitsPerSample, std::uint16_t sampleFormat, std::uint32_t stripBytes) {
    std::string bytes;
    const auto put16 = [&bytes](std::uint16_t v) {
        bytes.push_back(static_cast<char>(v & 0xff));
        bytes.push_back(static_cast<char>(v >> 8));
    };
    const auto put32 = [&](std::uint32_t v) {
        put16(static_cast<std::uint16_t>(v & 0xffff));
        put16(static_cast<std::uint16_t>(v >> 16));
    };
    struct Entry {
        std::uint16_t tag, type;
        std::uint32_t count, value;
    };
    constexpr std::uint16_t kShort = 3;
    constexpr std::uint16_t kLong = 4;
    constexpr std::uint32_t kEntries = 10;
    constexpr std::uint32_t kIfd = 8;
    constexpr std::uint32_t kIfdSize = 2 + kEntries * 12 + 4;
    constexpr std::uint32_t kBitsArray = kIfd + kIfdSize;  // three shorts
    constexpr std::uint32_t kFormatArray = kBitsArray + 6;
    constexpr std::uint32_t kStrip = kFormatArray + 6;
    const Entry entries[kEntries] = {
        {256, kLong, 1, width},       {257, kLong, 1, height},
        {258, kShort, 3, kBitsArray}, {259, kShort, 1, 1},
        {262, kShort, 1, 2},          {273, kLong, 1, kStrip},
        {277, kShort, 1, 3},          {278, kLong, 1, height},
        {279, kLong, 1, stripBytes},  {339, kShort, 3, kFormatArray},
    };
    bytes += "II";
    put16(42);
    put32(kIfd);
    put16(kEntries);
    for (const Entry& entry : entries) {
        put16(entry.tag);
        put16(entry.type);
        put32(entry.count);
        if (entry.type == kShort && entry.count == 1) {
            put16(static_cast<std::uint16_t>(entry.value));
            put16(0);
        } else {
            put32(entry.value);
        }
    }
    put32(0);
    for (int i = 0; i < 3; ++i) put16(bitsPerSample);
    for (int i = 0; i < 3; ++i) put16(sampleFormat);
    bytes.append(stripBytes, '\0');
    std::ofstream(path, std::ios::binary) << bytes;
}

// Quillon's typical edit with the given parameters of its "QuillonParams" groups replaced.
std::string editWith(const std::vector<std::tuple<std::string, std::string, double>>& values) {
    Qel::Dictionary tree =
        kav::ValueFromJson(readFile(samplePath(apptest::quillonProgram().editSample)))
            .AsDictionary();
    Qel::Dictionary params = tree.GetValueForKey("QuillonParams").AsDictionary();
    for (const auto& [group, key, value] : values) {
        Qel::Dictionary groupValues = params.GetValueForKey(group).AsDictionary();
        groupValues.SetValueForKey(key, Qel::Value(value));
        params.SetValueForKey(group, Qel::Value(groupValues));
    }
    tree.SetValueForKey("QuillonParams", Qel::Value(params));
    return kav::ValueToJson(Qel::Value(tree));
}

// The mean of all samples of an image, from 0 to 1, as ImageMagick reads it.
double meanLevel(const std::string& path) {
    return std::stod(kavtest::runTool("convert -quiet '" + path + "' -format '%[fx:mean]' info:"));
}

}  // namespace

// Damaged, odd and hostile inputs and parameters, each the real paste run of Quillon's program:
// its status, the lines that say why, and what it wrote.
TEST(PasteJob, OddInputsAndParametersEndWithTheirStatusAndReason) {
    apptest::ProgramHome home;
    const auto in = [&home](const std::string& name) { return home.path(name).string(); };
    const std::string edit = samplePath(apptest::quillonProgram().editSample);
    const std::string photo = samplePath("coffee.jpg");

    std::ofstream(in("out-of-range.json"))
        << editWith({{"FinishingAdjustments", "toningStrength", 1e308},
                     {"FinishingAdjustments", "toneHueLow", 1e6},
                     {"FinishingAdjustments", "toneStrengthLow", 1e9},
                     {"FinishingAdjustments", "toneStrengthHigh", -1e9},
                     {"GlobalAdjustments", "brightness", -1000},
                     {"GlobalAdjustments", "amplifyBlacks", 1e12},
                     {"ColorFilter", "colorFilterStrength", 1e308}});
    ASSERT_EQ(::mkfifo(in("fifo.json").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", in("zero.json"));
    std::ofstream(in("deep.json")) << std::string(1025, '[') << std::string(1025, ']');
    std::filesystem::create_directory(in("folder.jpg"));
    ASSERT_EQ(::mkfifo(in("fifo.jpg").c_str(), 0600), 0);
    writeTiff(in("signed16.tif"), 200, 150, 16, 2, 200 * 150 * 6);
    writeTiff(in("huge.tif"), 65535, 65535, 8, 1, 4096);

    const struct {
        const char* name;
        std::string input;
        std::string params;
        int status;
        std::vector<std::string> lines;  // each in the output
    } cases[] = {
        {"values far outside their sliders' ranges are clamped",
         photo,
         in("out-of-range.json"),
         0,
         {"The value 1e+308 of \"toningStrength\" lies outside its range 0 to 100: 100 is used",
          "\"brightness\" lies outside its range -100 to 100: -100 is used", "\"toneHueLow\"",
          "\"toneStrengthLow\"", "\"toneStrengthHigh\"", "\"amplifyBlacks\"",
          "\"colorFilterStrength\"", "pasted to "}},
        {"a FIFO without a writer as parameters",
         photo,
         in("fifo.json"),
         255,
         {"The parameters file " + in("fifo.json") + " cannot be used: not a regular file",
          "Bad params file content!"}},
        {"a link to /dev/zero as parameters",
         photo,
         in("zero.json"),
         255,
         {"The parameters file " + in("zero.json") + " cannot be used: not a regular file"}},
        {"parameters nested one level deeper than any JSON the program reads",
         photo,
         in("deep.json"),
         255,
         {"The parameters file " + in("deep.json") +
              " cannot be used: nested deeper than 1024 levels",
          "Bad params file content!"}},
        {"a folder as input",
         in("folder.jpg"),
         edit,
         254,
         {"The file " + in("folder.jpg") + " is not a regular file", "Input image not loaded!"}},
        {"a FIFO as input",
         in("fifo.jpg"),
         edit,
         254,
         {"The file " + in("fifo.jpg") + " is not a regular file"}},
        {"a TIFF of signed 16-bit samples",
         in("signed16.tif"),
         edit,
         254,
         {"has 16-bit signed integer samples; 8 and 16-bit unsigned integer and 32-bit "
          "floating-point samples are supported"}},
        {"a TIFF claiming 65535 x 65535 pixels",
         in("huge.tif"),
         edit,
         254,
         {"65535 x 65535 pixels; at most 65535 pixels per side and 500 megapixels are supported"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string output = in("out.tif");
        std::filesystem::remove(output);
        const kavtest::ProgramResult result =
            home.paste(apptest::quillonProgram(), c.input, c.params, output);
        EXPECT_EQ(result.status, c.status) << result.output;
        for (const std::string& line : c.lines)
            EXPECT_TRUE(contains(result.output, line)) << line << "\n" << result.output;
        if (c.status == 0) {
            // Clamped values give an ordinary picture, not a black one.
            const double mean = meanLevel(output);
            std::cout << c.name << ": mean level " << mean << std::endl;
            EXPECT_GT(mean, 0.1);
        } else {
            EXPECT_FALSE(std::filesystem::exists(output));
        }
    }
}

// A plain TIFF, without an edit record, is an ordinary input: the run's standard output is its
// one "pasted to" line, and the log holds no error.
TEST(PasteJob, APlainTiffPastesWithOnlyItsResultLineOnStandardOutput) {
    apptest::ProgramHome home;
    const std::string input = home.path("plain.tif").string();
    int status = -1;
    kavtest::runTool("convert '" + samplePath("coffee.jpg") + "' '" + input + "'", &status);
    ASSERT_EQ(status, 0);
    const apptest::Program& program = apptest::quillonProgram();
    const std::string output = home.path("plain-edited.jpg").string();
    const std::string standardOutput =
        kavtest::runTool("('" + std::string(program.path) + "' --showUI 0 --paste --input '" +
                             input + "' --params '" + samplePath(program.editSample) +
                             "' --output '" + output + "' 2>/dev/null)",
                         &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(standardOutput, "pasted to " + output + "\n");
    std::string log;
    for (const auto& entry : std::filesystem::directory_iterator(home.logFolder()))
        log += readFile(entry.path().string());
    EXPECT_TRUE(contains(log, "pasted to " + output)) << log;
    EXPECT_FALSE(contains(log, "[error]")) << log;
}
