// Saving all open files in one request, checked on disk with independent tools.

#include <gtest/gtest.h>

#include <condition_variable>
#include <fstream>

#include "LogicTestSupport.h"
#include "TiffTagFixture.h"
#include "logic/KavPlugin.h"
#include "logic/RawDataFile.h"

namespace kav::plugin::logic {
namespace {

using logictest::runTool;

// Records each step with the progress value it started at, and lets the test
// wait for a value whether or not the progress was cancelled.
class RecordingProgress : public Qel::Progress {
public:
    // Stores the value before the step has added anything, so the tests can see where in the whole
    // each file begins.
    void SetCurrentStep(const std::string& name) override {
        std::lock_guard lock(m_mutex);
        m_steps.emplace_back(name, ProgressValue());
    }
    // The value is raised first and the lock taken afterwards. A waiter that has just checked the
    // old value still holds the lock until it sleeps, so it cannot miss this notification.
    void AddCurrentProgress(double amount) override {
        Qel::Progress::AddCurrentProgress(amount);
        std::lock_guard lock(m_mutex);
        m_condition.notify_all();
    }
    void Cancel() override {
        Qel::Progress::Cancel();
        std::lock_guard lock(m_mutex);
        m_condition.notify_all();
    }
    // Returns false after 60 seconds instead of hanging the test. The small tolerance is for sums
    // of fractions such as thirds, which may end just below 1.0.
    bool waitForValue(double value) {
        std::unique_lock lock(m_mutex);
        return m_condition.wait_for(lock, std::chrono::seconds(60),
                                    [&] { return ProgressValue() >= value - 1e-9; });
    }
    // Hands out a copy made under the lock, since the batch may still be recording steps on
    // another thread.
    std::vector<std::pair<std::string, double>> steps() {
        std::lock_guard lock(m_mutex);
        return m_steps;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_condition;
    std::vector<std::pair<std::string, double>> m_steps;
};

class BatchSave : public ::testing::Test {
protected:
    // Three kinds of input: a JPEG, a TIFF with the same picture, and a text that merely has the
    // name of a JPEG. The last one is there to fail, so each batch over these files has one file
    // to report.
    void SetUp() override {
        m_plugin = createKavPlugin(createDefaultEngineConfiguration(), "Palvex 3", "3", m_context,
                                   logictest::testRecordAccess());
        m_engine = m_plugin->getProcessingEngine();
        std::filesystem::copy_file(logictest::samplePath("coffee.jpg"), m_folder.path("a.jpg"));
        logictest::makeImage(m_folder.path("b.tif"),
                             "'" + logictest::samplePath("coffee.jpg") + "'");
        std::ofstream(m_folder.path("c.jpg")) << "not a picture";
    }
    // Runs before the members are destroyed, so calls still waiting in the context are dealt with
    // while the folder exists.
    void TearDown() override { m_context.drain(); }

    // The order counts: steps and failures are expected in this sequence, and the settings trees
    // are matched to it by position.
    std::vector<std::string> paths() const {
        return {m_folder.path("a.jpg"), m_folder.path("b.tif"), m_folder.path("c.jpg")};
    }

    // Runs the batch the way save-all does: its own first file is step 1.
    std::shared_ptr<std::vector<FailedSave>> save(
        const std::shared_ptr<RecordingProgress>& progress, const std::string& sourceName,
        bool cancelAtOnce = false) {
        // Shared with the batch, which fills the list while this thread waits.
        auto failed = std::make_shared<std::vector<FailedSave>>();
        // Three files and the caller's own make four steps of 0.25. The batch therefore starts at
        // 0.25 and its last file brings the value to 1.0.
        progress->AddCurrentProgress(0.25);
        // One tree for each path. UIParams is added to show that it does not reach the record
        // written to the file.
        std::vector<Qel::Dictionary> trees(
            3, Qel::Dictionary{{"Brightness", Qel::Value(9)}, {"UIParams", Qel::Value("ui")}});
        m_engine->requestToSaveBatchImages(progress, IImageContainer::SaveOptions(), paths(),
                                           std::move(trees), sourceName, failed, "Saving %* of %*");
        if (cancelAtOnce) {
            // Cancelled after the request was made, so the batch is already queued or running.
            progress->Cancel();
        }
        // The list is read after this wait, when the batch has finished with its files.
        EXPECT_TRUE(progress->waitForValue(1.0));
        return failed;
    }

