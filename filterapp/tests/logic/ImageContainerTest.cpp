// The image container on files made for each test: which files open, loads
// with their records, saves checked with independent tools, and the host's raw
// exchange files.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "../image/LogCapture.h"
#include "LogicTestSupport.h"
#include "TiffTagFixture.h"
#include "logic/ImageContainer.h"
#include "logic/KavPlugin.h"
#include "logic/NonDestructiveRecord.h"
#include "logic/RawDataFile.h"
#include "qelcorrectionengine/Engine.h"
#include "qelframework/Image.h"

namespace kav::plugin::logic {
namespace {

using logictest::TempFolder;

// The correction engine answers whether a file is supported; it runs for the
// whole test program.
class EngineEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // GoogleTest runs no tests when the SetUp of a global environment fails fatally, so a
        // failed engine start is reported once here and not again by each test.
        ASSERT_TRUE(Qel::Engine::Initialize(createDefaultEngineConfiguration()));
    }
    void TearDown() override { Qel::Engine::Finalize(); }
};
// The initializer of this namespace-scope pointer registers the environment before main starts the
// tests. GoogleTest takes ownership of the object and deletes it, so nothing here may.
const auto* const g_engine = ::testing::AddGlobalTestEnvironment(new EngineEnvironment);

// A result holding the pixels, changed or not.
kav::plugin::common::ImagePtr resultOf(const Qel::PixelData& source, bool invert) {
    // Sample type, layout and size are all taken from the source, because the memcpy below copies
    // the source's byte count into this buffer and relies on both being equally large.
    Qel::PixelData copy(source.GetSampleType(), source.GetSampleLayout(), source.Width(),
                        source.Height(), "");
    std::memcpy(copy.Buffer(0), source.Buffer(0), source.ByteCount());
    if (invert) {
        auto* bytes = static_cast<unsigned char*>(copy.Buffer(0));
        // Inverting byte by byte also works for 16-bit samples, whatever their byte order: 0x1234
        // becomes 0xEDCB, which is 65535 - 0x1234. No byte keeps its value, since 255 - b never
        // equals b.
        for (size_t i = 0; i < copy.ByteCount(); ++i) {
            bytes[i] = static_cast<unsigned char>(255 - bytes[i]);
        }
    }
    return kav::plugin::common::createQelImagePtr(Qel::CreateImageFromPixelData(copy));
}

// A file that cannot be read fails the test without ending it, so the caller goes on with whatever
// the vector holds.
std::vector<char> fileBytes(const std::string& path) {
    std::vector<char> bytes;
    EXPECT_TRUE(readRawDataFile(path, bytes)) << path;
    return bytes;
}

