// The programs run as a user runs them, each in a home folder of the test's own: exit statuses of
// the run modes and of bad command lines, the option list a bad command line prints, the reasons
// a paste input is refused, inputs taken by their content, the interface decision, the host plug-in
// address, the JPEG result of a paste run, and what start-up writes to the log.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>

#include "ProgramTestSupport.h"

namespace {

using apptest::palvexProgram;
using apptest::quillonProgram;
using apptest::samplePath;

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class ProgramRuns : public ::testing::Test {
protected:
    std::string in(const std::string& name) const { return home.path(name).string(); }

    apptest::ProgramHome home;
};

struct ExitCase {
    const char* name;
    std::vector<std::string> arguments;  // "@<name>" stands for a file of the test's folder
    int status;
    const char* message;
};

TEST_F(ProgramRuns, ExitStatusesOfTheRunModesAndOfBadCommandLines) {
    std::ofstream(in("array.json")) << "[1, 2, 3]";
    kavtest::runTool("convert -size 100x100 xc:gray '" + in("small.jpg") + "'");
    std::filesystem::copy_file(samplePath("coffee.jpg"), in("coffee.jpg"));
    std::filesystem::copy_file(samplePath(quillonProgram().editSample), in("edit.json"));
    std::filesystem::create_directory(in("results"));

    const std::vector<std::string> paste = {"--showUI", "0", "--paste"};
    auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> arguments = paste;
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return arguments;
    };
    const ExitCase cases[] = {
        {"params holding a JSON array",
         with({"--input", "@coffee.jpg", "--params", "@array.json", "--output", "@results/a.jpg"}),
         255, "Bad params file content!"},
        {"params missing",
         with({"--input", "@coffee.jpg", "--params", "@none.json", "--output", "@results/a.jpg"}),
         255, "Bad params file content!"},
        {"input missing",
         with({"--input", "@none.jpg", "--params", "@edit.json", "--output", "@results/a.jpg"}),
         254, "Input image not loaded!"},
        {"input of 100 x 100 pixels",
         with({"--input", "@small.jpg", "--params", "@edit.json", "--output", "@results/a.jpg"}),
         254, "Input image not loaded!"},
        {"output in a missing folder",
         with({"--input", "@coffee.jpg", "--params", "@edit.json", "--output",
               "@results/none/a.jpg"}),
         253, "Nothing was written to "},
        {"output of a format that is not saved",
         with({"--input", "@coffee.jpg", "--params", "@edit.json", "--output", "@results/a.png"}),
         253, "Nothing was written to "},
        {"unknown option", {"--bogus"}, 1, "Unknown option 'bogus'."},
        {"host without a value", {"-h"}, 1, "Missing value after '-h'."},
        {"help is no option", {"--help"}, 1, "Unknown option 'help'."},
        {"paste without output and without interface",
         with({"--input", "@coffee.jpg", "--params", "@edit.json"}), 1, "Wrong params received."},
        {"paste with host: the batch wins",
         with({"--input", "@coffee.jpg", "--params", "@edit.json", "--output", "@results/b.jpg",
               "--host", "50051"}),
         0, "pasted to "},
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> arguments;
        for (const std::string& argument : c.arguments)
            arguments.push_back(argument.rfind('@', 0) == 0 ? in(argument.substr(1)) : argument);
        const kavtest::ProgramResult result = home.run(quillonProgram(), arguments);
        EXPECT_EQ(result.status, c.status) << result.output;
        EXPECT_TRUE(contains(result.output, c.message)) << result.output;
        if (c.status == 253) {
            // Neither the result nor a temporary file of it is left behind.
            EXPECT_EQ(kavtest::runTool("ls -a '" + in("results") + "'"), ".\n..\n");
        }
        if (c.status == 0) {
            EXPECT_FALSE(contains(result.output, "Connecting to the host plug-in"))
                << result.output;
            EXPECT_TRUE(std::filesystem::exists(in("results/b.jpg")));
        }
    }
}

