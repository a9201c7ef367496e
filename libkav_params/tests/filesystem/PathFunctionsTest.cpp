/*
 * Checks the functions that work on the text of a path, without touching the file system.
 * Functions from one path to one path share a table and a loop; joining, replacing special
 * characters and splitting a command line have tables of their own. Where a call must raise an
 * assertion, an ExpectAssertion naming its condition lives in the scope around that call, and the
 * returned value is compared as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filesystem/PathFunctions.h"
#include "filesystem/PathText.h"
#include "support/AssertionCapture.h"

namespace kav::filesystem {
namespace {

using kav::test::ExpectAssertion;

Path p(const char* text) { return Path(text); }

// One unary path function applied to a text; `report` names the assertion
// the call must raise, if any.
struct PathCase {
    const char* function;
    Path (*call)(const Path&);
    const char* input;
    const char* expected;
    const char* report;
};

// The rows fix how separators count. Both slash and backslash end a folder name, but leaf gives ""
// after a trailing separator where folderName skips it: "a/b/" against "a/b/c/" giving "c". A dot
// that begins the last name starts no extension, so ".bashrc" has none, while "name." has ".".
// Without a parent, parentPath asserts and returns its input unchanged.
const PathCase kPathCases[] = {
    {"leaf", leaf, "a/b/", "", nullptr},
    {"leaf", leaf, "a/b", "b", nullptr},
    {"leaf", leaf, "a\\b", "b", nullptr},
    {"leaf", leaf, "file", "file", nullptr},
    {"leaf", leaf, "", "", nullptr},
    {"normalizePathUnix", normalizePathUnix, "a\\b/c", "a\\b/c", nullptr},
    {"normalizePath", normalizePath, "a\\b/c", "a\\b/c", nullptr},
    {"normalizePathWin", normalizePathWin, "/a/b\\c/", "\\a\\b\\c\\", nullptr},
    {"folderName", folderName, "a/b/c/", "c", nullptr},
    {"folderName", folderName, "a\\b\\\\", "b", nullptr},
    {"folderName", folderName, "c", "c", nullptr},
    {"folderName", folderName, "///", "", nullptr},
    {"parentPath", parentPath, "a/b/", "a", nullptr},
    {"parentPath", parentPath, "a/b/c", "a/b", nullptr},
    {"parentPath", parentPath, "a\\b", "a", nullptr},
    {"parentPath", parentPath, "/a", "/", nullptr},
    {"parentPath", parentPath, "file", "file", "leafBegin > 0"},
    {"parentPath", parentPath, "file/", "file/", "leafBegin > 0"},
    {"parentPath", parentPath, "", "", "leafBegin > 0"},
    {"extension", extension, "/a/b.c/d", "", nullptr},
    {"extension", extension, "photo.TIF", ".TIF", nullptr},
    {"extension", extension, ".bashrc", "", nullptr},
    {"extension", extension, "dir/.profile", "", nullptr},
    {"extension", extension, "a\\b.jpg", ".jpg", nullptr},
    {"extension", extension, "archive.tar.gz", ".gz", nullptr},
    {"extension", extension, "name.", ".", nullptr},
    {"truncateExtension", truncateExtension, "dir/file.tar.gz", "dir/file.tar", nullptr},
    {"truncateExtension", truncateExtension, "dir/.hidden", "dir/.hidden", nullptr},
    {"truncateExtension", truncateExtension, "a.b/c", "a.b/c", nullptr},
};

TEST(PathFunctions, TableOfCases) {
    for (const PathCase& c : kPathCases) {
        // The loop has one source line for all rows, so the trace is what tells which row failed.
        SCOPED_TRACE(std::string(c.function) + "(\"" + c.input + "\")");
        if (c.report) {
            ExpectAssertion expected(c.report);
            EXPECT_EQ(str(c.call(p(c.input))), c.expected);
        } else {
            EXPECT_EQ(str(c.call(p(c.input))), c.expected);
        }
    }
}

TEST(PathFunctions, PathJoin) {
    struct Case {
        const char* first;
        const char* second;
        const char* expected;
    };
    // At most one slash is dropped at the joint: "a/" and "/b" give "a/b", but "a//" and "b" keep
    // both slashes. A backslash does not count as a separator here, so "a\" still gets a slash
    // after it.
    const Case cases[] = {
        {"a", "b", "a/b"}, {"a/", "/b", "a/b"},   {"", "b", "b"},
        {"a", "", "a"},    {"a\\", "b", "a\\/b"}, {"a//", "b", "a//b"},
        {"/", "b", "/b"},  {"a", "//b", "a//b"},  {"dir/sub", "file.tif", "dir/sub/file.tif"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(str(pathJoin(p(c.first), p(c.second))), c.expected)
            << c.first << " + " << c.second;
    }
    // Two empty parts break the asserted condition, and the result must still be an empty path.
    ExpectAssertion expected("!path1.empty() || !path2.empty()");
    EXPECT_EQ(str(pathJoin(Path(), Path())), "");
}

TEST(PathFunctions, ReplaceSpecialChars) {
    struct Case {
        const char* name;
        const char* replacement;
        const char* expected;
    };
    // In "  a:b.  " the outer spaces go, then the colon and the final dot are each replaced,
    // giving "a_b_". A dot at either end is replaced but one inside stays, as in "a.b", and a name
    // of spaces alone shrinks to one space.
    const Case cases[] = {
        {"  a:b.  ", "_", "a_b_"},
        {".", "_", "_"},
        {"   ", "_", " "},
        {"a/b\\c:d*e?f\"g<h>i|j", "-", "a-b-c-d-e-f-g-h-i-j"},
        {".x.", "", "x"},
        {"a.b", "", "a.b"},
        {"x?", "<>", "x<>"},
        // Results that would name the folder itself, or nothing, are never
        // returned.
        {"..", "", "_"},
        {".", "", "_"},
        {"..", ".", "_"},
        {"/", ".", "_"},
        {"", "_", "_"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(str(replaceSpecialChars(p(c.name), p(c.replacement))), c.expected)
            << "\"" << c.name << "\" with \"" << c.replacement << "\"";
    }
}

TEST(PathFunctions, ParseCommandArgument) {
    struct Case {
        const char* line;
        std::vector<std::string> expected;
        bool unterminatedQuote;
    };
    // A backslash before a space joins words, and inside quotes it makes a quotation mark literal;
    // outside quotes, a\"b stays as written. Text directly before an opening quote is dropped, so
    // x"y z" gives only "y z". Empty quotes yield one empty argument, an empty line yields none.
    const Case cases[] = {
        {"a \"b c\" d\\ e", {"a", "b c", "d e"}, false},
        {"\"\"", {""}, false},
        {"x\"y z\"", {"y z"}, false},
        {"  a   b  ", {"a", "b"}, false},
        {"\ta\t b", {"a", "b"}, false},
        {"\"say \\\"hi\\\"\" next", {"say \"hi\"", "next"}, false},
        {"a\\\"b", {"a\\\"b"}, false},
        {"", {}, false},
        {"\"open end", {"open end"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<Path> arguments;
        if (c.unterminatedQuote) {
            // An unclosed quote raises the assertion, yet the text up to the end of the line is
            // still returned as an argument.
            ExpectAssertion expected("!quoted");
            arguments = parseCommandArgument(p(c.line));
        } else {
            arguments = parseCommandArgument(p(c.line));
        }
        std::vector<std::string> texts;
        for (const Path& argument : arguments) {
            texts.push_back(str(argument));
        }
        EXPECT_EQ(texts, c.expected);
    }
}

}  // namespace
}  // namespace kav::filesystem
