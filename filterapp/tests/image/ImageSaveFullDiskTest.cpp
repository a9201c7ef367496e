// A save cut short by a full disk, made with the process's file-size limit (SIGXFSZ ignored, so
// that a write past the limit fails instead of ending the process): the file on disk stays as it
// was, nothing half-written is left, and the user is told. A program of its own, as the limit
// holds for the whole process.

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>

#include "ImageFilesFixture.h"
#include "ProgramRun.h"

using filestest::fileUrl;

class ImageSaveFullDiskTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { std::signal(SIGXFSZ, SIG_IGN); }

    void cutShortSaveLeavesTheFileAsItWas_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("existing");
        QTest::newRow("a new file") << "new.tif" << false;
        QTest::newRow("over a file") << "existing.tif" << true;
    }

    void cutShortSaveLeavesTheFileAsItWas() {
        QFETCH(QString, target);
        QFETCH(bool, existing);
        QTemporaryDir folder;
        QVERIFY(filestest::copySample(QStringLiteral("coffee.jpg"),
                                      folder.filePath(QStringLiteral("photo.jpg"))));
        if (existing) {
            QVERIFY(filestest::copySample(QStringLiteral("chelsea.jpg"), folder.filePath(target)));
        }
        filestest::FilesStack stack;
        QVERIFY(stack.open({fileUrl(folder.path(), QStringLiteral("photo.jpg"))}));
        stack.filter->edit(filestest::sampleEdit());
        stack.takePopups();
        stack.optionsStore.sync();
        const QStringList entriesBefore = filestest::folderEntries(folder.path());
        const std::vector<char> before = filestest::fileBytes(folder.filePath(target));

        rlimit previous{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &previous), 0);
        rlimit small = previous;
        small.rlim_cur = 64 * 1024;  // the result needs about 720 KB
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        stack.files->save(fileUrl(folder.path(), target));
        const bool announced = stack.waitForSaves(1);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &previous), 0);

        QVERIFY(announced);
        QCOMPARE(stack.saved.first().first().toBool(), false);
        QCOMPARE(filestest::folderEntries(folder.path()), entriesBefore);
        QCOMPARE(filestest::fileBytes(folder.filePath(target)), before);
        if (existing) {
            QCOMPARE(filestest::toolOutput("cmp '" + folder.filePath(target).toStdString() +
                                           "' '" KAV_SAMPLES_DIR "/chelsea.jpg' && echo same"),
                     QStringLiteral("same"));
        }
        const auto popups = stack.takePopups();
        QCOMPARE(popups.size(), std::size_t(1));
        // The file named, then the writer's message, which names the file saved to and not the
        // new file beside it that the writer wrote.
        const QString line = QStringLiteral("Unable to save images:<br>") +
                             folder.filePath(target) + QStringLiteral(" could not be saved: ");
        QVERIFY2(popups[0].text.startsWith(line), qPrintable(popups[0].text));
        const QString reason = popups[0].text.mid(line.size());
        QVERIFY2(reason.contains(folder.filePath(target)), qPrintable(reason));
        // The system's own reason, which tells the user what to do.
        QVERIFY2(reason.endsWith(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(reason));
        QVERIFY2(!reason.contains(QStringLiteral(".kav-")), qPrintable(reason));
        QVERIFY(stack.exportEvents().empty());
        QCOMPARE(stack.history->getActiveCommand(), filestest::sampleEdit());

        // With room again, the same save goes through.
        stack.files->save(fileUrl(folder.path(), target));
        QVERIFY(stack.waitForSaves(2));
        QCOMPARE(stack.saved.last().first().toBool(), true);
        QCOMPARE(filestest::toolOutput("identify -quiet -format '%m %wx%h' '" +
                                       folder.filePath(target).toStdString() + "'"),
                 QStringLiteral("TIFF 600x400"));
    }
};

namespace {
const filestest::GroupMember imageSaveFullDiskTestRegistration(
    "full-disk", filestest::runTestObject<ImageSaveFullDiskTest>);
}

#include "ImageSaveFullDiskTest.moc"
