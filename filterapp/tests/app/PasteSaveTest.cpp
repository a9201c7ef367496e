// How the paste run writes its result: a TIFF holds the edit record written with its pixels in
// one pass, so that a disk that fills before the record leaves the old file whole; a file that
// holds what the result cannot keep (a second page, an image in a sub-directory, an alpha
// channel) is not replaced. What it reads: edit records of TIFFs within the size of an edit file,
// premultiplied colours composed over white, and the keys of an edit the filter ignores. Files made
// at test time, read back with libtiff's tools and ImageMagick.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ProgramTestSupport.h"
#include "TiffTagFixture.h"

namespace {

using apptest::endedProcess;
using apptest::samplePath;
using apptest::temporariesIn;

std::string quoted(const std::string& text) { return "'" + text + "'"; }

std::string checksum(const std::string& path) {
    return kavtest::runTool("sha256sum < " + quoted(path));
}

// Files in the home's root folder other than `keep`: what a run left behind.
std::vector<std::string> entriesBeside(const std::filesystem::path& folder,
                                       const std::vector<std::string>& keep) {
    std::vector<std::string> others;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && std::find(keep.begin(), keep.end(), name) == keep.end())
            others.push_back(name);
    }
    return others;
}

// The length tiffdump gives for the parameter tag of directory 0, or 0 without one.
std::size_t recordLength(const std::string& dump) {
    std::smatch match;
    static const std::regex tag(R"(65006 \(0xfdee\) ASCII \(2\) (\d+)<)");
    return std::regex_search(dump, match, tag) ? std::stoul(match[1]) : 0;
}

TEST(PasteSave, ATiffResultHoldsTheEditRecordWrittenWithItsPixels) {
    apptest::ProgramHome home;
    const apptest::Program& program = apptest::quillonProgram();
    const std::string output = home.path("edited.tif").string();
    const kavtest::ProgramResult result =
        home.paste(program, samplePath("coffee.jpg"), samplePath(program.editSample), output);
    ASSERT_EQ(result.status, 0) << result.output;
    const std::string dump = kavtest::runTool("tiffdump " + quoted(output));
    EXPECT_GT(recordLength(dump), 100U) << dump;
    EXPECT_EQ(dump.find("Directory 1"), std::string::npos) << dump;
    const std::string info = kavtest::runTool("tiffinfo " + quoted(output));
    EXPECT_NE(info.find("Image Width: 600 Image Length: 400"), std::string::npos) << info;
    EXPECT_NE(info.find("QelNonDestructiveData"), std::string::npos) << info;
    EXPECT_NE(info.find("QuillonParams"), std::string::npos) << info;
    EXPECT_EQ(result.output.find("The edit record could not be written"), std::string::npos)
        << result.output;
}

// The file may grow to a size above the TIFF without its record and below the TIFF with it (a
// disk that fills between the two, made with a limit on the size of the files the run writes):
// the run fails with 253 and the file it was to replace is as it was, whether the shell ignores
// SIGXFSZ or leaves the program the signal's own action (which ended it with the temporary files
// left behind).
TEST(PasteSave, ADiskFullBeforeTheRecordLeavesTheOldFileAndEndsWith253) {
    apptest::ProgramHome home;
    const apptest::Program& program = apptest::quillonProgram();
    const std::string params = samplePath(program.editSample);
    const std::string whole = home.path("whole.tif").string();
    ASSERT_EQ(home.paste(program, samplePath("coffee.jpg"), params, whole).status, 0);
    const std::size_t size = std::filesystem::file_size(whole);
    const std::size_t record = recordLength(kavtest::runTool("tiffdump " + quoted(whole)));
    ASSERT_GT(record, 100U);

    const std::string output = home.path("old.tif").string();
    kavtest::runTool("convert -size 64x64 xc:orange " + quoted(output));
    const std::string before = checksum(output);
    const std::size_t limit = size - record / 2;
    // With SIGXFSZ ignored a write beyond the limit fails with EFBIG as on a full disk.
    for (const char* shell : {"trap '' XFSZ; ", "trap - XFSZ; "}) {
        SCOPED_TRACE(shell);
        int status = -1;
        const std::string text =
            kavtest::runTool(std::string(shell) + "exec prlimit --fsize=" + std::to_string(limit) +
                                 " " + quoted(program.path) + " --showUI 0 --paste --input " +
                                 quoted(samplePath("coffee.jpg")) + " --params " + quoted(params) +
                                 " --output " + quoted(output),
                             &status);
        EXPECT_EQ(status, 253) << text;
        EXPECT_EQ(text.find("pasted to"), std::string::npos) << text;
        EXPECT_EQ(checksum(output), before);
        EXPECT_EQ(entriesBeside(home.root(), {"whole.tif", "old.tif"}), std::vector<std::string>{});
    }
}