    // Declared before the plugin and the engine, so it is destroyed after them; the plugin is
    // created over this context.
    logictest::ThreadContext m_context;
    std::shared_ptr<IKavPlugin> m_plugin;
    std::shared_ptr<IProcessingEngine> m_engine;
    logictest::TempFolder m_folder;
};

// With an empty source name the files are saved in the ordinary way. The broken file takes up its
// step like the others, so the progress still reaches 1.0.
TEST_F(BatchSave, SavesEveryFileItCanAndReportsTheRest) {
    std::vector<char> broken;
    ASSERT_TRUE(readRawDataFile(m_folder.path("c.jpg"), broken));
    auto progress = std::make_shared<RecordingProgress>();
    const auto failed = save(progress, "");

    EXPECT_EQ(logictest::pathsOf(*failed), std::vector<std::string>{m_folder.path("c.jpg")});
    // The two placeholders of the message receive the step number and the total, and the numbering
    // starts at 2 because the caller's file was step 1.
    EXPECT_EQ(progress->steps(),
              (std::vector<std::pair<std::string, double>>{
                  {"Saving 2 of 4", 0.25}, {"Saving 3 of 4", 0.5}, {"Saving 4 of 4", 0.75}}));
    EXPECT_EQ(runTool("identify -format '%m %wx%h' '" + m_folder.path("a.jpg") + "'"),
              "JPEG 600x400");
    // The settings are recorded in the TIFF but not in the JPEG.
    EXPECT_EQ(logictest::readParameterTag(m_folder.path("a.jpg"), 0), "");
    const std::string info = runTool("tiffinfo '" + m_folder.path("b.tif") + "'");
    EXPECT_NE(info.find("Image Width: 600 Image Length: 400"), std::string::npos) << info;
    const std::string record = logictest::readParameterTag(m_folder.path("b.tif"), 0);
    EXPECT_NE(record.find(R"("Brightness":9)"), std::string::npos) << record;
    EXPECT_EQ(record.find("UIParams"), std::string::npos) << record;
    // The failed file is untouched and nothing half-written is left behind.
    std::vector<char> after;
    ASSERT_TRUE(readRawDataFile(m_folder.path("c.jpg"), after));
    EXPECT_EQ(after, broken);
    EXPECT_EQ(m_folder.entries(), (std::vector<std::string>{"a.jpg", "b.tif", "c.jpg"}));
}

// A source name that is not empty selects this workflow. The record then sits in the second
// directory, index 1, while an ordinary save has it at index 0.
TEST_F(BatchSave, NonDestructiveWorkflowWritesTiffFilesWithTheUneditedImage) {
    auto progress = std::make_shared<RecordingProgress>();
    const auto failed = save(progress, "Palvex");
    EXPECT_EQ(failed->size(), 1U);
    const std::string info = runTool("tiffinfo '" + m_folder.path("b.tif") + "'");
    // The first and the last match differ just when the text occurs at least twice. With no match
    // both are npos and the check fails too.
    EXPECT_NE(info.find("TIFF Directory at offset"), info.rfind("TIFF Directory at offset"))
        << "two directories expected: " << info;
    EXPECT_NE(logictest::readParameterTag(m_folder.path("b.tif"), 1).find(R"("Brightness":9)"),
              std::string::npos);
    // A JPEG stays an ordinary JPEG.
    EXPECT_EQ(runTool("identify -format '%m' '" + m_folder.path("a.jpg") + "'"), "JPEG");
}

// A file of two pages would keep only its first: it is reported and left as it was, in either
// workflow, while the other files are saved.
TEST_F(BatchSave, AFileOfTwoPagesIsReportedAndLeftAsItWas) {
    const std::string twoPages = m_folder.path("b.tif");
    // Two pictures given for one TIFF become two pages, and the file replaces the b.tif made in
    // SetUp.
    logictest::makeImage(twoPages,
                         "'" + logictest::samplePath("coffee.jpg") + "' -size 300x200 xc:navy");
    std::vector<char> before;
    ASSERT_TRUE(readRawDataFile(twoPages, before));
    // The second pass can use the same folder because the first must have left the two-page file
    // as it was.
    for (const std::string sourceName : {"", "Palvex"}) {
        SCOPED_TRACE(sourceName);
        auto progress = std::make_shared<RecordingProgress>();
        const auto failed = save(progress, sourceName);
        EXPECT_EQ(logictest::pathsOf(*failed),
                  (std::vector<std::string>{twoPages, m_folder.path("c.jpg")}));
        // Each with why: the pages it would lose, and the decoder's message on what it read.
        ASSERT_EQ(failed->size(), 2U);
        EXPECT_EQ((*failed)[0].failure.reason, SaveFailure::Reason::WouldLose);
        EXPECT_EQ((*failed)[0].failure.loss.kind, ReplacementLoss::Kind::Pages);
        EXPECT_EQ((*failed)[0].failure.loss.pages, 2U);
        EXPECT_EQ((*failed)[1].failure.reason, SaveFailure::Reason::Unreadable);
        EXPECT_NE((*failed)[1].failure.message.find(m_folder.path("c.jpg")), std::string::npos)
            << (*failed)[1].failure.message;
        std::vector<char> after;
        ASSERT_TRUE(readRawDataFile(twoPages, after));
        EXPECT_EQ(after, before);
    }
    EXPECT_EQ(m_folder.entries(), (std::vector<std::string>{"a.jpg", "b.tif", "c.jpg"}));
}

// Each result carries its input's EXIF and embedded profile; a file without a profile is saved
// without one. Read back with exiftool.
TEST_F(BatchSave, ResultsKeepTheInputsExifAndProfile) {
    // The profile comes from the library, so no sample file is needed. The reference obtained here
    // is given back as soon as the bytes are held in icc.
    Qel::ColorSpace* wide = Qel::ColorSpace::CreateWideGamutRGBColorSpace();
    const Qel::ByteArray icc = wide->GetICCData();
    wide->Release();
    const std::string iccPath = m_folder.path("wide.icc");
    std::ofstream(iccPath, std::ios::binary)
        .write(reinterpret_cast<const char*>(icc.Bytes()),
               static_cast<std::streamsize>(icc.Count()));
    const std::string description = runTool("exiftool -s3 -ProfileDescription '" + iccPath + "'");
    // An empty description would let the later comparison succeed without a profile, so the test
    // stops here.
    ASSERT_FALSE(description.empty());
    for (const std::string name : {"a.jpg", "b.tif"}) {
        // Tags the inputs themselves, because the batch saves each file over its own source.
        // Without -overwrite_original the tool would leave backup copies in the folder.
        runTool("exiftool -q -overwrite_original -Make=Kavtest '-ICC_Profile<=" + iccPath + "' '" +
                m_folder.path(name) + "'");
    }
    logictest::makeImage(m_folder.path("plain.jpg"), "-size 64x48 gradient:red-blue");

    auto failed = std::make_shared<std::vector<FailedSave>>();
    auto progress = std::make_shared<RecordingProgress>();
    progress->AddCurrentProgress(0.25);  // save-all's own first step
    const std::vector<std::string> files = {m_folder.path("a.jpg"), m_folder.path("b.tif"),
                                            m_folder.path("plain.jpg")};
    m_engine->requestToSaveBatchImages(progress, IImageContainer::SaveOptions(), files,
                                       std::vector<Qel::Dictionary>(3, Qel::Dictionary()), "",
                                       failed, "Saving %* of %*");
    ASSERT_TRUE(progress->waitForValue(1.0));
    EXPECT_TRUE(failed->empty());

    for (const std::string name : {"a.jpg", "b.tif"}) {
        SCOPED_TRACE(name);
        // The -s3 option prints bare values, one to a line in the order asked, so the maker comes
        // first and the profile name second.
        EXPECT_EQ(runTool("exiftool -s3 -Make -ProfileDescription '" + m_folder.path(name) + "'"),
                  "Kavtest\n" + description);
    }
    EXPECT_EQ(runTool("exiftool -s3 -ProfileDescription '" + m_folder.path("plain.jpg") + "'"), "");
}

// Saving files over themselves with the options taken from each source: an LZW TIFF stays LZW
// and a JPEG keeps its quality, whatever the user's choices; without the flag the choices hold.
TEST_F(BatchSave, OptionsFromTheSourceFileOverrideTheUsersChoices) {
    // Both files are made anew in each pass, since the save before has overwritten them with its
    // own compression and quality.
    for (const bool fromExif : {true, false}) {
        SCOPED_TRACE(fromExif ? "from the source" : "the user's choices");
        const std::string tiff = m_folder.path("lzw.tif");
        const std::string jpeg = m_folder.path("q60.jpg");
        const std::string sample = "'" + logictest::samplePath("coffee.jpg") + "'";
        logictest::makeImage(tiff, sample + " -compress LZW");
        logictest::makeImage(jpeg, sample + " -quality 60");
        IImageContainer::SaveOptions options;
        // Chosen to differ from the sources, which have LZW and quality 60, so the result shows
        // which side won.
        options.tiffCompression = 0;
        options.jpegQuality = 95;
        options.optionsFromExif = fromExif;
        auto failed = std::make_shared<std::vector<FailedSave>>();
        auto progress = std::make_shared<RecordingProgress>();
        // Two files and the caller's own step make three parts of one third.
        progress->AddCurrentProgress(1.0 / 3.0);
        m_engine->requestToSaveBatchImages(progress, options, {tiff, jpeg},
                                           std::vector<Qel::Dictionary>(2), "", failed,
                                           "Saving %* of %*");
        ASSERT_TRUE(progress->waitForValue(1.0));
        EXPECT_TRUE(failed->empty());
        EXPECT_EQ(runTool("identify -quiet -format '%C' '" + tiff + "'"),
                  fromExif ? "LZW" : "None");
        EXPECT_EQ(runTool("identify -format '%Q' '" + jpeg + "'"), fromExif ? "60" : "95");
    }
}

// A cancelled batch still works through its three steps and raises the value to 1.0, or the wait
// in save() would time out. The single failure is the broken file; cancelling adds none.
TEST_F(BatchSave, CancellingDoesNotStopABatchThatRuns) {
    auto progress = std::make_shared<RecordingProgress>();
    const auto failed = save(progress, "", true);
    EXPECT_EQ(failed->size(), 1U);
    EXPECT_EQ(progress->steps().size(), 3U);
    EXPECT_FALSE(logictest::readParameterTag(m_folder.path("b.tif"), 0).empty());
}

TEST_F(BatchSave, TheCallerMayStopWaiting) {
    // The caller drops its list and its progress at once; the task keeps what it
    // needs and the engine's shutdown still joins it cleanly.
    {
        auto failed = std::make_shared<std::vector<FailedSave>>();
        std::vector<Qel::Dictionary> trees(3);
        IImageContainer::SaveOptions options;
        options.jpegQuality = 50;
        m_engine->requestToSaveBatchImages(std::make_shared<Qel::Progress>(), options, paths(),
                                           std::move(trees), "", failed, "Saving %* of %*");
    }
    // The engine reference goes first and the plugin after it, while the batch may still be
    // waiting or running.
    m_engine.reset();
    m_plugin.reset();
    // Holds whether or not the save of this file took place: replacing it must not leave the path
    // empty.
    EXPECT_TRUE(std::filesystem::exists(m_folder.path("a.jpg")));
}

}  // namespace
}  // namespace kav::plugin::logic