// A bad command line prints the parser's message and then its own list of the options, one a
// line with its value and meaning, and ends with 1 before anything else starts.
TEST_F(ProgramRuns, ParserErrorsListTheOptions) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--help"}, "Unknown option 'help'."},
        {{"--input"}, "Missing value after '--input'."},
    };
    for (const auto& [arguments, error] : cases) {
        SCOPED_TRACE(error);
        const kavtest::ProgramResult result = home.run(quillonProgram(), arguments);
        EXPECT_EQ(result.status, 1) << result.output;
        const std::size_t message = result.output.find("filterapp: " + error);
        ASSERT_NE(message, std::string::npos) << result.output;
        const std::string after = result.output.substr(message);
        std::size_t at = 0;
        for (const char* line : {"Options:\n", "  -h, --host <txt>     Running HOST photoshop\n",
                                 "  -t, --test           Running Spix UI testing library\n",
                                 "  -o, --open <jpg>     Open providen image file.\n",
                                 "  --showUI <txt>       Whatever to show UI or not\n",
                                 "  --paste              Paste smart copy-past data.\n",
                                 "  --input <filename>   input file name\n",
                                 "  --params <filename>  params file name\n",
                                 "  --output <filename>  output file name\n"}) {
            at = after.find(line, at);
            EXPECT_NE(at, std::string::npos) << "missing, or out of order: " << line << after;
        }
        EXPECT_FALSE(contains(after, "resourceRootDir")) << "hidden from the list";
    }
}

// Each kind of input a paste run refuses: status 254, a message that names the file and the
// reason, and nothing written.
TEST_F(ProgramRuns, RefusedInputsSayWhy) {
    std::filesystem::copy_file(samplePath(quillonProgram().editSample), in("edit.json"));
    std::filesystem::create_directory(in("results"));
    kavtest::runTool("convert -size 100x68 xc:gray '" + in("small.jpg") + "'");
    kavtest::runTool("convert -size 200x150 plasma:fractal -quality 90 '" + in("whole.jpg") + "'");
    const auto size = std::filesystem::file_size(in("whole.jpg"));
    std::filesystem::copy_file(in("whole.jpg"), in("cut.jpg"));
    std::filesystem::resize_file(in("cut.jpg"), size / 2);
    std::ofstream(in("notes.jpg")) << "a shopping list, not a photograph";
    kavtest::runTool("convert -size 200x150 xc:teal '" + in("teal.png") + "'");
    kavtest::runTool("convert -size 200x150 xc:teal -colorspace cmyk '" + in("cmyk.tif") + "'");
    kavtest::runTool("convert -size 200x150 gradient: -type Grayscale '" + in("grey.tif") + "'");
    kavtest::runTool("convert -size 200x150 gradient:red-blue -colors 200 -type Palette '" +
                     in("palette.tif") + "'");
    kavtest::runTool("convert -size 200x150 xc:teal png:'" + in("png-named.jpg") + "'");
    kavtest::runTool("convert -size 200x150 xc:teal -colorspace cmyk '" + in("cmyk.jpg") + "'");
    const std::pair<const char*, std::string> cases[] = {
        {"small.jpg",
         "small.jpg is 100 × 68 pixels; the smallest image this program edits is 128 × 128 "
         "pixels"},
        {"teal.png", "teal.png is not a JPEG or TIFF file"},
        // By their content, whatever their names say.
        {"notes.jpg", "notes.jpg is not a JPEG or TIFF file"},
        {"png-named.jpg", "png-named.jpg is not a JPEG or TIFF file"},
        {"cmyk.jpg", "cmyk.jpg could not be decoded: The JPEG file " + in("cmyk.jpg") +
                         " is not RGB or greyscale (CMYK is not supported)"},
        {"cut.jpg",
         "cut.jpg could not be decoded: The JPEG file " + in("cut.jpg") + " is truncated"},
        {"cmyk.tif", "cmyk.tif could not be decoded: The TIFF file " + in("cmyk.tif") +
                         " is not RGB, greyscale or a palette image (CMYK and Lab images are not "
                         "supported)"},
        {"grey.tif",
         "grey.tif is a TIFF of one sample per pixel (greyscale or palette colours), which this "
         "program does not edit"},
        {"palette.tif",
         "palette.tif is a TIFF of one sample per pixel (greyscale or palette colours), which "
         "this program does not edit"},
    };
    for (const apptest::Program* program : {&quillonProgram(), &palvexProgram()}) {
        for (const auto& [input, message] : cases) {
            SCOPED_TRACE(std::string(program->name) + " " + input);
            const kavtest::ProgramResult result =
                home.paste(*program, in(input), in("edit.json"), in("results/out.jpg"));
            EXPECT_EQ(result.status, 254) << result.output;
            EXPECT_TRUE(contains(result.output, message)) << result.output;
            EXPECT_EQ(kavtest::runTool("ls -a '" + in("results") + "'"), ".\n..\n");
        }
    }
}

