/*
 * Checks which answer the engine gives for an image path: supported, unsupported, unreadable or
 * engine not initialized. One test writes real images in several colour spaces, depths and sizes
 * with command-line tools, the other writes broken files itself. The queries need a live
 * RunningEngine, and the last one is made after it has gone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EngineTestSupport.h"
#include "support/Commands.h"
#include "support/TempDir.h"

namespace {

using namespace enginetest;
using qeltest::quote;
using qeltest::run;

// Files made by ImageMagick, an independent writer, so the answers do not depend on our own saver.
TEST(ImageSupport, AnswersFromTheHeader) {
    if (!qeltest::haveTool("convert")) GTEST_SKIP() << "ImageMagick convert is not installed";
    qeltest::TempDir dir;
    struct Case {
        const char* name;
        const char* convertArgs;
        int expected;
    };
    const Case cases[] = {
        {"rgb.jpg", "-size 160x130 gradient:red-blue", Qel::Engine::kImageSupported},
        {"grey.jpg", "-size 160x130 gradient: -colorspace Gray", Qel::Engine::kImageSupported},
        {"rgb16.tif", "-size 160x130 gradient:green-yellow -depth 16",
         Qel::Engine::kImageSupported},
        {"rgb.png", "-size 40x30 gradient:red-blue", Qel::Engine::kImageSupported},
        {"cmyk.jpg", "-size 160x130 gradient:red-blue -colorspace CMYK",
         Qel::Engine::kImageUnsupported},
        {"lab.tif", "-size 160x130 gradient:red-blue -colorspace Lab",
         Qel::Engine::kImageUnsupported},
    };
    RunningEngine engine;
    for (const Case& c : cases) {
        const std::string path = dir.file(c.name);
        const auto made = run(std::string("convert ") + c.convertArgs + " " + quote(path));
        // Stops here if the tool failed, so that a missing file is not taken for a wrong answer of
        // the engine.
        ASSERT_EQ(made.exitCode, 0) << made.output;
        EXPECT_EQ(Qel::Engine::IsImageSupported(path), c.expected) << c.name;
    }
    // A header that claims 70000 pixels a side, beyond what the loader takes.
    if (!qeltest::haveTool("tiffset")) GTEST_SKIP() << "libtiff's tiffset is not installed";
    const std::string wide = dir.file("wide.tif");
    ASSERT_EQ(run("convert -size 100x2 xc:gray " + quote(wide)).exitCode, 0);
    // Tag 256 is the TIFF image width. Only the tag is rewritten and the pixel data stays 100 x 2,
    // so the refusal has to come from the header.
    ASSERT_EQ(run("tiffset -s 256 70000 " + quote(wide)).exitCode, 0);
    EXPECT_EQ(Qel::Engine::IsImageSupported(wide), Qel::Engine::kImageUnsupported);
}

TEST(ImageSupport, UnreadableAndDamagedFiles) {
    qeltest::TempDir dir;
    // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
    // before the engine looks.
    std::ofstream(dir.file("text.jpg")) << "not an image at all";
    std::ofstream(dir.file("cut.jpg"), std::ios::binary)
        << "\xff\xd8\xff\xe0";  // a JPEG that stops at once
    // A folder exists but cannot be read as a file, so it counts as unreadable, like a missing
    // path, and not as unsupported.
    std::filesystem::create_directory(dir.file("folder.tif"));
    {
        RunningEngine engine;
        EXPECT_EQ(Qel::Engine::IsImageSupported(dir.file("missing.jpg")),
                  Qel::Engine::kImageUnreadable);
        EXPECT_EQ(Qel::Engine::IsImageSupported(dir.file("folder.tif")),
                  Qel::Engine::kImageUnreadable);
        EXPECT_EQ(Qel::Engine::IsImageSupported(dir.file("text.jpg")),
                  Qel::Engine::kImageUnsupported);
        EXPECT_EQ(Qel::Engine::IsImageSupported(dir.file("cut.jpg")),
                  Qel::Engine::kImageUnsupported);
    }
    // The engine ended with the block above. The same file that was unsupported a moment ago now
    // gives the engine's own state instead.
    EXPECT_EQ(Qel::Engine::IsImageSupported(dir.file("text.jpg")),
              Qel::Engine::kEngineNotInitialized);
}

}  // namespace