// A two-page TIFF and a TIFF with an alpha channel, pasted onto themselves: the result would keep
// neither the second page nor the alpha channel, so the file is not replaced, the run says why and
// ends with 253.
TEST(PasteSave, AFileTheResultCannotKeepWholeIsNotReplaced) {
    struct Case {
        const char* name;
        const char* magick;
        const char* reason;
        const char* stillThere;  // in tiffinfo's reading of the file after the run
    };
    const Case cases[] = {
        {"pages.tif", "-size 300x200 xc:orange xc:navy", "it holds 2 pages",
         "Image Width: 300 Image Length: 200"},
        {"alpha.tif", "-size 300x200 xc:orange -alpha set -channel A -evaluate set 40%",
         "it holds an alpha channel", "Extra Samples: 1<unassoc-alpha>"},
    };
    apptest::ProgramHome home;
    const apptest::Program& program = apptest::palvexProgram();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = home.path(c.name).string();
        kavtest::runTool("convert " + std::string(c.magick) + " " + quoted(file));
        const std::string before = checksum(file);
        const std::string infoBefore = kavtest::runTool("tiffinfo " + quoted(file));
        ASSERT_NE(infoBefore.find(c.stillThere), std::string::npos) << infoBefore;

        const kavtest::ProgramResult result =
            home.paste(program, file, samplePath(program.editSample), file);
        EXPECT_EQ(result.status, 253) << result.output;
        EXPECT_NE(result.output.find(file + " is not replaced: " + c.reason), std::string::npos)
            << result.output;
        EXPECT_EQ(checksum(file), before);
        EXPECT_EQ(kavtest::runTool("tiffinfo " + quoted(file)), infoBefore);
    }
    EXPECT_EQ(entriesBeside(home.root(), {"pages.tif", "alpha.tif"}), std::vector<std::string>{});
}

// The 8-bit samples ImageMagick reads at the centre of `path`, composed over white, "r,g,b".
std::string centreColour(const std::string& path) {
    return kavtest::runTool("convert -quiet " + quoted(path) +
                            " -background white -alpha remove -alpha off -gravity center -crop "
                            "1x1+0+0 -depth 8 "
                            "-format '%[fx:int(255*r+0.5)],%[fx:int(255*g+0.5)],"
                            "%[fx:int(255*b+0.5)]' info:");
}

// A TIFF of every pixel `straight` stored premultiplied by `alpha` (associated alpha, ExtraSamples
// 1), as ImageMagick writes it from straight colours.
void writePremultiplied(const std::string& path, const std::string& straight, int depth,
                        double alpha) {
    int status = -1;
    const std::string text = kavtest::runTool(
        "convert -size 200x150 xc:'rgb(" + straight + ")' -alpha set -channel A -evaluate set " +
            std::to_string(alpha * 100) + "% +channel -depth " + std::to_string(depth) +
            " -define tiff:alpha=associated " + quoted(path),
        &status);
    ASSERT_EQ(status, 0) << text;
    ASSERT_NE(kavtest::runTool("tiffinfo " + quoted(path)).find("Extra Samples: 1<assoc-alpha>"),
              std::string::npos);
}

// A record of `entries` empty entries: only its size sets it apart from a record of one filter.
std::string recordOfEmptyEntries(std::size_t entries) {
    std::string text = R"({"LastProcessedIndex":0,"QelNonDestructiveData":[{})";
    text.reserve(text.size() + entries * 3);
    for (std::size_t i = 1; i < entries; ++i) text += ",{}";
    return text + "]}";
}

