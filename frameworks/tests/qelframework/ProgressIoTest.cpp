// Loads and saves bring the progress they are given to exactly 1.0 on every
// path, and stop promptly when it is cancelled from another thread.

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "qelframework/Image.h"
#include "qelframework/ImageOptions.h"
#include "support/FileBytes.h"
#include "support/ImagePtr.h"
#include "support/SyntheticPixels.h"
#include "support/TempDir.h"

namespace {

using qeltest::ImagePtr;

// Counts the reports and their sum like the application's waiting progress.
class CountingProgress : public Qel::Progress {
public:
    void AddCurrentProgress(double amount) override {
        // The base class goes first, so that ProgressValue already includes this amount when
        // onReport runs. The counters are plain fields without a lock, so reports have to come
        // from one thread at a time.
        Qel::Progress::AddCurrentProgress(amount);
        ++reports;
        sum += amount;
        if (amount <= 0.0) ++emptyReports;
        if (onReport) onReport();
    }
    int reports = 0;
    int emptyReports = 0;
    double sum = 0.0;
    // Runs on the reporting thread after the counters are updated; left empty, nothing is called.
    std::function<void()> onReport;
};

// Cancels from a second thread at the first report, and waits until the
// cancellation is in place, so the rest of the work sees it.
void cancelFromAnotherThreadAtFirstReport(CountingProgress& progress) {
    progress.onReport = [&progress] {
        // The counter is raised before onReport is called, so the first report arrives here as 1
        // and later ones start no further thread.
        if (progress.reports != 1) return;
        // Joining holds up the report until Cancel has returned. Without it the work could run on
        // for an unpredictable number of reports, and the limit on them in the load test would
        // depend on scheduling.
        std::thread([&progress] { progress.Cancel(); }).join();
    };
}

std::string savedGradient(const qeltest::TempDir& dir, const std::string& name, int size) {
    ImagePtr image(qeltest::makeGradientImage(size, size, Qel::kSample8));
    Qel::ImageStatus status;
    Qel::Progress progress;
    image->Save(dir.file(name), -1, {{Qel::kImageSaveOptionTIFFCompression, Qel::Value(true)}},
                status, progress);
    return dir.file(name);
}

TEST(ProgressOfLoads, EndsAtOneOnSuccessMissingFileAndCancellation) {
    qeltest::TempDir dir;
    for (const std::string name : {"p.jpg", "p.tif"}) {
        const std::string path = savedGradient(dir, name, 400);
        Qel::ImageStatus status;

        CountingProgress ok;
        ImagePtr image(Qel::LoadFullImage(path, -1, {}, status, ok));
        EXPECT_NE(image, nullptr) << name;
        EXPECT_GT(ok.reports, 2) << name;  // reports along the way, not only at the end
        EXPECT_EQ(ok.ProgressValue(), 1.0) << name;
        // The value is compared exactly, but the sum of many small doubles needs a tolerance. The
        // sum is checked as well because the value is clamped at 1.0 and would hide amounts
        // reported beyond it.
        EXPECT_NEAR(ok.sum, 1.0, 1e-12) << name;

        CountingProgress missing;
        EXPECT_EQ(Qel::LoadFullImage(dir.file("missing-" + name), -1, {}, status, missing),
                  nullptr);
        EXPECT_EQ(status.GetCode(), Qel::ImageStatusCode::FileNotFound);
        EXPECT_EQ(missing.ProgressValue(), 1.0) << name;

        CountingProgress cancelled;
        cancelFromAnotherThreadAtFirstReport(cancelled);
        EXPECT_EQ(Qel::LoadFullImage(path, -1, {}, status, cancelled), nullptr) << name;
        EXPECT_EQ(status.GetCode(), Qel::ImageStatusCode::Cancelled) << name;
        // A cancelled load still fills the progress to the end, so whoever waits for 1.0 is not
        // left waiting.
        EXPECT_EQ(cancelled.ProgressValue(), 1.0) << name;
        EXPECT_LE(cancelled.reports, 3) << name;  // stopped at the next band
    }
}

TEST(ProgressOfSaves, EndsAtOneAndACompleteProgressGetsNothingMore) {
    qeltest::TempDir dir;
    ImagePtr image(qeltest::makeGradientImage(300, 200, Qel::kSample16));
    for (const std::string name : {"s.jpg", "s.tif"}) {
        Qel::ImageStatus status;
        CountingProgress ok;
        EXPECT_EQ(image->Save(dir.file(name), -1, {}, status, ok), 0);
        EXPECT_EQ(ok.ProgressValue(), 1.0);
        EXPECT_NEAR(ok.sum, 1.0, 1e-12);

        // The host apply reuses the progress of the render for the save.
        CountingProgress done;
        done.Complete();
        // The count is taken after Complete, which may itself report the remainder; only reports
        // made during the save should make a difference.
        const int before = done.reports;
        EXPECT_EQ(image->Save(dir.file(name), -1, {}, status, done), 0);
        EXPECT_EQ(done.reports, before) << name;
        EXPECT_EQ(done.ProgressValue(), 1.0);

        CountingProgress cancelled;
        cancelFromAnotherThreadAtFirstReport(cancelled);
        // Another file name keeps the cancelled save apart from the file written successfully
        // above.
        EXPECT_NE(image->Save(dir.file("c-" + name), -1, {}, status, cancelled), 0);
        EXPECT_EQ(status.GetCode(), Qel::ImageStatusCode::Cancelled);
        EXPECT_EQ(cancelled.ProgressValue(), 1.0);
        // Filling up to 1.0 after the cancellation must not produce reports of zero or less.
        EXPECT_EQ(cancelled.emptyReports, 0);

        CountingProgress failed;
        // The directory does not exist, so the save cannot create its file; the progress has to
        // reach 1.0 on this path too.
        EXPECT_NE(image->Save(dir.file("no/such/dir/" + name), -1, {}, status, failed), 0);
        EXPECT_EQ(failed.ProgressValue(), 1.0);
    }
}

TEST(ProgressOfLoads, PartlyUsedProgressIsFilledOnlyUpToOne) {
    qeltest::TempDir dir;
    const std::string path = savedGradient(dir, "half.tif", 200);
    CountingProgress half;
    half.AddCurrentProgress(0.5);
    Qel::ImageStatus status;
    ImagePtr image(Qel::LoadFullImage(path, -1, {}, status, half));
    ASSERT_NE(image, nullptr);
    // The sum includes the 0.5 added beforehand, so the load may contribute only the other half.
    // Reporting a full 1.0 of its own would bring the sum to 1.5.
    EXPECT_NEAR(half.sum, 1.0, 1e-12);
}

TEST(ConcurrentLoads, DistinctImagesLoadOnSeveralThreads) {
    qeltest::TempDir dir;
    const std::string jpeg = savedGradient(dir, "t.jpg", 120);
    const std::string tiff = savedGradient(dir, "t.tif", 120);
    // Declared after the directory and the paths, so it is destroyed before them: futures from
    // std::async wait for their threads on destruction, and the threads use those objects by
    // reference.
    std::vector<std::future<bool>> results;
    for (int i = 0; i < 6; ++i) {
        // The index is captured by value because the loop changes it while the threads run.
        results.push_back(std::async(std::launch::async, [&, i] {
            Qel::ImageStatus status;
            Qel::Progress progress;
            // Odd indices read the JPEG and even ones the TIFF, so three threads share each file.
            ImagePtr image(Qel::LoadFullImage(i % 2 ? jpeg : tiff, -1,
                                              {{Qel::kImageLoadOptionEXIFData, Qel::Value(true)}},
                                              status, progress));
            if (!image) return false;
            Qel::Progress saveProgress;
            // The index in the name gives each thread its own output file.
            return image->Save(dir.file(std::string("out") + std::to_string(i) + ".tif"), -1, {},
                               status, saveProgress) == 0;
        }));
    }
    for (auto& r : results) EXPECT_TRUE(r.get());
}

}  // namespace