// A photograph's kind is its content's: a JPEG saved by a browser as photo.jfif, a stereo JPEG's
// .jps, a name without an extension, a TIFF named .jpg are pasted as what they are.
TEST_F(ProgramRuns, InputsAreTakenForWhatTheirContentIs) {
    kavtest::runTool("convert -size 200x150 plasma:fractal -quality 90 '" + in("photo.jpg") + "'");
    kavtest::runTool("convert '" + in("photo.jpg") + "' '" + in("photo.tif") + "'");
    const std::pair<const char*, const char*> cases[] = {
        {"photo.jfif", "photo.jpg"},
        {"photo.jps", "photo.jpg"},
        {"photo", "photo.jpg"},
        {"tiff-named.jpg", "photo.tif"},
    };
    for (const auto& [input, content] : cases) {
        SCOPED_TRACE(input);
        std::filesystem::copy_file(in(content), in(input));
        const std::string output = in(std::string(input) + "-pasted.jpg");
        const kavtest::ProgramResult result = home.paste(
            quillonProgram(), in(input), samplePath(quillonProgram().editSample), output);
        EXPECT_EQ(result.status, 0) << result.output;
        EXPECT_TRUE(contains(result.output, "pasted to " + output)) << result.output;
        EXPECT_EQ(kavtest::runTool("identify -format '%m %w %h' '" + output + "'"), "JPEG 200 150");
    }
}

TEST_F(ProgramRuns, JpegResultHasTheInputsSizeAndKeepsItsExif) {
    std::filesystem::copy_file(samplePath("coffee.jpg"), in("tagged.jpg"));
    int status = -1;
    kavtest::runTool("exiftool -q -overwrite_original -Artist='Kav Test' -Copyright='CC0 test' '" +
                         in("tagged.jpg") + "'",
                     &status);
    ASSERT_EQ(status, 0);
    for (const apptest::Program* program : {&quillonProgram(), &palvexProgram()}) {
        SCOPED_TRACE(program->name);
        const std::string output = in(std::string(program->name) + ".jpg");
        const kavtest::ProgramResult result =
            home.paste(*program, in("tagged.jpg"), samplePath(program->editSample), output);
        ASSERT_EQ(result.status, 0) << result.output;
        EXPECT_TRUE(contains(result.output, "pasted to " + output)) << result.output;
        EXPECT_EQ(kavtest::runTool("identify -format '%m %w %h' '" + output + "'"),
                  kavtest::runTool("identify -format '%m %w %h' '" + in("tagged.jpg") + "'"));
        EXPECT_EQ(kavtest::runTool("exiftool -s3 -Artist -Copyright '" + output + "'"),
                  "Kav Test\nCC0 test\n");
    }
}

TEST_F(ProgramRuns, InterfaceIsHiddenOnlyByShowUiZero) {
    const struct {
        const char* value;  // nullptr: the option is not given
        const char* decision;
    } cases[] = {
        {"0", "show UI: false"},
        {"no", "show UI: false"},
        {"1", "show UI: true"},
        {nullptr, "show UI: true"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "absent");
        std::vector<std::string> arguments = {"--paste",
                                              "--input",
                                              samplePath("coffee.jpg"),
                                              "--params",
                                              samplePath("edits/quillon.json"),
                                              "--output",
                                              in("out.tif")};
        if (c.value) arguments.insert(arguments.begin(), {"--showUI", c.value});
        const kavtest::ProgramResult result = home.run(quillonProgram(), arguments);
        EXPECT_EQ(result.status, 0) << result.output;
        EXPECT_TRUE(contains(result.output, c.decision)) << result.output;
    }
}