// An existing file is truncated first, so the file ends up with exactly these bytes. Errors of the
// stream are not reported.
void writeBytes(const std::string& path, const std::vector<char>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Gives each test its own container, thread context and folder. The signal handlers write to
// m_events under m_mutex, and both are destroyed before m_container because they are declared
// after it.
class Container : public ::testing::Test {
protected:
    void SetUp() override {
        m_container = std::make_unique<ImageContainer>("Palvex 3", "3", m_context,
                                                       logictest::testRecordAccess());
        m_container->loadStarted.connect([this] { record("started"); });
        m_container->loadFinished.connect(
            [this](const std::string& text) { record("finished:" + text); });
    }
    // Runs while all members still exist, since the handlers connected in SetUp use m_mutex and
    // m_events.
    void TearDown() override { m_context.drain(); }

    void record(const std::string& event) {
        // Checked inside the handler itself, so that each signal proves it arrived on the
        // context's thread. The lock lets the test read the list from a different thread.
        EXPECT_EQ(std::this_thread::get_id(), m_context.threadId());
        std::lock_guard lock(m_mutex);
        m_events.push_back(event);
    }
    // Returns a copy made under the lock, so the caller can compare it while further events
    // arrive.
    std::vector<std::string> events() {
        std::lock_guard lock(m_mutex);
        return m_events;
    }

    // Returns the stored parameters as text. The text is empty for an image without any, but also
    // for a file that failed to load, so tests that need to know look at getInputImage.
    std::string load(const std::string& path) {
        Qel::Progress progress;
        return m_container->loadImage(path, "Palvex", progress);
    }

    // The loaded pixels, changed or not, as the rendered result.
    void resultFromInput(bool invert) {
        // Needs a successful load before it: the input image is dereferenced without a check, and
        // it is null after a failed load.
        m_container->setResultImage(
            resultOf(*m_container->getInputImage()->GetPixelData(), invert));
    }

    logictest::ThreadContext m_context;
    std::unique_ptr<ImageContainer> m_container;
    std::mutex m_mutex;
    std::vector<std::string> m_events;
    TempFolder m_folder;
};

TEST_F(Container, SupportedFiles) {
    struct Case {
        const char* name;
        const char* magick;
        bool supported;
    };
    // The JPEG cases sit on both sides of the limit: 128 pixels pass, 127 fail in either
    // direction. The PNG is large enough and still refused for its format. The grey TIFF is
    // refused where a colour one of the same size passes, and 16-bit samples are accepted.
    const Case cases[] = {
        {"narrow.jpg", "-size 127x1000 xc:gray", false},
        {"smallest.jpg", "-size 128x128 xc:gray", true},
        {"short.jpg", "-size 1000x127 xc:gray", false},
        {"big.png", "-size 500x500 xc:gray", false},
        {"grey.tif", "-size 300x300 xc:gray -type Grayscale", false},
        {"colour.tif", "-size 300x300 xc:orange", true},
        {"wide16.tif", "-size 400x200 xc:orange -depth 16", true},
    };
    for (const Case& c : cases) {
        const std::string path = m_folder.path(c.name);
        logictest::makeImage(path, c.magick);
        EXPECT_EQ(m_container->isImageSupported(path), c.supported) << c.name;
    }
    EXPECT_FALSE(m_container->isImageSupported(m_folder.path("missing.jpg")));
}

TEST_F(Container, JpegLoadAnnouncesStartAndEnd) {
    EXPECT_EQ(load(logictest::samplePath("coffee.jpg")), "");
    // Compared directly after the load, so both signals must have been handled by the time
    // loadImage returns. The text after the colon is empty because there is no message.
    EXPECT_EQ(events(), (std::vector<std::string>{"started", "finished:"}));
    const auto input = m_container->getPixelData(ImageType::Input);
    EXPECT_FALSE(input->IsEmpty());
    // The pixel data handed out for Input is one pixel wide here. resultFromInput therefore takes
    // its pixels from getInputImage instead.
    EXPECT_EQ(input->Width(), 1);
    EXPECT_EQ(m_container->getLowResScale(), 0);
    // Asking for Temporary throws, whereas Input without an image gives empty pixel data, as the
    // failed load in the next test shows.
    EXPECT_THROW(m_container->getPixelData(ImageType::Temporary), std::out_of_range);
    // Starts at 0 and is filled in by the call, so a lookup that left it alone would fail the
    // check below.
    unsigned pixels = 0;
    m_container->getInputColorAtPoint(0.5F, 0.5F, 2.0F, pixels);
    EXPECT_GT(pixels, 1U);
}

TEST_F(Container, FailedLoadLeavesNoImageBehind) {
    // This load and the result after it are what the failed load must clear. If either survived,
    // the save below would write the previous photograph under the new name.
    load(logictest::samplePath("coffee.jpg"));
    resultFromInput(false);
    // The empty text is the same as for a good file without a record; the null input image is what
    // marks the failure.
    EXPECT_EQ(load(m_folder.path("missing.jpg")), "");
    EXPECT_EQ(m_container->getInputImage(), nullptr);
    EXPECT_TRUE(m_container->getPixelData(ImageType::Input)->IsEmpty());
    Qel::Progress progress;
    EXPECT_FALSE(m_container->saveImage(m_folder.path("stale.jpg"), {}, progress, {}));
    EXPECT_FALSE(std::filesystem::exists(m_folder.path("stale.jpg")));
}

TEST_F(Container, TiffResultReloadsWithItsCorrections) {
    load(logictest::samplePath("coffee.jpg"));
    resultFromInput(false);
    const Qel::Dictionary corrections{{"Brightness", Qel::Value(12)}};
    Qel::Progress progress;
    ASSERT_TRUE(m_container->saveImage(m_folder.path("edited.tif"), {}, progress, corrections));
    // tiffdump is an independent reader. It must show the record's tag, and no second directory,
    // because saveImage writes the result alone, without the unedited pixels.
    const std::string dump = logictest::runTool("tiffdump '" + m_folder.path("edited.tif") + "'");
    EXPECT_NE(dump.find("65006 (0xfdee) ASCII"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("Directory 1"), std::string::npos) << dump;

    // The other filter reads the record from directory 0 and adds its own entry.
    ImageContainer other("Quillon Pro 3", "3", m_context, logictest::testRecordAccess());
    // This container shares the context but has no handlers connected, so its signals add nothing
    // to m_events. The load returns no parameters because the record names only Palvex 3, not this
    // filter.
    Qel::Progress reload;
    EXPECT_EQ(other.loadImage(m_folder.path("edited.tif"), "Quillon", reload), "");
    ASSERT_TRUE(other.getInputImage());
    other.setResultImage(resultOf(*other.getInputImage()->GetPixelData(), false));
    Qel::Progress again;
    ASSERT_TRUE(other.saveImage(m_folder.path("again.tif"), {}, again,
                                Qel::Dictionary{{"Contrast", Qel::Value(4)}}));
    const nlohmann::json record =
        nlohmann::json::parse(logictest::readParameterTag(m_folder.path("again.tif"), 0));
    // Fatal, because the lines below index both entries.
    ASSERT_EQ(record["QelNonDestructiveData"].size(), 2U) << record;
    EXPECT_EQ(record["QelNonDestructiveData"][0]["Info"]["pluginName"], "Palvex 3");
    EXPECT_EQ(record["QelNonDestructiveData"][0]["Engine"]["Brightness"], 12);
    EXPECT_EQ(record["QelNonDestructiveData"][1]["Engine"]["Contrast"], 4);
    // The index counts from 0, so 1 is the Quillon entry that was just appended behind the Palvex
    // one.
    EXPECT_EQ(record["LastProcessedIndex"], 1);
}

// A file that holds what a result cannot keep is not replaced, by either save, and the
// container says why: further pages, images in sub-directories, an alpha channel. The program's
// own non-destructive TIFF (two pages of one size, the second holding a record of Palvex or
// Quillon) and a plain TIFF are replaced; a second page with another record is a page.
TEST_F(Container, FilesThatWouldLosePagesOrAlphaAreNotReplaced) {
    load(logictest::samplePath("coffee.jpg"));
    // Made before the table runs, because its own.tif case has neither ImageMagick arguments nor
    // pages and uses this file as it stands.
    const std::string ownNonDestructive = m_folder.path("own.tif");
    resultFromInput(false);
    Qel::Progress first;
    ASSERT_TRUE(m_container->saveNondestrImage(ownNonDestructive, "Palvex", {}, {}, first));
    struct Case {
        const char* name;
        const char* magick;  // empty: the file made above, or the pages below
        const char* loss;    // empty: replaced
        std::vector<logictest::TiffPage> pages = {};
    };
    // The two records have the same form and differ in the filter they name, so the name decides
    // whether a second page counts as the program's own.
    const std::string quillonRecord =
        createGlobalNonDestructiveDataTemplate({{"Brightness", 3}}, "Quillon Pro 3", "3.0").dump();
    const std::string otherRecord =
        createGlobalNonDestructiveDataTemplate({{"Sharpen", 3}}, "Trevalo 3", "3.0").dump();
    // The page values are width, height, three colour values, record, number of sub-directory
    // images and alpha. In reduced-copies-and-record.tif the first page brings two sub-images and
    // the second holds a Quillon record: 2 + 2 = 4 images, 2 of them in sub-directories. The
    // record page, which alone would be replaceable, does not excuse them.
    const Case cases[] = {
        {"pages.tif", "-size 200x150 xc:orange xc:navy", "it holds 2 pages"},
        {"alpha.tif", "-size 200x150 xc:orange -alpha set -channel A -evaluate set 40%",
         "it holds an alpha channel"},
        {"plain.tif", "-size 200x150 xc:orange", ""},
        {"own.tif", "", ""},
        {"quillon-pages.tif", "", "", {{64, 48}, {64, 48, 1, 2, 3, quillonRecord}}},
        {"reduced-copy.tif",
         "",
         "it holds 2 images, 1 of them in a sub-directory (SubIFD)",
         {{64, 48, 9, 9, 9, "", 1}}},
        {"reduced-copies-and-record.tif",
         "",
         "it holds 4 images, 2 of them in sub-directories (SubIFDs)",
         {{64, 48, 9, 9, 9, "", 2}, {64, 48, 1, 2, 3, quillonRecord}}},
        {"garbage-record.tif", "", "it holds 2 pages", {{64, 48}, {64, 48, 1, 2, 3, "garbage"}}},
        {"other-record.tif", "", "it holds 2 pages", {{64, 48}, {64, 48, 1, 2, 3, otherRecord}}},
        {"record-on-other-size.tif",
         "",
         "it holds 2 pages",
         {{64, 48}, {32, 48, 1, 2, 3, quillonRecord}}},
        {"record-beside-alpha.tif",
         "",
         "it holds an alpha channel",
         {{64, 48}, {64, 48, 1, 2, 3, quillonRecord, 0, true}}},
        {"record-on-first-page.tif",
         "",
         "it holds 2 pages",
         {{64, 48, 1, 2, 3, quillonRecord}, {64, 48}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string target = m_folder.path(c.name);
        // At most one of these two lines writes the file in any case of the table, and for own.tif
        // neither does.
        if (*c.magick != 0) logictest::makeImage(target, c.magick);
        if (!c.pages.empty()) logictest::writeRgbTiffPages(target, c.pages);
        const auto before = fileBytes(target);
        const std::string loss = m_container->replacementLoss(target).text();
        // rfind with position 0 tests whether the text starts with c.loss. An empty c.loss matches
        // every text, so the next check is needed to make sure that a replaceable file reports
        // nothing.
        EXPECT_EQ(loss.rfind(c.loss, 0), 0U) << loss;
        EXPECT_EQ(loss.empty(), *c.loss == 0) << loss;
        // The result is set anew before each of the two saves, so that a refusal can come only
        // from the target file and not from a missing result.
        resultFromInput(false);
        Qel::Progress plain;
        LogCapture log;
        SaveFailure failure;
        EXPECT_EQ(m_container->saveImage(target, {}, plain, {}, &failure), loss.empty());
        EXPECT_EQ(failure.reason,
                  loss.empty() ? SaveFailure::Reason::None : SaveFailure::Reason::WouldLose);
        EXPECT_EQ(failure.loss.text(), loss);
        resultFromInput(false);
        Qel::Progress nonDestructive;
        // For a replaceable file this save meets the file that saveImage has just written, not the
        // one the case describes.
        EXPECT_EQ(m_container->saveNondestrImage(target, "Palvex", {}, {}, nonDestructive),
                  loss.empty());
        if (!loss.empty()) {
            EXPECT_EQ(fileBytes(target), before);
            // Two messages, one from each refused save. LogCapture is created inside the loop, so
            // earlier cases do not count.
            EXPECT_EQ(log.count(target + " is not replaced: " + loss), 2);
        }
    }
    // A path without a file has nothing to lose, and neither has an ordinary JPEG.
    EXPECT_TRUE(m_container->replacementLoss(m_folder.path("missing.tif")).empty());
    EXPECT_TRUE(m_container->replacementLoss(logictest::samplePath("coffee.jpg")).empty());
    std::vector<std::string> names;
    for (const Case& c : cases) names.emplace_back(c.name);
    std::sort(names.begin(), names.end());
    // The folder must hold the files of the table and nothing else, so neither a refused nor a
    // finished save may leave a temporary file behind.
    EXPECT_EQ(m_folder.entries(), names);
}

// A photograph whose name says no format (a browser's photo.jfif, a name without an extension) is
// opened for what its content is and saved over in that format; a new file must name one.
TEST_F(Container, AFileWhoseNameSaysNoFormatIsSavedOverInItsOwn) {
    // The stream is a temporary that is closed at the end of its statement, so the copy is
    // complete on disk before its path is returned.
    const auto copy = [&](const std::string& from, const char* to) {
        const std::vector<char> bytes = fileBytes(from);
        std::ofstream(m_folder.path(to), std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return m_folder.path(to);
    };
    const std::string tiff = m_folder.path("photo.tif");
    logictest::writeRgbTiffPages(tiff, {{160, 140}});
    // The copies are made while this table is initialised, so photo.tif must already exist for the
    // last case.
    const struct {
        std::string path;
        const char* format;
    } cases[] = {
        {copy(logictest::samplePath("coffee.jpg"), "photo.jfif"), "JPEG"},
        {copy(logictest::samplePath("coffee.jpg"), "photo"), "JPEG"},
        {copy(tiff, "scan"), "TIFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        load(c.path);
        ASSERT_NE(m_container->getInputImage(), nullptr);
        resultFromInput(false);
        Qel::Progress progress;
        SaveFailure failure;
        EXPECT_TRUE(m_container->saveImage(c.path, {}, progress, {}, &failure)) << failure.message;
        // An independent tool names the format now in the file. Saving a JPEG under a name without
        // an extension must give a JPEG again, and a TIFF a TIFF.
        EXPECT_EQ(logictest::runTool("identify -quiet -format '%m' '" + c.path + "'"), c.format);
    }
    // A fresh image and result, so that only the name can cause the refusal. new.jfif does not
    // exist yet, so there is no content to take a format from.
    load(logictest::samplePath("coffee.jpg"));
    resultFromInput(false);
    Qel::Progress progress;
    EXPECT_FALSE(m_container->saveImage(m_folder.path("new.jfif"), {}, progress, {}));
}

// A TIFF of `count` pages: the one page of `onePage`, a little-endian TIFF, repeated by linking
// copies of its directory, whose values all lie outside it.
void writeManyPages(const std::string& path, const std::vector<char>& onePage, unsigned count) {
    // The caller must pass a count of at least 1, as the loop below decrements the unsigned value
    // before testing it.
    std::vector<char> tiff = onePage;
    // Reads two bytes, low byte first. The casts to unsigned char keep bytes above 127 from being
    // sign-extended into the upper bits.
    const auto u16 = [&](std::size_t at) {
        return static_cast<unsigned>(static_cast<unsigned char>(tiff[at]) |
                                     static_cast<unsigned char>(tiff[at + 1]) << 8);
    };
    const auto put32 = [&](std::size_t at, std::size_t value) {
        for (int i = 0; i < 4; ++i) tiff[at + i] = static_cast<char>(value >> (8 * i));
    };
    // Bytes 4 to 7 of a TIFF header hold the offset of the first directory, put together here from
    // two 16-bit halves.
    const std::size_t first = u16(4) | u16(6) << 16;
    // A directory is a 2-byte entry count and 12 bytes for each entry, so 10 entries give 122
    // bytes. The 4-byte link to the next directory follows and is not included.
    const std::size_t size = 2 + 12 * u16(first);
    // Copied out first, because the loop inserts into tiff, and a vector must not be given a range
    // of its own elements to insert.
    const std::vector<char> directory(tiff.begin() + static_cast<std::ptrdiff_t>(first),
                                      tiff.begin() + static_cast<std::ptrdiff_t>(first + size));
    // next is the position of the link still to be filled. Each round points it at the end of the
    // file, appends the directory there and moves next to the copy's own link, whose four zero
    // bytes end the chain unless another round follows. A count of 3 gives two rounds and three
    // pages.
    for (std::size_t next = first + size; --count > 0;) {
        put32(next, tiff.size());
        tiff.insert(tiff.end(), directory.begin(), directory.end());
        next = tiff.size();
        tiff.insert(tiff.end(), 4, '\0');
    }
    std::ofstream(path, std::ios::binary)
        .write(tiff.data(), static_cast<std::streamsize>(tiff.size()));
}

// A file of tens of thousands of pages is judged in one walk over them: reading each page by its
// number walked the chain from its start every time, and the save hung for many minutes.
TEST_F(Container, AFileOfManyPagesIsNotReplacedAndSaysHowMany) {
    const std::string onePage = m_folder.path("one.tif");
    logictest::writeRgbTiffPages(onePage, {{16, 16}});
    const std::string target = m_folder.path("pages.tif");
    // All pages point to the same pixels, so each further page costs only its directory and link,
    // and the file stays small for its 30000 pages.
    writeManyPages(target, fileBytes(onePage), 30000);
    EXPECT_EQ(m_container->replacementLoss(target).text(),
              "it holds 30000 pages, and the result would keep only the first");
}

TEST_F(Container, NonDestructiveTiffReloadsTheUneditedPixels) {
    load(logictest::samplePath("coffee.jpg"));
    // Copied before the save, because loading nd.tif below replaces the container's input image.
    const auto original = resultOf(*m_container->getInputImage()->GetPixelData(), false);
    // Inverted, so that every byte of the edited page differs from the unedited one and loading
    // the wrong page cannot go unnoticed.
    resultFromInput(true);
    Qel::Progress progress;
    ASSERT_TRUE(m_container->saveNondestrImage(m_folder.path("nd.tif"), "Palvex",
                                               Qel::Dictionary{{"Brightness", Qel::Value(5)}}, {},
                                               progress));
    const std::string info = logictest::runTool("tiffinfo '" + m_folder.path("nd.tif") + "'");
    // The first and the last occurrence are at different places only if the text appears at least
    // twice.
    EXPECT_NE(info.find("TIFF Directory at offset"), info.rfind("TIFF Directory at offset"))
        << "two directories expected: " << info;

    EXPECT_EQ(load(m_folder.path("nd.tif")), R"({"Brightness":5})");
    const Qel::PixelData* reloaded = m_container->getInputImage()->GetPixelData();
    const Qel::PixelData* unedited = original->GetPixelData();
    // Fatal, because memcmp below reads this many bytes from both buffers.
    ASSERT_EQ(reloaded->ByteCount(), unedited->ByteCount());
    EXPECT_EQ(std::memcmp(reloaded->Buffer(0), unedited->Buffer(0), unedited->ByteCount()), 0);
}

TEST_F(Container, FailedSaveKeepsTheResultForAnotherAttempt) {
    load(logictest::samplePath("coffee.jpg"));
    resultFromInput(false);
    Qel::Progress failed;
    SaveFailure failure;
    EXPECT_FALSE(
        m_container->saveImage(m_folder.path("no/such/folder/out.jpg"), {}, failed, {}, &failure));
    // The system's own reason, without the names of the files the save tried.
    EXPECT_EQ(failure.reason, SaveFailure::Reason::NotWritten);
    EXPECT_EQ(failure.message, std::strerror(ENOENT));
    Qel::Progress retry;
    // No new result is set in between, so this save succeeds only if the failed one kept it.
    EXPECT_TRUE(m_container->saveImage(m_folder.path("out.jpg"), {}, retry, {}));
    EXPECT_EQ(m_folder.entries(), std::vector<std::string>{"out.jpg"});
}

TEST_F(Container, CancelledSaveLeavesTheExistingFileAsItWas) {
    load(logictest::samplePath("coffee.jpg"));
    resultFromInput(false);
    const std::string target = m_folder.path("keep.tif");
    // A plain one-page file, which a save would normally replace, so only the cancelled progress
    // can stop this one.
    logictest::writeRgbTiff(target, 4, 4, 1, 2, 3, "");
    const auto before = fileBytes(target);
    Qel::Progress cancelled;
    cancelled.Cancel();
    EXPECT_FALSE(m_container->saveImage(target, {}, cancelled, {}));
    EXPECT_EQ(fileBytes(target), before);
    // The cancelled save must not leave a temporary file beside the target either.
    EXPECT_EQ(m_folder.entries(), std::vector<std::string>{"keep.tif"});
}

// The parameter is the number of bits per sample, and each depth runs as a test of its own with a
// fresh container.
class RawHostFile : public Container, public ::testing::WithParamInterface<int> {};

TEST_P(RawHostFile, RoundTripsByteIdentically) {
    const int depth = GetParam();
    const int width = 1000;
    const int height = 800;
    // Three samples per pixel: 2,400,000 bytes at 8 bits and 4,800,000 at 16. The product is
    // formed before dividing by 8.
    std::vector<char> bytes(static_cast<size_t>(width) * height * 3 * depth / 8);
    for (size_t i = 0; i < bytes.size(); ++i) {
        // A pattern that changes from byte to byte (0x00, 0xDD, 0xBB and so on), so swapped
        // channels, swapped sample bytes or shifted rows show up in the comparison.
        bytes[i] = static_cast<char>((i * 7919U) >> 3);
    }
    const std::string raw = m_folder.path("host.raw");
    writeBytes(raw, bytes);
    ASSERT_TRUE(m_container->loadRawByteImage(raw, width, height, depth, ""));
    EXPECT_EQ(events(), (std::vector<std::string>{"started", "finished:"}));
    EXPECT_EQ(m_container->getLowResScale(), 0);  // 1000 × 800 against 500 × 500
    resultFromInput(false);
    const std::string back = m_folder.path("back.raw");
    // The target already holds other content, so the save must replace it rather than append or
    // refuse.
    writeBytes(back, {'o', 'l', 'd'});
    ASSERT_TRUE(m_container->saveToRawByteImage(back));
    // Starts at -1, so a status that was never filled in does not pass for the 0 that cmp returns
    // for equal files.
    int status = -1;
    logictest::runTool("cmp '" + raw + "' '" + back + "'", &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::filesystem::file_size(back), bytes.size());
}

INSTANTIATE_TEST_SUITE_P(Depths, RawHostFile, ::testing::Values(8, 16));

TEST_F(Container, RawHostFileWithWrongSizesIsRefused) {
    const std::string raw = m_folder.path("host.raw");
    // 180,000 bytes, exactly right for 300 × 200 at 8 bits, so each case below is wrong only in
    // the numbers it passes.
    writeBytes(raw, std::vector<char>(300 * 200 * 3, 'x'));
    struct Case {
        int width, height, depth;
    };
    // 201 rows would need 180,900 bytes and 16 bits 360,000. The last case multiplies out to about
    // 2.8e19 bytes, more than 64 bits can hold, so a size check that wrapped around could be
    // fooled.
    for (const Case& c : {Case{300, 201, 8}, Case{300, 200, 16}, Case{0, 200, 8}, Case{300, -1, 8},
                          Case{300, 200, 12}, Case{2147483647, 2147483647, 16}}) {
        // A good image is loaded before each attempt, so the empty input afterwards shows that the
        // refused load cleared it.
        load(logictest::samplePath("coffee.jpg"));
        EXPECT_FALSE(m_container->loadRawByteImage(raw, c.width, c.height, c.depth, ""))
            << c.width << " x " << c.height << " @ " << c.depth;
        EXPECT_TRUE(m_container->getPixelData(ImageType::Input)->IsEmpty());
        EXPECT_EQ(m_container->getInputImage(), nullptr);
    }
    EXPECT_FALSE(m_container->loadRawByteImage(m_folder.path("missing.raw"), 10, 10, 8, ""));
    // Every load ended, refused or not.
    const auto all = events();
    EXPECT_EQ(std::count(all.begin(), all.end(), "started"),
              std::count(all.begin(), all.end(), "finished:"));
}

TEST_F(Container, RawFileIsNotTouchedWithoutAResult) {
    const std::string raw = m_folder.path("host.raw");
    writeBytes(raw, std::vector<char>(300 * 200 * 3, 'x'));
    ASSERT_TRUE(m_container->loadRawByteImage(raw, 300, 200, 8, ""));
    // No result was set, so the save must refuse before it opens the file for writing, which would
    // truncate the host's data.
    EXPECT_FALSE(m_container->saveToRawByteImage(raw));
    EXPECT_EQ(fileBytes(raw).size(), 300U * 200U * 3U);
}

TEST_F(Container, HostColourProfileIsAttached) {
    const std::string raw = m_folder.path("host.raw");
    writeBytes(raw, std::vector<char>(300 * 200 * 3, 'x'));
    Qel::ColorSpace* wide = Qel::ColorSpace::CreateWideGamutRGBColorSpace();
    // Taken while the colour space is still held, as Release follows on the next line and the
    // bytes are used after it.
    const Qel::ByteArray icc = wide->GetICCData();
    wide->Release();
    const std::string iccPath = m_folder.path("host.icc");
    writeBytes(iccPath,
               std::vector<char>(reinterpret_cast<const char*>(icc.Bytes()),
                                 reinterpret_cast<const char*>(icc.Bytes()) + icc.Count()));

    m_container->loadColorProfile(iccPath);  // before any image: nothing happens
    EXPECT_EQ(m_container->exif(), nullptr);
    ASSERT_TRUE(m_container->loadRawByteImage(raw, 300, 200, 8, iccPath));
    // The caller has to release the returned profile, which is why each one obtained here is
    // matched by a Release.
    Qel::ColorSpace* attached = m_container->exif()->GetICCProfileCopy();
    ASSERT_NE(attached, nullptr);
    EXPECT_EQ(attached->GetICCData().Count(), icc.Count());
    attached->Release();
    m_container->loadColorProfile("");  // an empty path changes nothing
    Qel::ColorSpace* kept = m_container->exif()->GetICCProfileCopy();
    // Not fatal, so the pointer is tested again before it is released.
    EXPECT_NE(kept, nullptr);
    if (kept != nullptr) {
        kept->Release();
    }
}

}  // namespace
}  // namespace kav::plugin::logic