// The paste run on TIFF edit records, files of several images as outputs, premultiplied colours
// composed over white (through Palvex, which keeps colours) and edits the filter does not take:
// each the real run of one program, with its status, the lines that say why, what the output holds
// afterwards, and the input as it was.
TEST(PasteSave, TiffRecordsOutputsOfSeveralImagesAlphaAndForeignEdits) {
    apptest::ProgramHome home;
    const auto in = [&home](const std::string& name) { return home.path(name).string(); };
    const apptest::Program& quillon = apptest::quillonProgram();
    const std::string quillonEdit = samplePath(quillon.editSample);
    const std::string palvexEdit = samplePath(apptest::palvexProgram().editSample);
    const std::string quillonRecord =
        R"({"LastProcessedIndex":0,"QelNonDestructiveData":[{"Engine":{"QuillonActive":true},)"
        R"("Info":{"Version":"3","pluginName":"Quillon Pro 3"},"UI":{}}]})";
    const std::string otherRecord =
        R"({"LastProcessedIndex":0,"QelNonDestructiveData":[{"Engine":{},)"
        R"("Info":{"Version":"1","pluginName":"Trevalo 3"},"UI":{}}]})";
    std::ofstream(in("empty.json")) << "{}";
    std::ofstream(in("wrong-kinds.json"))
        << R"({"QuillonActive": "yes", "QuillonParams": [1, 2, 3], "GrainIntensity": null,
               "GrainSize": 2})";
    const std::string photo = in("photo.tif");
    kavtest::runTool("convert " + quoted(samplePath("coffee.jpg")) + " " + quoted(photo));

    const apptest::Program& palvex = apptest::palvexProgram();
    struct Case {
        const char* what;
        const apptest::Program& program;
        std::string input;  // made by `make` when it is not the photograph
        std::string params;
        std::string output;  // made by `make` when it exists before the run
        std::function<void()> make;
        int status;
        std::vector<std::string> lines;  // each in the run's output
        // What tiffinfo, tiffdump or ImageMagick read from the output afterwards ("" for none).
        std::function<void(const std::string& output)> check;
    };
    const auto kept = [](const std::string& file, const char* seen) {
        return [file, seen](const std::string&) {
            EXPECT_NE(kavtest::runTool("tiffinfo " + quoted(file)).find(seen), std::string::npos);
        };
    };
    const auto onePageWithASmallRecord = [](const std::string& output) {
        const std::string dump = kavtest::runTool("tiffdump " + quoted(output));
        EXPECT_EQ(dump.find("Directory 1"), std::string::npos) << dump;
        EXPECT_GT(recordLength(dump), 0U) << dump;
        EXPECT_LT(recordLength(dump), 4096U) << dump;
        EXPECT_EQ(kavtest::runTool("identify -quiet -format '%m %w %h' " + quoted(output)),
                  "TIFF 600 400");
    };
    // The colours of a result keep no alpha: within one level of those ImageMagick reads from the
    // input composed over white.
    const auto overWhiteLike = [](const std::string& input) {
        return [input](const std::string& output) {
            int r = 0, g = 0, b = 0, R = 0, G = 0, B = 0;
            ASSERT_EQ(std::sscanf(centreColour(input).c_str(), "%d,%d,%d", &r, &g, &b), 3);
            ASSERT_EQ(std::sscanf(centreColour(output).c_str(), "%d,%d,%d", &R, &G, &B), 3);
            EXPECT_NEAR(R, r, 1);
            EXPECT_NEAR(G, g, 1);
            EXPECT_NEAR(B, b, 1);
        };
    };
    const auto nothingWritten = [](const std::string& output) {
        EXPECT_FALSE(std::filesystem::exists(output));
    };
    const Case cases[] = {
        {"a record of 10.7 MB in the input's page",
         quillon,
         in("record-10mb.tif"),
         quillonEdit,
         in("record-10mb-edited.tif"),
         [&] {
             logictest::writeRgbTiffPages(in("record-10mb.tif"),
                                          {{600, 400, 90, 60, 30, recordOfEmptyEntries(3560000)}});
         },
         0,
         {"The edit record holds 10680050 bytes, more than the 4 MB an edit may hold",
          "pasted to "},
         onePageWithASmallRecord},
        {"a record of 30.7 MB on the second page of the input",
         quillon,
         in("record-30mb.tif"),
         quillonEdit,
         in("record-30mb-edited.tif"),
         [&] {
             logictest::writeRgbTiffPages(
                 in("record-30mb.tif"),
                 {{600, 400, 90, 60, 30}, {600, 400, 90, 60, 30, recordOfEmptyEntries(10230000)}});
         },
         0,
         {"The edit record holds 30690050 bytes", "pasted to "},
         onePageWithASmallRecord},
        {"an output with reduced copies in sub-directories, as vips writes a pyramid",
         quillon,
         photo,
         quillonEdit,
         in("pyramid.tif"),
         [&] {
             kavtest::runTool("vips tiffsave " + quoted(samplePath("coffee.jpg")) + " " +
                              quoted(in("pyramid.tif")) + " --tile --pyramid --subifd");
         },
         253,
         {in("pyramid.tif") + " is not replaced: it holds 4 images, 3 of them in sub-directories "
                              "(SubIFDs)"},
         kept(in("pyramid.tif"), "SubIFD Offsets:")},
        {"an output of two pages, the second with garbage in the record's tag",
         quillon,
         photo,
         quillonEdit,
         in("garbage-record.tif"),
         [&] {
             logictest::writeRgbTiffPages(in("garbage-record.tif"),
                                          {{600, 400}, {600, 400, 1, 2, 3, "garbage"}});
         },
         253,
         {in("garbage-record.tif") + " is not replaced: it holds 2 pages"},
         kept(in("garbage-record.tif"), "Image Width: 600 Image Length: 400")},
        {"an output of two pages, the second with another product's record",
         quillon,
         photo,
         quillonEdit,
         in("other-record.tif"),
         [&] {
             logictest::writeRgbTiffPages(in("other-record.tif"),
                                          {{600, 400}, {600, 400, 1, 2, 3, otherRecord}});
         },
         253,
         {in("other-record.tif") + " is not replaced: it holds 2 pages"},
         kept(in("other-record.tif"), "Trevalo 3")},
        {"an output of two pages of one size, the second with Quillon's record",
         quillon,
         photo,
         quillonEdit,
         in("own.tif"),
         [&] {
             logictest::writeRgbTiffPages(in("own.tif"),
                                          {{600, 400}, {600, 400, 1, 2, 3, quillonRecord}});
         },
         0,
         {"pasted to "},
         onePageWithASmallRecord},
        {"an 8-bit input of premultiplied colours, pasted with an empty edit",
         palvex,
         in("premultiplied8.tif"),
         in("empty.json"),
         in("premultiplied8-edited.tif"),
         [&] { writePremultiplied(in("premultiplied8.tif"), "200,100,50", 8, 128.0 / 255.0); },
         0,
         {"premultiplied8.tif: it holds an alpha channel, which the result, RGB only, would not "
          "keep; its transparent areas are composed over white",
          "pasted to "},
         overWhiteLike(in("premultiplied8.tif"))},
        {"a 16-bit input of premultiplied colours, pasted with an empty edit",
         palvex,
         in("premultiplied16.tif"),
         in("empty.json"),
         in("premultiplied16-edited.tif"),
         [&] { writePremultiplied(in("premultiplied16.tif"), "200,100,50", 16, 0.3); },
         0,
         {"premultiplied16.tif: it holds an alpha channel, which the result, RGB only, would not "
          "keep; its transparent areas are composed over white",
          "pasted to "},
         overWhiteLike(in("premultiplied16.tif"))},
        {"Palvex's edit given to Quillon",
         quillon,
         photo,
         palvexEdit,
         in("palvex-in-quillon.tif"),
         [] {},
         255,
         {R"(The edit's "PalvexBrightness" is ignored: Quillon has no such setting)",
          R"(The edit's "LightingV3Shadows" is ignored: Quillon has no such setting)",
          "The parameters file " + palvexEdit + " holds no setting of Quillon: nothing was " +
              "written to " + in("palvex-in-quillon.tif")},
         nothingWritten},
        {"an edit with values of the wrong kinds",
         quillon,
         photo,
         in("wrong-kinds.json"),
         in("wrong-kinds.tif"),
         [] {},
         0,
         {R"(The edit's "QuillonActive" is ignored: Quillon expects true or false there, not a )"
          R"(text)",
          R"(The edit's "QuillonParams" is ignored: Quillon expects a group of settings there, )"
          R"(not a list)",
          R"(The edit's "GrainIntensity" is ignored: Quillon expects a number there, not null)",
          "pasted to "},
         [](const std::string& output) {
             EXPECT_EQ(kavtest::runTool("identify -quiet -format '%m %w %h' " + quoted(output)),
                       "TIFF 600 400");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        const std::string inputBefore = checksum(c.input);
        const std::string outputBefore =
            std::filesystem::exists(c.output) ? checksum(c.output) : std::string();
        const kavtest::ProgramResult result = home.paste(c.program, c.input, c.params, c.output);
        EXPECT_EQ(result.status, c.status) << result.output;
        for (const std::string& line : c.lines)
            EXPECT_NE(result.output.find(line), std::string::npos) << line << "\n" << result.output;
        EXPECT_EQ(result.output.find("pasted to ") != std::string::npos, c.status == 0)
            << result.output;
        EXPECT_EQ(checksum(c.input), inputBefore);
        if (c.status == 253) {
            EXPECT_EQ(checksum(c.output), outputBefore);
        }
        c.check(c.output);
    }
    EXPECT_EQ(temporariesIn(home.root()), std::set<std::string>{});
}

// What each entry of `folder` is: a symbolic link with what it holds, a FIFO, a folder, or a
// regular file with its checksum.
std::map<std::string, std::string> stateOf(const std::filesystem::path& folder) {
    std::map<std::string, std::string> state;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().native();
        if (entry.is_symlink())
            state[name] = "link to " + std::filesystem::read_symlink(entry.path()).native();
        else if (entry.is_fifo())
            state[name] = "FIFO";
        else if (entry.is_directory())
            state[name] = "folder";
        else
            state[name] = checksum(entry.path().native());
    }
    return state;
}

