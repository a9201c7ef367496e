// Opening and loading image files through the real processing side: which files are opened, the
// warnings, the order of a load's signals, loads requested while one runs, a file that cannot be
// read, each file's history, the EXIF line, and quitting while a load runs.

#include <QDir>
#include <QFile>
#include <QFuture>
#include <QTemporaryDir>
#include <memory>

#include "ImageFilesFixture.h"
#include "LogCapture.h"
#include "ProgramRun.h"
#include "image/FilesNavigator.h"
#include "window/PopupController.h"

using filestest::fileUrl;
using ui::image::ImageContainerUIController;

namespace {

// Compared with the popup's text character by character, link markup included, so any change to
// the wording the controller shows has to be made here as well.
const QString kJpegNotice = QStringLiteral(
    "You've imported at least one JPEG file. If you work with a TIFF file instead, you will have "
    "the ability to resume editing later. <a "
    "href=\"https://www.filterapp.example/en/redirect/kav4/help/non-destructive\">Learn more</a>");
// The counterpart for TIFF files, which the test of the file kind notice expects after a TIFF has
// loaded.
const QString kTiffNotice = QStringLiteral(
    "Since you've imported images in TIFF format, you have the ability to resume editing later. "
    "Enable this option by clicking the checkbox next to the image information. <a "
    "href=\"https://www.filterapp.example/en/redirect/kav4/help/non-destructive\">Learn more</a>");

// The controller's load signals in the order they came, with the current file's name.
class LoadLog : public QObject {
public:
    // Each connection has the log as its context object, so a log that goes out of scope at the
    // end of a test stops recording by itself. The container is held by reference and has to
    // outlive any signal the log still receives.
    explicit LoadLog(ImageContainerUIController& files) {
        // Builds one slot per signal. The file name is read when the slot runs, not when it is
        // connected, so an entry shows which file was current at that moment. The label is kept as
        // a bare pointer, which holds because the callers pass string literals.
        const auto record = [this, &files](const char* name) {
            return [this, &files, name] {
                entries.append(QLatin1String(name) + QLatin1Char(' ') + files.currentFileName());
            };
        };
        connect(&files, &ImageContainerUIController::aboutToLoadImage, this, record("start"));
        // A "loaded" entry means only that this signal came, not that an image is there: a load
        // that fails leaves the same entry while isImageLoaded() ends up false.
        connect(&files, &ImageContainerUIController::imageLoadedChanged, this, record("loaded"));
        connect(&files, &ImageContainerUIController::currentFilePathChanged, this, record("path"));
        // The name and the TIFF kind have signals of their own, and the tests rely on these
        // staying silent when the value is unchanged, for example when a file of the same name is
        // opened from another folder.
        connect(&files, &ImageContainerUIController::currentFileNameChanged, this, record("name"));
        connect(&files, &ImageContainerUIController::imageTypeTIFFChanged, this, record("tiff"));
        connect(&files, &ImageContainerUIController::imagePreprocessed, this, record("prepared"));
        connect(&files, &ImageContainerUIController::imageLoadFailed, this, record("failed"));
    }
    // Public so that a test can clear it between two loads and compare the second one alone.
    QStringList entries;
};

}  // namespace

