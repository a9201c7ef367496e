// Saving through the real processing side, checked with independent tools: each kind of result,
// the non-destructive round trip, saves that fail (the file on disk, the history and the image
// shown stay as they were), saving every open file with its own history, and the user's saves,
// which keep the last edit.

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "ImageFilesFixture.h"
#include "LogCapture.h"
#include "ProgramRun.h"
#include "image/FilesNavigator.h"
#include "logic/ValueJson.h"
#include "qelframework/PixelData.h"
#include "window/WaitingProgress.h"

using filestest::fileUrl;
using kavtest::runTool;

namespace {

// A checker's answer about a file.
QString tool(const std::string& command, const QString& path) {
    return filestest::toolOutput(command + " '" + path.toStdString() + "'");
}

// The record in tag 65006 of a TIFF directory, as tiffinfo prints it; empty without one.
QString tiffTag(const QString& path, int directory) {
    return filestest::toolOutput("tiffinfo -D -" + std::to_string(directory) + " '" +
                                 path.toStdString() +
                                 "' 2>/dev/null | sed -n 's/^  Tag 65006: //p'");
}

int tiffDirectories(const QString& path) {
    return tool("tiffdump", path).count(QStringLiteral("Directory "));
}

// The parameter tree of this filter's entry in a record.
Qel::Dictionary recordedTree(const QString& record) {
    const nlohmann::json parsed = nlohmann::json::parse(record.toStdString(), nullptr, false);
    if (parsed.is_discarded()) return {};
    const auto& entries = parsed["QelNonDestructiveData"];
    const auto& entry = entries[parsed["LastProcessedIndex"].get<std::size_t>()];
    bool isDictionary = false;
    return kav::ValueFromJson(entry["Engine"].dump()).AsDictionary(&isDictionary);
}

}  // namespace