struct WatchedRun {
    int status = -1;  // as kavtest::ProgramResult's, -1 when it had to be killed
    std::string output;
    bool signalled = false;  // the signal was sent while a temporary file was there
};

// The paste run, ended with SIGKILL should it last longer than two minutes (an open that
// waits for ever must not hang the suite). A non-zero `signal` is sent to it as soon as a
// temporary file appears in the output's folder, that is while the result is written.
WatchedRun pasteWatched(const apptest::Program& program, const std::string& input,
                        const std::string& output, const std::string& log, int signal) {
    const std::string params = samplePath(program.editSample);
    std::vector<const char*> argv = {program.path, "--showUI",     "0",        "--paste",
                                     "--input",    input.c_str(),  "--params", params.c_str(),
                                     "--output",   output.c_str(), nullptr};
    const pid_t run = ::fork();
    if (run == 0) {
        // SIGQUIT's own action would write a core file.
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
        ::execv(program.path, const_cast<char* const*>(argv.data()));
        ::_exit(127);
    }
    WatchedRun result;
    const std::filesystem::path folder = std::filesystem::path(output).parent_path();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    int waitStatus = 0;
    pid_t ended = 0;
    while ((ended = ::waitpid(run, &waitStatus, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() < deadline) {
        if (signal != 0 && !result.signalled && !temporariesIn(folder).empty()) {
            ::kill(run, signal);
            result.signalled = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (ended == 0) {
        ::kill(run, SIGKILL);
        ::waitpid(run, &waitStatus, 0);
    } else {
        result.status =
            WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
    }
    std::ifstream text(log, std::ios::binary);
    result.output.assign(std::istreambuf_iterator<char>(text), {});
    return result;
}

// Outputs that are not plain files, a result ended by a signal while it is written, and files
// that look like the temporaries of ended runs: the real paste run's status and reason, what
// the output is afterwards, every other file of its folder (the input among them) unchanged, and
// no temporary file left. A link stays a link and the file it leads to gets the result.
TEST(PasteSave, OutputsThatAreNotPlainFilesAndSignalsDuringTheWrite) {
    struct Case {
        const char* what;
        const char* input;   // made in the folder: "in.jpg" the sample, "large.jpg" a large one
        const char* output;  // in the folder
        std::function<void(const std::filesystem::path& folder)> prepare;
        int signal;                       // sent while the result is written, or 0
        int status;                       // the run's exit status
        std::optional<std::string> line;  // in the run's output, when the case names one
        const char* replaced;             // the file that gets the result, or none
        std::set<std::string> gone;       // files the run removes
    };
    const auto link = [](const char* target, const char* name) {
        return [=](const std::filesystem::path& folder) {
            std::filesystem::create_symlink(target, folder / name);
        };
    };
    const auto old = [](const std::filesystem::path& folder) {
        std::ofstream(folder / "large-edited.tif") << "the previous result";
    };
    const std::string ended = std::to_string(endedProcess());
    const std::set<std::string> lookAlikes = {
        ".kav-999999-3.tmp.txt",         ".kav-999999-4.tmp",
        ".kav-999999-1.tmp.JPG",         ".kav-" + ended + "-3.tmp.txt",
        ".kav-" + ended + "-4.tmp",      ".kav-" + ended + "-1.tmp.JPG",
        ".kav-" + ended + "-01.tmp.jpg", ".kav-" + ended + "-1.tmp.jpg.part"};
    const std::string stale = ".kav-" + ended + "-2.tmp.jpg";
    const Case cases[] = {
        {"a FIFO as output",
         "in.jpg",
         "out.jpg",
         [](const std::filesystem::path& folder) {
             ASSERT_EQ(::mkfifo((folder / "out.jpg").c_str(), 0600), 0);
         },
         0,
         253,
         "\": not a regular file",
         nullptr,
         {}},
        {"a link to a photograph as output",
         "in.jpg",
         "link.jpg",
         [](const std::filesystem::path& folder) {
             std::filesystem::copy_file(samplePath("coffee.jpg"), folder / "real.jpg");
             std::filesystem::create_symlink("real.jpg", folder / "link.jpg");
         },
         0,
         0,
         "pasted to ",
         "real.jpg",
         {}},
        {"a link to the input as output",
         "in.jpg",
         "link-to-input.jpg",
         link("in.jpg", "link-to-input.jpg"),
         0,
         0,
         "pasted to ",
         "in.jpg",
         {}},
        {"a dangling link as output",
         "in.jpg",
         "dangling.jpg",
         link("gone.jpg", "dangling.jpg"),
         0,
         253,
         "it is a symbolic link to \"gone.jpg\", which leads to no file",
         nullptr,
         {}},
        {"SIGQUIT while the result is written",
         "large.jpg",
         "large-edited.tif",
         old,
         SIGQUIT,
         128 + SIGQUIT,
         std::nullopt,
         nullptr,
         {}},
        {"SIGPIPE while the result is written",
         "large.jpg",
         "large-edited.tif",
         old,
         SIGPIPE,
         128 + SIGPIPE,
         std::nullopt,
         nullptr,
         {}},
        {"look-alikes of the temporary files beside the output",
         "in.jpg",
         "out.jpg",
         [&](const std::filesystem::path& folder) {
             for (const std::string& name : lookAlikes) std::ofstream(folder / name) << "mine";
             std::ofstream(folder / stale) << "a result never finished";
         },
         0,
         0,
         "pasted to ",
         "out.jpg",
         {stale}},
    };
    apptest::ProgramHome home;
    const apptest::Program& program = apptest::quillonProgram();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path folder = home.path(c.what);
        std::filesystem::create_directories(folder);
        const std::string input = (folder / c.input).native();
        if (c.input == std::string("large.jpg")) {
            // 6000 x 4000 pixels: a TIFF result of 72 MB, written for long enough to be caught.
            int status = -1;
            kavtest::runTool(
                "{ printf 'P6\\n6000 4000\\n255\\n'; head -c 72000000 /dev/zero; } | "
                "cjpeg -quality 50 > " +
                    quoted(input),
                &status);
            ASSERT_EQ(status, 0);
        } else {
            std::filesystem::copy_file(samplePath("coffee.jpg"), input);
        }
        c.prepare(folder);
        std::map<std::string, std::string> expected = stateOf(folder);
        const std::string output = (folder / c.output).native();

        const WatchedRun run = pasteWatched(program, input, output, home.path("run.log"), c.signal);
        if (run.status == -1) {
            ADD_FAILURE() << "still running after 2 minutes: " << run.output;
            continue;
        }
        EXPECT_EQ(run.status, c.status) << run.output;
        EXPECT_EQ(run.signalled, c.signal != 0) << run.output;
        if (c.line) {
            EXPECT_NE(run.output.find(*c.line), std::string::npos) << *c.line << "\n" << run.output;
        }
        if (c.status == 253) {
            EXPECT_NE(run.output.find("Nothing was written to " + output), std::string::npos)
                << run.output;
        }

        std::map<std::string, std::string> now = stateOf(folder);
        if (c.replaced != nullptr) {
            const std::string result = (folder / c.replaced).native();
            EXPECT_EQ(kavtest::runTool("identify -quiet -format '%m %w %h' " + quoted(result)),
                      "JPEG 600 400");
            EXPECT_NE(now[c.replaced], expected[c.replaced]);
            expected[c.replaced] = now[c.replaced];
        }
        for (const std::string& name : c.gone) expected.erase(name);
        EXPECT_EQ(now, expected);
    }
}

}  // namespace