TEST_F(ProgramRuns, HostRunReachesThePlugInAddressAndEndsWithoutAPlugIn) {
    const std::string socket = "unix://" + home.path("home").string() + "/KavCollection.sock";
    const struct {
        const char* value;
        std::string target;
    } cases[] = {
        {"50051", "127.0.0.1:50051"},
        {"1", socket},
        {"01", socket},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const kavtest::ProgramResult result =
            home.run(quillonProgram(), {"--showUI", "0", "--host", c.value});
        EXPECT_EQ(result.status, 255) << result.output;
        EXPECT_TRUE(contains(result.output, "Connecting to the host plug-in at " + c.target + "\n"))
            << result.output;
        EXPECT_TRUE(contains(result.output, "[error] The image of the host plug-in"))
            << result.output;
    }
}

TEST_F(ProgramRuns, NothingToDoWithoutAnInterfaceEndsTheRun) {
    const kavtest::ProgramResult result =
        home.run(quillonProgram(), {"--showUI", "0", samplePath("coffee.jpg")});
    EXPECT_EQ(result.status, 1) << result.output;
    EXPECT_TRUE(contains(result.output, "Nothing to do without an interface")) << result.output;
}

TEST_F(ProgramRuns, StartUpIsLoggedToAFileNamedAfterTheProgram) {
    for (const apptest::Program* program : {&quillonProgram(), &palvexProgram()}) {
        SCOPED_TRACE(program->name);
        const kavtest::ProgramResult result =
            home.paste(*program, samplePath("coffee.jpg"), samplePath(program->editSample),
                       in(std::string(program->name) + ".tif"));
        ASSERT_EQ(result.status, 0) << result.output;
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(home.logFolder()))
        names.push_back(entry.path().filename().string());
    ASSERT_EQ(names.size(), 2U);
    const std::string stamp = R"(\.\d{4}\.\d{2}\.\d{2}-\d{2}\.\d{2}\.\d{2}\.log)";
    for (const char* program : {"filterapp", "filterapp-palvex"}) {
        EXPECT_EQ(std::count_if(names.begin(), names.end(),
                                [&](const std::string& name) {
                                    return std::regex_match(
                                        name, std::regex(std::string(program) + stamp));
                                }),
                  1)
            << program;
    }
    for (const std::string& name : names) {
        std::ifstream file(home.logFolder() / name);
        const std::string log((std::istreambuf_iterator<char>(file)), {});
        EXPECT_TRUE(std::regex_search(
            log, std::regex(R"(\[app\] \[warning\] Starting KAV application for branch \S+, hash )"
                            R"(([0-9a-f]+|unknown)\n)")))
            << log;
        EXPECT_TRUE(contains(log, "[app] [warning] Translation installed: true\n")) << log;
        // A fresh start of a run that works logs no error, and nothing of what is so by design:
        // no earlier version's lists to move, Quillon's one luminance curve.
        EXPECT_FALSE(contains(log, "] [error] ")) << log;
        EXPECT_FALSE(contains(log, "legacy configuration")) << log;
        EXPECT_FALSE(contains(log, "LAC channels configuration")) << log;
    }
}

}  // namespace

#ifdef HOST_LAUNCHER
// Started by a parent named like Photoshop but without "host", the program has no link to a
// plug-in: it loads and edits the photograph as a stand-alone run, asking no plug-in anything.
TEST_F(ProgramRuns, HostNamedParentWithoutHostOptionRunsStandAlone) {
    const std::filesystem::path launcher =
        home.path("Adobe Photoshop 2021/Adobe Photoshop 2021.app/launcher");
    std::filesystem::create_directories(launcher.parent_path());
    std::filesystem::copy_file(HOST_LAUNCHER, launcher);
    const std::string output = in("result.tif");
    const kavtest::ProgramResult result = kavtest::runProgram(
        launcher.string(),
        {quillonProgram().path, "--showUI", "0", "--paste", "--input", samplePath("coffee.jpg"),
         "--params", samplePath(quillonProgram().editSample), "--output", output});
    EXPECT_TRUE(contains(result.output, "name: Adobe Photoshop 2021")) << result.output;
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_TRUE(std::filesystem::exists(output));
    EXPECT_FALSE(contains(result.output, "plug-in")) << result.output;
}
#endif