class ImageSavingTest : public filestest::FilesTestCase {
    Q_OBJECT
private:
    bool saveTo(const QUrl& target) {
        const int before = stack->saved.count();
        stack->files->save(target);
        return stack->waitForSaves(before + 1);
    }
    bool lastSaveSucceeded() const { return stack->saved.last().first().toBool(); }
    // The pixels of the image shown. A render of the same image may replace the buffer at any
    // time (a zoom after the load), so the pixels are compared, not the buffer.
    QByteArray shownPixels() const {
        const auto pixels =
            stack->plugin->getImageContainer()->getPixelData(kav::plugin::logic::ImageType::Input);
        if (!pixels || pixels->IsEmpty()) return {};
        return QByteArray(static_cast<const char*>(pixels->Buffer(0)),
                          static_cast<qsizetype>(pixels->ByteCount()));
    }

private Q_SLOTS:
    void savesEachKind_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("compression");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("identified");
        QTest::newRow("JPEG at the chosen quality") << "out.jpg" << 0 << 1 << "JPEG 600x400 q80";
        QTest::newRow("TIFF") << "out.tif" << 0 << 0 << "TIFF 600x400 None";
        QTest::newRow("TIFF with LZW") << "out.tif" << 1 << 0 << "TIFF 600x400 LZW";
        QTest::newRow("TIFF in tiles") << "out.tif" << 0 << 1 << "TIFF 600x400 None";
        QTest::newRow("TIFF with LZW in tiles") << "out.tif" << 1 << 1 << "TIFF 600x400 LZW";
    }

    // The result carries the edit, the source's EXIF, and nothing else of the run.
    void savesEachKind() {
        QFETCH(QString, name);
        QFETCH(int, compression);
        QFETCH(int, layout);
        QFETCH(QString, identified);
        sample(QStringLiteral("photo.jpg"));
        tool("exiftool -q -overwrite_original -Make=Kavtest", path(QStringLiteral("photo.jpg")));
        stack->options.tiffCompressionController()->setCurrentIndex(compression);
        stack->options.tiffCompressionController()->confirm();
        stack->options.tiffTypeController()->setCurrentIndex(layout);
        stack->options.tiffTypeController()->confirm();
        openAndEdit({url(QStringLiteral("photo.jpg"))});
        const QString output = path(name);

        QVERIFY(saveTo(QUrl::fromLocalFile(output)));
        QVERIFY(lastSaveSucceeded());
        QCOMPARE(
            tool(name.endsWith(QLatin1String(".jpg")) ? "identify -quiet -format '%m %wx%h q%Q'"
                                                      : "identify -quiet -format '%m %wx%h %C'",
                 output),
            identified);
        QCOMPARE(tool("exiftool -s3 -Make", output), QStringLiteral("Kavtest"));
        // The edit shows: the result differs clearly from its source.
        const QString difference = filestest::toolOutput(
            "compare -quiet -metric RMSE '" + path(QStringLiteral("photo.jpg")).toStdString() +
            "' '" + output.toStdString() + "' null: 2>&1 | sed 's/.*(\\(.*\\))/\\1/'");
        QVERIFY2(difference.toDouble() > 0.02, qPrintable(difference));
        if (name.endsWith(QLatin1String(".tif"))) {
            // A plain TIFF carries the edit record in its one directory.
            QCOMPARE(tiffDirectories(output), 1);
            QVERIFY(tiffTag(output, 0).contains(QLatin1String("QelNonDestructiveData")));
            // The chosen layout, also after the record was written into the file.
            const QString info = tool("tiffinfo", output);
            QCOMPARE(info.contains(QLatin1String("Tile Width: 256 Tile Length: 256")), layout == 1);
            QCOMPARE(info.contains(QLatin1String("Rows/Strip:")), layout == 0);
            QCOMPARE(logCapture->count("No parameter-tag writer is available"), 0);
            QCOMPARE(logCapture->count("The edit record could not be written"), 0);
        }
        QCOMPARE(stack->exportEvents(), std::vector<std::string>{"Destructive"});
        QCOMPARE(filestest::folderEntries(folder->path()), (QStringList{name, "photo.jpg"}));
        // Another file was written: no reload, the history stays.
        QTest::qWait(50);
        QCOMPARE(stack->aboutToLoad.count(), 1);
        QCOMPARE(stack->history->getActiveCommand(), filestest::sampleEdit());
        QVERIFY(stack->takePopups().empty());
        QVERIFY(!stack->progressPopup->visible());
    }

    // A non-destructive TIFF keeps the unedited image and the edit; opened again, it starts from
    // that edit.
    void nonDestructiveRoundTrip() {
        convert(QStringLiteral("'" KAV_SAMPLES_DIR "/coffee.jpg'"), QStringLiteral("photo.tif"));
        stack->files->setNonDestrWorkflow(true);
        openAndEdit({url(QStringLiteral("photo.tif"))});
        const QString result = path(QStringLiteral("result.tif"));
        QVERIFY(saveTo(QUrl::fromLocalFile(result)));
        QVERIFY(lastSaveSucceeded());
        QCOMPARE(tiffDirectories(result), 2);
        QCOMPARE(tiffTag(result, 0), QString());
        QCOMPARE(recordedTree(tiffTag(result, 1)), filestest::sampleEdit());
        QCOMPARE(stack->exportEvents(), std::vector<std::string>{"Non-destructive"});
        QCOMPARE(stack->aboutToLoad.count(), 1);

        QVERIFY(stack->open({QUrl::fromLocalFile(result)}));
        QCOMPARE(stack->filter->startedHistories.size(), std::size_t(2));
        bool isDictionary = false;
        QCOMPARE(kav::ValueFromJson(stack->filter->startedHistories[1]).AsDictionary(&isDictionary),
                 filestest::sampleEdit());
        // The history starts with the original image, the initial state and the restored edit.
        QCOMPARE(stack->history->currentIndex(), 2u);
        QCOMPARE(stack->history->getActiveCommand(), filestest::sampleEdit());
        QCOMPARE(stack->history->model().rows().back().id,
                 unsigned(ui::history::HistoryCommandController::RESTORED_STATE));
    }

    // Written over the file shown, the file is loaded again with a fresh history.
    void savingOverTheFileShownReloadsIt() {
        convert(QStringLiteral("'" KAV_SAMPLES_DIR "/coffee.jpg'"), QStringLiteral("photo.tif"));
        stack->files->setNonDestrWorkflow(true);
        openAndEdit({url(QStringLiteral("photo.tif"))});
        QVERIFY(saveTo(url(QStringLiteral("photo.tif"))));
        QVERIFY(lastSaveSucceeded());
        QVERIFY(stack->waitForLoadsEnded(2));
        QCOMPARE(stack->aboutToLoad.count(), 2);
        QCOMPARE(tiffDirectories(path(QStringLiteral("photo.tif"))), 2);
        QCOMPARE(stack->filter->startedHistories.size(), std::size_t(2));
        QVERIFY(!stack->filter->startedHistories[1].empty());
        QCOMPARE(stack->history->getActiveCommand(), filestest::sampleEdit());
        QCOMPARE(filestest::folderEntries(folder->path()), QStringList{"photo.tif"});
    }

    // The non-destructive workflow needs a TIFF on both sides; otherwise an ordinary file.
    void jpegSourceGivesAnOrdinaryTiff() {
        sample(QStringLiteral("photo.jpg"));
        stack->files->setNonDestrWorkflow(true);
        openAndEdit({url(QStringLiteral("photo.jpg"))});
        QVERIFY(saveTo(url(QStringLiteral("out.tif"))));
        QVERIFY(lastSaveSucceeded());
        QCOMPARE(tiffDirectories(path(QStringLiteral("out.tif"))), 1);
        QCOMPARE(stack->exportEvents(), std::vector<std::string>{"Destructive"});
    }

    // The batch run saves from a thread of its own, without announcing the save, and always
    // writes an ordinary file; the result says whether the file was written.
    void batchRunSavesFromAnotherThread() {
        convert(QStringLiteral("'" KAV_SAMPLES_DIR "/coffee.jpg'"), QStringLiteral("photo.tif"));
        stack->files->setNonDestrWorkflow(true);
        openAndEdit({url(QStringLiteral("photo.tif"))});
        const auto saveFromThread = [&](const QString& name) {
            std::atomic<bool> written{false};
            std::atomic<bool> ended{false};
            std::thread batch([&] {
                written = stack->files->saveWithProgress(
                    url(name), std::make_shared<ui::WaitingProgress>(),
                    std::make_shared<ui::WaitingProgress>(), true);
                ended = true;
            });
            // The save reads what it needs on this thread.
            const bool finished =
                QTest::qWaitFor([&] { return ended.load(); }, filestest::kHangGuardMs);
            batch.join();
            return finished && written;
        };
        QVERIFY(saveFromThread(QStringLiteral("out.tif")));
        QCOMPARE(tiffDirectories(path(QStringLiteral("out.tif"))), 1);
        QVERIFY(!saveFromThread(QStringLiteral("missing/out.tif")));

        // The same from the user interface with the batch run's flag: it returns once written.
        stack->files->save(url(QStringLiteral("again.tif")), true);
        QCOMPARE(tiffDirectories(path(QStringLiteral("again.tif"))), 1);
        QCoreApplication::processEvents();
        QCOMPARE(stack->saved.count(), 0);
        QCOMPARE(stack->aboutToLoad.count(), 1);
        QCOMPARE(stack->exportEvents(), (std::vector<std::string>{"Destructive", "Destructive"}));
    }

    // Quitting while a save runs: the save finishes before the controller goes.
    void quittingDuringASaveFinishesIt() {
        sample(QStringLiteral("photo.jpg"));
        openAndEdit({url(QStringLiteral("photo.jpg"))});
        stack->files->save(url(QStringLiteral("out.jpg")));
        stack->files.reset();
        QCOMPARE(tool("identify -quiet -format '%m %wx%h'", path(QStringLiteral("out.jpg"))),
                 QStringLiteral("JPEG 600x400"));
        QCOMPARE(filestest::folderEntries(folder->path()), (QStringList{"out.jpg", "photo.jpg"}));
    }

    // The saves the user asks for keep the edit shown as the last edit once the save has started,
    // also when the save then fails.
    void userSavesKeepTheLastEdit() {
        sample(QStringLiteral("a.jpg"));
        sample(QStringLiteral("b.jpg"), QStringLiteral("chelsea.jpg"));
        openAndEdit({url(QStringLiteral("a.jpg")), url(QStringLiteral("b.jpg"))});
        const std::vector<filestest::RecordingLastEditKeeper::Kept>& kept = stack->lastEdit->kept;

        stack->files->saveKeepingLastEdit(url(QStringLiteral("out.tif")));
        QCOMPARE(kept.size(), std::size_t(1));
        QCOMPARE(kept.back().tree, filestest::sampleEdit());
        QCOMPARE(kept.back().progressText, QStringLiteral("Saving..."));
        QVERIFY(stack->waitForSaves(1));
        QVERIFY(lastSaveSucceeded());
        QCOMPARE(tool("identify -quiet -format '%m %wx%h'", path(QStringLiteral("out.tif"))),
                 QStringLiteral("TIFF 600x400"));

        stack->files->saveKeepingLastEdit(url(QStringLiteral("missing/out.jpg")));
        QCOMPARE(kept.size(), std::size_t(2));
        QVERIFY(stack->waitForSaves(2));
        QVERIFY(!lastSaveSucceeded());
        stack->takePopups();

        stack->files->saveAllKeepingLastEdit();
        QCOMPARE(kept.size(), std::size_t(3));
        QCOMPARE(kept.back().tree, filestest::sampleEdit());
        QCOMPARE(kept.back().progressText, QStringLiteral("Saving 1 of 2"));
        QVERIFY(stack->waitForSaves(3));
        QVERIFY(lastSaveSucceeded());
        // The file shown, written over, is loaded again.
        QVERIFY(stack->waitForLoadsEnded(2));
        QCOMPARE(filestest::folderEntries(folder->path()),
                 (QStringList{"a.jpg", "b.jpg", "out.tif"}));
    }

    void savingOverWhatTheResultCannotKeepIsRefused_data() {
        QTest::addColumn<QString>("layers");
        QTest::addColumn<bool>("nonDestructive");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a second page")
            << "-size 200x150 xc:navy" << false
            << "was not replaced: it holds 2 pages, and the result would keep only the first";
        QTest::newRow("a second page, non-destructive")
            << "-size 200x150 xc:navy" << true
            << "was not replaced: it holds 2 pages, and the result would keep only the first";
        QTest::newRow("an alpha channel")
            << "-alpha set -channel A -evaluate set 40%" << false
            << "was not replaced: it holds an alpha channel, which the result, RGB only, would "
               "not keep";
    }

    // Saving over a file that holds what the result cannot keep warns with the reason before
    // anything is rendered or written, and leaves the file and the edit as they were.
    void savingOverWhatTheResultCannotKeepIsRefused() {
        QFETCH(QString, layers);
        QFETCH(bool, nonDestructive);
        QFETCH(QString, reason);
        convert(QStringLiteral("'" KAV_SAMPLES_DIR "/coffee.jpg' ") + layers,
                QStringLiteral("photo.tif"));
        const QString photo = path(QStringLiteral("photo.tif"));
        const std::vector<char> before = filestest::fileBytes(photo);
        stack->files->setNonDestrWorkflow(nonDestructive);
        openAndEdit({url(QStringLiteral("photo.tif"))});
        QStringList progressTexts;
        QObject::connect(stack->progressPopup.get(),
                         &ui::window::ProgressBarPopupController::textChanged, &stack->receiver,
                         [&](const QString& text) { progressTexts.append(text); });

        QVERIFY(saveTo(url(QStringLiteral("photo.tif"))));
        QVERIFY(!lastSaveSucceeded());
        QCOMPARE(filestest::fileBytes(photo), before);
        QCOMPARE(filestest::folderEntries(folder->path()), QStringList{"photo.tif"});
        const auto popups = stack->takePopups();
        QCOMPARE(popups.size(), std::size_t(1));
        QCOMPARE(popups[0].title, QStringLiteral("Unable to save images"));
        QCOMPARE(popups[0].text, QStringLiteral("Unable to save images:<br>") +
                                     (photo + QLatin1Char(' ') + reason).toHtmlEscaped());
        QVERIFY(!progressTexts.contains(QStringLiteral("Processing image")));
        QVERIFY(stack->exportEvents().empty());
        QCOMPARE(stack->history->getActiveCommand(), filestest::sampleEdit());
        QTest::qWait(50);
        QCOMPARE(stack->aboutToLoad.count(), 1);

        // Under another name the result is written.
        QVERIFY(saveTo(url(QStringLiteral("edited.tif"))));
        QVERIFY(lastSaveSucceeded());
    }

    void failedSave_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("kept");
        // Why, after the file's name: the system's reason where it gave one.
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder") << "folder <&>.jpg"
                                  << "folder <&>.jpg"
                                  << "Cannot replace \"%1\": not a regular file";
        QTest::newRow("under a regular file")
            << "plain <&>.jpg/out.jpg"
            << "plain <&>.jpg" << QString::fromLatin1(std::strerror(ENOTDIR));
        QTest::newRow("a file the user may not write")
            << "locked <&>.jpg"
            << "locked <&>.jpg" << QString::fromLatin1(std::strerror(EACCES));
    }

    // A save that fails says so and changes nothing: the file on disk, the folder, the history
    // and the image shown stay as they were.
    void failedSave() {
        QFETCH(QString, target);
        QFETCH(QString, kept);
        QFETCH(QString, reason);
        if (kept.startsWith(QLatin1String("locked")) && ::geteuid() == 0)
            QSKIP("Permission bits make no file unwritable for root");
        sample(QStringLiteral("photo.jpg"));
        if (kept.startsWith(QLatin1String("folder"))) {
            QVERIFY(QDir(folder->path()).mkdir(kept));
        } else {
            sample(kept, QStringLiteral("chelsea.jpg"));
            if (kept.startsWith(QLatin1String("locked")))
                QVERIFY(QFile::setPermissions(path(kept), QFile::ReadOwner));
        }
        openAndEdit({url(QStringLiteral("photo.jpg"))});
        const QStringList entriesBefore = filestest::folderEntries(folder->path());
        const std::vector<char> keptBefore = filestest::fileBytes(path(kept));
        // The load shows a 1 x 1 placeholder until the first render of the image replaces it.
        QTRY_VERIFY(shownPixels().size() > 3);
        const QByteArray input = shownPixels();

        QVERIFY(saveTo(url(target)));
        QVERIFY(!lastSaveSucceeded());
        QCOMPARE(filestest::folderEntries(folder->path()), entriesBefore);
        QCOMPARE(filestest::fileBytes(path(kept)), keptBefore);
        if (!kept.startsWith(QLatin1String("folder")))
            QCOMPARE(filestest::toolOutput("cmp '" + path(kept).toStdString() +
                                           "' '" KAV_SAMPLES_DIR "/chelsea.jpg' && echo same"),
                     QStringLiteral("same"));
        const auto popups = stack->takePopups();
        QCOMPARE(popups.size(), std::size_t(1));
        QCOMPARE(popups[0].title, QStringLiteral("Unable to save images"));
        QCOMPARE(popups[0].text, QStringLiteral("Unable to save images:<br>") +
                                     (path(target) + QStringLiteral(" could not be saved: ") +
                                      reason.arg(path(target)))
                                         .toHtmlEscaped());
        QVERIFY(stack->exportEvents().empty());
        QTest::qWait(50);
        QCOMPARE(stack->aboutToLoad.count(), 1);
        QCOMPARE(stack->history->getActiveCommand(), filestest::sampleEdit());
        QCOMPARE(stack->history->currentIndex(), 2u);
        QVERIFY(stack->files->isImageLoaded());
        QCOMPARE(shownPixels(), input);
        QVERIFY(!stack->progressPopup->visible());

        // The next save goes through.
        QVERIFY(saveTo(url(QStringLiteral("next.jpg"))));
        QVERIFY(lastSaveSucceeded());
    }

    // Three files, two never edited, one of them cut short on disk after it was opened: the two
    // others are saved with the edit shown, the third is reported, left as it is on disk and
    // keeps its history.
    void saveAllWithOneFileThatCannotBeRead() {
        for (const char* name : {"a.tif", "b.tif", "c.tif"})
            convert(QStringLiteral("'" KAV_SAMPLES_DIR "/coffee.jpg'"), QString::fromLatin1(name));
        stack->files->setNonDestrWorkflow(true);
        QVERIFY(stack->open({url(QStringLiteral("a.tif")), url(QStringLiteral("b.tif")),
                             url(QStringLiteral("c.tif"))}));
        // c.tif visited: its history starts; then back to a.tif, which is edited.
        ui::image::FilesNavigator* navigator = stack->files->getFilesNavigator();
        navigator->nextFile();
        navigator->nextFile();
        QVERIFY(stack->waitForLoadsEnded(2));
        navigator->prevFile();
        navigator->prevFile();
        QVERIFY(stack->waitForLoadsEnded(3));
        QCOMPARE(stack->files->currentFileName(), QStringLiteral("a.tif"));
        stack->filter->edit(filestest::sampleEdit());
        stack->takePopups();
        const std::vector<Qel::Dictionary> historiesBefore =
            stack->history->getCorrectionsOfEachStack();
        QVERIFY(QFile::resize(path(QStringLiteral("c.tif")), 20000));
        const std::vector<char> cutBefore = filestest::fileBytes(path(QStringLiteral("c.tif")));

        QStringList popupTexts;
        QObject::connect(stack->progressPopup.get(),
                         &ui::window::ProgressBarPopupController::textChanged, &stack->receiver,
                         [&](const QString& text) {
                             if (popupTexts.isEmpty() || popupTexts.last() != text)
                                 popupTexts.append(text);
                         });
        stack->files->saveAll();
        QVERIFY(stack->waitForSaves(1));
        QVERIFY(!lastSaveSucceeded());
        QVERIFY(stack->waitForLoadsEnded(4));

        for (const char* name : {"a.tif", "b.tif"}) {
            const QString saved = path(QString::fromLatin1(name));
            QCOMPARE(tiffDirectories(saved), 2);
            QCOMPARE(recordedTree(tiffTag(saved, 1)), filestest::sampleEdit());
        }
        QCOMPARE(filestest::fileBytes(path(QStringLiteral("c.tif"))), cutBefore);
        QCOMPARE(filestest::folderEntries(folder->path()),
                 (QStringList{"a.tif", "b.tif", "c.tif"}));
        const auto popups = stack->takePopups();
        QCOMPARE(popups.size(), std::size_t(2));  // the warning, then the reload's notice
        // The cut file cannot be read again to be saved: the decoder says why.
        const QString cutLine = QStringLiteral("Unable to save images:<br>") +
                                path(QStringLiteral("c.tif")) +
                                QStringLiteral(" could not be read again to be saved: ");
        QVERIFY2(popups[0].text.startsWith(cutLine) && popups[0].text.size() > cutLine.size(),
                 qPrintable(popups[0].text));
        QVERIFY2(!popups[0].text.mid(cutLine.size()).contains(QStringLiteral("<br>")),
                 qPrintable(popups[0].text));
        QCOMPARE(stack->exportEvents(),
                 (std::vector<std::string>{"Non-destructive", "Non-destructive"}));
        QCOMPARE(popupTexts.mid(0, 2), (QStringList{"Saving 1 of 3", "Saving 2 of 3"}));
        QVERIFY(popupTexts.contains(QStringLiteral("Saving 3 of 3")));

        // The files written start afresh (the one shown from disk), the other keeps its history.
        const std::vector<Qel::Dictionary> historiesAfter =
            stack->history->getCorrectionsOfEachStack();
        QCOMPARE(historiesAfter[2], historiesBefore[2]);
        QCOMPARE(stack->history->getEmptyStacks(), std::vector<unsigned>{1});
        QCOMPARE(stack->files->currentFileName(), QStringLiteral("a.tif"));
        QCOMPARE(stack->history->getActiveCommand(), filestest::sampleEdit());
        QVERIFY(!stack->filter->startedHistories.back().empty());
    }

    // With the file shown not among the open files (a new list whose first file could not be
    // loaded), saving all still ends.
    void saveAllWhenTheFileShownIsNotAmongTheOpenFiles() {
        sample(QStringLiteral("shown.jpg"));
        sample(QStringLiteral("first.jpg"));
        sample(QStringLiteral("second.jpg"), QStringLiteral("chelsea.jpg"));
        // The list's first load waits behind the load of the file shown, and finds the file
        // gone bad meanwhile.
        QVERIFY(stack->files->load(url(QStringLiteral("shown.jpg")), false));
        stack->files->setFilesPath(
            {url(QStringLiteral("first.jpg")), url(QStringLiteral("second.jpg"))});
        QVERIFY(QFile::resize(path(QStringLiteral("first.jpg")), 0));
        // Loads are served in order: once this one has ended, so have the two before it.
        const auto last = stack->files->load(url(QStringLiteral("first.jpg")), false);
        QVERIFY(last &&
                QTest::qWaitFor([&] { return last->isFinished(); }, filestest::kHangGuardMs));
        QCOMPARE(stack->aboutToLoad.count(), 1);
        QCOMPARE(stack->preprocessed.count(), 1);
        QCOMPARE(stack->files->currentFileName(), QStringLiteral("shown.jpg"));
        stack->takePopups();

        stack->files->saveAll();
        QVERIFY(stack->waitForSaves(1));
        QVERIFY(!lastSaveSucceeded());
        const auto popups = stack->takePopups();
        const QString line = QStringLiteral("Unable to save images:<br>") +
                             path(QStringLiteral("first.jpg")) +
                             QStringLiteral(" could not be read again to be saved: ");
        QVERIFY2(popups.front().text.startsWith(line), qPrintable(popups.front().text));
        QCOMPARE(stack->exportEvents(), std::vector<std::string>{"Destructive"});
        QVERIFY(!stack->progressPopup->visible());
    }
};

namespace {
const filestest::GroupMember imageSavingTestRegistration("saving",
                                                         filestest::runTestObject<ImageSavingTest>);
}

#include "ImageSavingTest.moc"