// The tests share no files or histories, since each gets a new folder and stack. Within one test
// the load counts run on from the stack's creation, so waitForLoadsEnded() takes a total, while
// takePopups() hands over the popups since the last call.
class ImageLoadingTest : public filestest::FilesTestCase {
    Q_OBJECT
private:
    void writeText(const QString& name) {
        QFile file(path(name));
        // Inside a helper QVERIFY marks the test as failed but returns from the helper only; the
        // calling test goes on to its next statement.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }

private Q_SLOTS:
    // Thirteen files are offered and twelve are refused: one PNG, one that is too narrow and ten
    // that are plain text. That is more than the warning lists, so its cut-off is covered too.
    void unsupportedFilesAreNamedAndTheRestIsOpened() {
        QList<QUrl> urls;
        // At 200 × 200 pixels the size is acceptable, so the format alone is the reason for
        // refusal. The name carries the characters that must be escaped in the popup.
        convert(QStringLiteral("-size 200x200 xc:gray"), QStringLiteral("a<b>&.png"));
        urls << url(QStringLiteral("a<b>&.png"));
        // Only the width is below 128; the height of 300 would pass. One short side is enough to
        // refuse a file.
        convert(QStringLiteral("-size 100x300 xc:gray"), QStringLiteral("narrow.jpg"));
        urls << url(QStringLiteral("narrow.jpg"));
        for (int i = 1; i <= 10; ++i) {
            // Pads the number to two digits with zeros, giving bad01.jpg to bad10.jpg.
            const QString name = QStringLiteral("bad%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
            writeText(name);
            urls << url(name);
        }
        sample(QStringLiteral("good.jpg"));
        urls << url(QStringLiteral("good.jpg"));
        QVERIFY(!stack->files->isImageLoaded());

        LoadLog log(*stack->files);
        QVERIFY(stack->open(urls));
        // The first two entries end in a blank because no file is current until the path changes.
        // There is no "tiff" entry, as the kind does not change for a JPEG opened first.
        QCOMPARE(log.entries, (QStringList{"start ", "loaded ", "path good.jpg", "name good.jpg",
                                           "prepared good.jpg"}));
        QVERIFY(stack->files->isImageLoaded());
        QCOMPARE(stack->history->getCorrectionsOfEachStack().size(), std::size_t(1));
        QCOMPARE(stack->files->getFilesNavigator()->getFilesCount(), 1u);
        // One history was started, with an empty record text, because the copied sample brings no
        // stored edit along.
        QCOMPARE(stack->filter->startedHistories, std::vector<std::string>{""});
        QVERIFY(!stack->progressPopup->visible());

        const auto popups = stack->takePopups();
        QCOMPARE(popups.size(), std::size_t(2));
        QCOMPARE(
            popups[0].title,
            QStringLiteral("Kav Collection does not support the format or size of these images"));
        // Each file named with its reason, as outside texts: escaped, each on a line of its own
        // (the popup's text is rich text, where only a break tag ends a line).
        QString reasons = QStringLiteral(
            "<br>a&lt;b&gt;&amp;.png is not a JPEG or TIFF file"
            "<br>narrow.jpg is 100 × 300 pixels; the smallest image this program edits is 128 × "
            "128 pixels");
        // The warning names ten files: the two above and bad01 to bad08. The remaining two, bad09
        // and bad10, are covered by the closing "...".
        for (int i = 1; i <= 8; ++i) {
            const QString name = QStringLiteral("bad%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
            reasons += QStringLiteral("<br>%1 is not a JPEG or TIFF file").arg(name);
        }
        QCOMPARE(
            popups[0].text,
            QStringLiteral("Kav Collection does not support the format or size of these images:") +
                reasons + QStringLiteral("<br>..."));
        QCOMPARE(popups[1].title, QStringLiteral("JPEG or TIFF"));
        QCOMPARE(popups[1].subject,
                 QStringLiteral("Good to know before working with the JPEG file"));
        QCOMPARE(popups[1].text, kJpegNotice);
        QCOMPARE(popups[1].settingsKey, QStringLiteral("showJpegOrTiff"));

        // Opening only files that cannot be edited leaves what is shown.
        stack->files->setFilesPath({url(QStringLiteral("bad01.jpg"))});
        // Gives a load that might have been queued the chance to start, so that the unchanged
        // count below means something.
        QCoreApplication::processEvents();
        QCOMPARE(stack->aboutToLoad.count(), 1);
        QCOMPARE(stack->files->currentFileName(), QStringLiteral("good.jpg"));
        QCOMPARE(stack->files->getFilesNavigator()->getCurrentFile(), url("good.jpg"));
        QCOMPARE(stack->history->getCorrectionsOfEachStack().size(), std::size_t(1));
        // Only the warning appears; the JPEG notice belongs to a load, and none took place.
        QCOMPARE(stack->takePopups().size(), std::size_t(1));
    }

    void oneFileOpenedTwiceGetsOneHistory() {
        sample(QStringLiteral("a.jpg"));
        sample(QStringLiteral("b.jpg"), QStringLiteral("chelsea.jpg"));
        // The folder has to exist, or the path "sub/../a.jpg" would not lead to the file.
        QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("sub")));
        QVERIFY(QFile::link(path(QStringLiteral("a.jpg")), path(QStringLiteral("link.jpg"))));
        QVERIFY(stack->open({url(QStringLiteral("a.jpg")), url(QStringLiteral("sub/../a.jpg")),
                             url(QStringLiteral("b.jpg")), url(QStringLiteral("link.jpg"))}));
        // Three of the four URLs lead to a.jpg: the plain one, the detour through the subfolder
        // and the link. The list keeps the first spelling and the order of first appearance.
        QCOMPARE(stack->files->getFilesNavigator()->getFiles(),
                 (std::vector<QUrl>{url(QStringLiteral("a.jpg")), url(QStringLiteral("b.jpg"))}));
        QCOMPARE(stack->history->getCorrectionsOfEachStack().size(), std::size_t(2));
    }

    // A file whose header reads well but whose image cannot be decoded, also when an end marker
    // closes it: the load ends with a warning that gives the decoder's reason, and the next file
    // loads as usual.
    void unreadableImageEndsItsLoad_data() {
        QTest::addColumn<QByteArray>("end");
        // The reason completes the decoder's sentence "The JPEG file ... is ...", which is why the
        // texts start in lower case.
        QTest::addColumn<QString>("reason");
        QTest::newRow("cut short") << QByteArray() << QStringLiteral("truncated");
        QTest::newRow("cut short, closed by an end marker")
            << QByteArray("\xff\xd9")
            << QStringLiteral("damaged: Corrupt JPEG data: premature end of data segment");
    }

    void unreadableImageEndsItsLoad() {
        QFETCH(QByteArray, end);
        QFETCH(QString, reason);
        const QByteArray photograph = [] {
            QFile file(QStringLiteral(KAV_SAMPLES_DIR "/coffee.jpg"));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        QFile cut(path(QStringLiteral("cut <1>.jpg")));
        QVERIFY(cut.open(QIODevice::WriteOnly));
        // The first third keeps the header intact, so the file passes the check on opening and
        // fails only when its image is decoded.
        cut.write(photograph.left(photograph.size() / 3) + end);
        // Closing writes out the buffered bytes; the controller reads the file from disk right
        // afterwards.
        cut.close();
        sample(QStringLiteral("good.jpg"));

        LoadLog log(*stack->files);
        QVERIFY(stack->open({url(QStringLiteral("cut <1>.jpg")), url(QStringLiteral("good.jpg"))}));
        // The order is that of a good load up to the last entry, where "failed" takes the place of
        // "prepared". The unreadable file still becomes the current one.
        QCOMPARE(log.entries, (QStringList{"start ", "loaded ", "path cut <1>.jpg",
                                           "name cut <1>.jpg", "failed cut <1>.jpg"}));
        QCOMPARE(stack->loadFailed.first().first().toUrl(), url(QStringLiteral("cut <1>.jpg")));
        QCOMPARE(stack->preprocessed.count(), 0);
        QVERIFY(!stack->files->isImageLoaded());
        QVERIFY(!stack->progressPopup->visible());
        const auto popups = stack->takePopups();
        QCOMPARE(popups.size(), std::size_t(1));
        QCOMPARE(popups[0].title, QStringLiteral("Unable to open image"));
        // Both values go into one arg() call, which replaces the places in a single pass, so a
        // percent sign in the folder's path could not be taken for a place. The path is escaped
        // because the popup shows rich text.
        QCOMPARE(popups[0].text,
                 QStringLiteral("cut &lt;1&gt;.jpg could not be decoded: The JPEG file %1 is %2")
                     .arg(path(QStringLiteral("cut <1>.jpg")).toHtmlEscaped(), reason));

        stack->files->getFilesNavigator()->nextFile();
        // The total is two because the failed load counts as ended as well.
        QVERIFY(stack->waitForLoadsEnded(2));
        QCOMPARE(stack->preprocessed.count(), 1);
        QVERIFY(stack->files->isImageLoaded());
        QCOMPARE(stack->files->currentFileName(), QStringLiteral("good.jpg"));
    }

    // Loads never overlap: requests made while one runs wait for it and are served in order.
    void requestsDuringALoadAreServedInOrder() {
        sample(QStringLiteral("a.jpg"));
        sample(QStringLiteral("b.jpg"), QStringLiteral("chelsea.jpg"));
        convert(QStringLiteral("'" KAV_SAMPLES_DIR "/coffee.jpg'"), QStringLiteral("c.tif"));
        LoadLog log(*stack->files);
        std::vector<QFuture<void>> loads;
        for (const char* name : {"a.jpg", "b.jpg", "c.tif"}) {
            // The loads are requested back to back without running events in between, so the
            // second and third arrive while the first is unfinished.
            const auto future = stack->files->load(url(QString::fromLatin1(name)), false);
            QVERIFY(future.has_value());
            loads.push_back(*future);
        }
        QVERIFY(QTest::qWaitFor(
            [&] {
                return std::all_of(loads.begin(), loads.end(),
                                   [](const QFuture<void>& load) { return load.isFinished(); });
            },
            filestest::kHangGuardMs));
        // Each "start" shows the file before it: "start a.jpg" opens the load of b.jpg and comes
        // only after "prepared a.jpg", which shows that the loads did not overlap.
        QCOMPARE(log.entries,
                 (QStringList{"start ", "loaded ", "path a.jpg", "name a.jpg", "prepared a.jpg",
                              "start a.jpg", "loaded a.jpg", "path b.jpg", "name b.jpg",
                              "prepared b.jpg", "start b.jpg", "loaded b.jpg", "path c.tif",
                              "name c.tif", "tiff c.tif", "prepared c.tif"}));
        // The first request finds nothing running; the two after it each have to wait.
        QCOMPARE(logCapture->count("Waiting for previous load to finish"), 2);
    }

    void currentFileSignalsAndTheFileKindNotice() {
        QVERIFY(QDir(folder->path()).mkpath(QStringLiteral("one")));
        QVERIFY(QDir(folder->path()).mkpath(QStringLiteral("two")));
        sample(QStringLiteral("one/same.jpg"));
        sample(QStringLiteral("two/same.jpg"), QStringLiteral("chelsea.jpg"));
        convert(QStringLiteral("'" KAV_SAMPLES_DIR "/chelsea.jpg'"), QStringLiteral("photo.tif"));
        QVERIFY(stack->open({url(QStringLiteral("one/same.jpg"))}));
        QCOMPARE(stack->files->currentFileFolderPath(), QUrl::fromLocalFile(path("one")));
        stack->takePopups();

        LoadLog log(*stack->files);
        QVERIFY(stack->open({url(QStringLiteral("two/same.jpg"))}));
        // The path changes but the name stays same.jpg, so there is no "name" entry.
        QCOMPARE(log.entries, (QStringList{"start same.jpg", "loaded same.jpg", "path same.jpg",
                                           "prepared same.jpg"}));
        QCOMPARE(stack->files->currentFilePath(), url(QStringLiteral("two/same.jpg")));
        QCOMPARE(stack->files->currentFileFolderPath(), QUrl::fromLocalFile(path("two")));
        QVERIFY(!stack->files->imageTypeTIFF());

        log.entries.clear();
        QVERIFY(stack->open({url(QStringLiteral("photo.tif"))}));
        QCOMPARE(log.entries,
                 (QStringList{"start same.jpg", "loaded same.jpg", "path photo.tif",
                              "name photo.tif", "tiff photo.tif", "prepared photo.tif"}));
        QVERIFY(stack->files->imageTypeTIFF());
        // The notice follows every load: the JPEG one twice, then the TIFF one.
        const auto popups = stack->takePopups();
        // Two remain, as the first load's notice was taken above: the JPEG one for two/same.jpg
        // and the TIFF one for photo.tif.
        QCOMPARE(popups.size(), std::size_t(2));
        QCOMPARE(popups[1].subject,
                 QStringLiteral("Good to know before working with the TIFF file"));
        QCOMPARE(popups[1].text, kTiffNotice);

        // Once the user ticked "Do not show again", it is not shown any more.
        stack->optionsStore.setValue(QStringLiteral("showJpegOrTiff"), false);
        QVERIFY(stack->open({url(QStringLiteral("photo.tif"))}));
        QCOMPARE(stack->takePopups().size(), std::size_t(0));
    }

    // A file is opened for what its content is, whatever its name: a browser's photo.jfif is a
    // JPEG, a TIFF saved under a JPEG's name a TIFF, also when it takes the place of a JPEG of the
    // same name.
    void filesAreOpenedForWhatTheirContentIs() {
        QVERIFY(QDir(folder->path()).mkpath(QStringLiteral("one")));
        QVERIFY(QDir(folder->path()).mkpath(QStringLiteral("two")));
        sample(QStringLiteral("photo.jfif"));
        sample(QStringLiteral("one/same.jpg"));
        // ImageMagick chooses the output format by the extension, so the TIFF is written under its
        // proper name and renamed afterwards.
        convert(QStringLiteral("'" KAV_SAMPLES_DIR "/chelsea.jpg'"),
                QStringLiteral("two/same.tif"));
        QVERIFY(QFile::rename(path(QStringLiteral("two/same.tif")),
                              path(QStringLiteral("two/same.jpg"))));
        QVERIFY(stack->open({url(QStringLiteral("photo.jfif"))}));
        QVERIFY(stack->files->isImageLoaded());
        QVERIFY(!stack->files->imageTypeTIFF());
        QVERIFY(stack->open({url(QStringLiteral("one/same.jpg"))}));
        QVERIFY(!stack->files->imageTypeTIFF());
        QVERIFY(stack->open({url(QStringLiteral("two/same.jpg"))}));
        QVERIFY(stack->files->isImageLoaded());
        // Neither the name nor the kind of the file shown before, a JPEG also called same.jpg, may
        // decide this.
        QVERIFY(stack->files->imageTypeTIFF());
        const auto popups = stack->takePopups();
        QCOMPARE(popups.back().subject,
                 QStringLiteral("Good to know before working with the TIFF file"));
    }

    // A file visited again shows its last edit; a file never visited starts its history.
    void eachFileKeepsItsHistory() {
        sample(QStringLiteral("a.jpg"));
        sample(QStringLiteral("b.jpg"), QStringLiteral("chelsea.jpg"));
        QVERIFY(stack->open({url(QStringLiteral("a.jpg")), url(QStringLiteral("b.jpg"))}));
        const Qel::Dictionary edit = filestest::sampleEdit();
        stack->filter->edit(edit);
        ui::image::FilesNavigator* navigator = stack->files->getFilesNavigator();

        navigator->nextFile();
        QVERIFY(stack->waitForLoadsEnded(2));
        QCOMPARE(stack->files->currentFileName(), QStringLiteral("b.jpg"));
        QCOMPARE(stack->filter->startedHistories, (std::vector<std::string>{"", ""}));
        QCOMPARE(stack->history->getActiveCommand(), Qel::Dictionary());

        navigator->prevFile();
        QVERIFY(stack->waitForLoadsEnded(3));
        QCOMPARE(stack->files->currentFileName(), QStringLiteral("a.jpg"));
        // Still two: returning to a.jpg starts no third history but applies its last edit again.
        QCOMPARE(stack->filter->startedHistories.size(), std::size_t(2));
        QCOMPARE(stack->filter->shownAgain, std::vector<Qel::Dictionary>{edit});
        QCOMPARE(stack->history->getActiveCommand(), edit);
        // The histories stand in the order of the opened files, and the untouched b.jpg has an
        // empty tree.
        QCOMPARE(stack->history->getCorrectionsOfEachStack(),
                 (std::vector<Qel::Dictionary>{edit, Qel::Dictionary()}));
    }

    void exifLineOfATaggedJpeg() {
        sample(QStringLiteral("tagged.jpg"));
        int status = 0;
        // The tagged size of 6000 × 4000 makes 24,000,000 pixels, the 24.0 MP expected below. The
        // quotes keep the shell from acting on the ampersand and the blanks.
        const std::string output = kavtest::runTool(
            "exiftool -q -overwrite_original -Make='Kavtest & Co' '-Model=K 1' -ISO=200 "
            "-ExifImageWidth=6000 -ExifImageHeight=4000 '" +
                path(QStringLiteral("tagged.jpg")).toStdString() + "'",
            &status);
        QVERIFY2(status == 0, output.c_str());
        convert(QStringLiteral("-size 300x200 xc:gray"), QStringLiteral("plain.jpg"));

        QVERIFY(stack->open({url(QStringLiteral("tagged.jpg"))}));
        const ui::image::ExifController& line = stack->files->getExifController();
        // Tries again while events run, because the line may be filled in after the load has
        // ended.
        QTRY_COMPARE(line.exifString(),
                     QStringLiteral("24.0 MP, ISO: 200, Camera Manufacturer: Kavtest & Co, "
                                    "Camera Model: K 1"));
        // A photograph without EXIF clears the line.
        QVERIFY(stack->open({url(QStringLiteral("plain.jpg"))}));
        QTRY_COMPARE(line.exifString(), QString());
    }

    void nonDestructiveSettingIsKept() {
        // This is the application's own store, shared by the stacks, and not the optionsStore that
        // each stack has for itself.
        QSettings& store = ui::common::ApplicationConfiguration::getSettingsStorage();
        store.remove(QStringLiteral("nonDestructiveWorkflow"));
        // The stack from init() was made while the key might still have been set; a new one starts
        // without it.
        stack = std::make_unique<filestest::FilesStack>();
        QVERIFY(!stack->files->nonDestrWorkflow());
        QSignalSpy changed(stack->files.get(),
                           &ImageContainerUIController::nonDestrWorkflowChanged);
        // Setting the value it already has must neither signal nor write the key.
        stack->files->setNonDestrWorkflow(false);
        QCOMPARE(changed.count(), 0);
        QVERIFY(!store.contains(QStringLiteral("nonDestructiveWorkflow")));
        stack->files->setNonDestrWorkflow(true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(store.value(QStringLiteral("nonDestructiveWorkflow")).toBool(), true);
        // A second controller on the same store stands in for the next start of the program.
        stack = std::make_unique<filestest::FilesStack>();
        QVERIFY(stack->files->nonDestrWorkflow());
        // Leaves the store without the key, so that later tests meet the default again.
        store.remove(QStringLiteral("nonDestructiveWorkflow"));
    }

    // Quitting while a load runs: the load ends, the loads not started are dropped, and nothing
    // waits for ever (ctest's time limit guards it).
    void quittingDuringALoad() {
        sample(QStringLiteral("a.jpg"));
        sample(QStringLiteral("b.jpg"), QStringLiteral("chelsea.jpg"));
        const auto running = stack->files->load(url(QStringLiteral("a.jpg")), false);
        const auto waiting = stack->files->load(url(QStringLiteral("b.jpg")), false);
        QVERIFY(running && waiting);
        // The load is inside the container, which needs this thread to go on.
        QVERIFY(QTest::qWaitFor([&] { return stack->aboutToLoad.count() == 1; },
                                filestest::kHangGuardMs));
        // Destroying the controller is the quitting. The futures held here stay usable, as they
        // share their state with the loads.
        stack->files.reset();
        // Checked without running events in between, so the destructor itself has to bring the
        // running load to its end.
        QVERIFY(running->isFinished());
        QVERIFY(waiting->isFinished());
        // The load of b.jpg never started; a cancelled future must also count as finished, or
        // whoever waits on it would hang.
        QVERIFY(waiting->isCanceled());
    }
};

namespace {
// The constructor runs before main(), which then finds this set of tests through groupMembers().
const filestest::GroupMember imageLoadingTestRegistration(
    "loading", filestest::runTestObject<ImageLoadingTest>);
}

#include "ImageLoadingTest.moc"
