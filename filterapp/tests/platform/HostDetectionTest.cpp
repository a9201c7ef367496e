// Host detection end to end: a launcher program copied into folders named like host
// applications starts the probe program as its child (or grandchild); the probe reports what it
// detected.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/HostDetector.h"
#include "platform/HostInfo.h"

namespace {

// Copies the launcher to `relativePath` below `root`, keeping it executable.
QString placeLauncher(const QTemporaryDir& root, const QString& relativePath) {
    const QString target = root.filePath(relativePath);
    QDir().mkpath(QFileInfo(target).path());
    // QFile::copy refuses to overwrite, and `root` is shared by all tests, so the same relative
    // path can be placed more than once.
    QFile::remove(target);
    // An empty path tells the caller that the copy failed. HOST_LAUNCHER is a macro that has to
    // come from the build as a string literal.
    if (!QFile::copy(QStringLiteral(HOST_LAUNCHER), target)) return {};
    QFile::setPermissions(target, QFile::permissions(QStringLiteral(HOST_LAUNCHER)));
    return target;
}

// Returns the trimmed standard output of the program. A program that does not start, takes longer
// than 60 seconds or ends with an error gives a text beginning with "failed: ", which matches no
// expected result and shows the error output in the comparison.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("failed: ") + QString::fromUtf8(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

}  // namespace

// Qt Test runs each private slot as a test, in the order of declaration, except that a slot ending
// in _data supplies the rows for the slot of the same name.
class HostDetectionTest : public QObject {
    Q_OBJECT
private:
    // Shared by all slots, so launchers placed by one test are still there for the next.
    QTemporaryDir root;

private Q_SLOTS:
    void recordTextAndDefaults() {
        // A default record has type -1 and the name Invalid, which keeps "nothing detected yet"
        // apart from type 0, the stand-alone start.
        const hostDetector::HostInfo invalid;
        QCOMPARE(QString(invalid), QStringLiteral("[HostInfo: type: -1 name: Invalid]"));
        QCOMPARE(invalid.statisticType(), QStringLiteral("Invalid"));
        QVERIFY(invalid.currentFilePath().isEmpty());
        QVERIFY(!invalid.getSmartLayer());
        hostDetector::HostInfo lightroom(QStringLiteral("Lightroom"), QStringLiteral("Lightroom"),
                                         hostDetector::HostInfo::Lightroom);
        QCOMPARE(QString(lightroom), QStringLiteral("[HostInfo: type: 2 name: Lightroom]"));
        lightroom.setCurrentFileName(QStringLiteral("a.tif"));
        lightroom.setFilePath(QStringLiteral("/x/a.tif"));
        lightroom.setSmartLayer(true);
        // The trip through QVariant must keep the fields set afterwards, not only those passed to
        // the constructor.
        const QVariant travelled = QVariant::fromValue(lightroom);
        const auto back = travelled.value<hostDetector::HostInfo>();
        QCOMPARE(back.currentFileName(), QStringLiteral("a.tif"));
        QCOMPARE(back.currentFilePath(), QStringLiteral("/x/a.tif"));
        QVERIFY(back.getSmartLayer());
    }

    // Guards the order of the table. Each name is compared only with those after it: if an earlier
    // name is contained in a later one, a substring search from the top would stop at the short
    // name and never reach the long one. The reverse order, long before short, passes.
    void tablesKeepLongerNamesFirst() {
        const auto& names = hostDetector::photoshopHostNames;
        for (std::size_t i = 0; i < names.size(); ++i)
            for (std::size_t j = i + 1; j < names.size(); ++j)
                QVERIFY2(!names[j].contains(names[i]), qPrintable(names[i] + " hides " + names[j]));
        // Pins the number of rows, so adding or removing a pair means changing this number too.
        QCOMPARE(int(hostDetector::standaloneHostPairs.size()), 15);
    }

    void ownProcessFacts() {
        QCOMPARE(hostDetector::getParentPID(), ::getppid());
        // The expected values come from the operating system and from Qt, so the lookup by process
        // id is checked against independent sources.
        QCOMPARE(hostDetector::getProcessFullPath(::getpid()),
                 QCoreApplication::applicationFilePath());
        // This is the file name of the test executable itself; renaming the build target breaks
        // the comparison.
        QCOMPARE(hostDetector::getProcessName(::getpid()),
                 QStringLiteral("platform_host_detection_test"));
        // No process has the id -1, and the answer is an empty path rather than an error.
        QVERIFY(hostDetector::getProcessFullPath(-1).isEmpty());
        QVERIFY(!hostDetector::getAncestorApplications().empty());
    }

    void plainStartIsStandalone() {
        // Started directly by the test, without a launcher in between. The probe prints three
        // fields divided by bars, the first being the type number and the second the name.
        QCOMPARE(run(QStringLiteral(HOST_PROBE), {}), QStringLiteral("0|Standalone|Standalone"));
    }

    // Each row gives a path for the launcher and the output expected from the probe. Most rows are
    // recognised by a folder name and one by the name of the launcher file itself. The last field
    // can differ from the second: hosts of type 4 report their own name but end in Standalone. An
    // unknown folder must give the same result as a plain start.
    void launchedByAHost_data() {
        QTest::addColumn<QString>("launcher");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Photoshop 2021")
            << QStringLiteral("Applications/Adobe Photoshop 2021/Adobe Photoshop 2021.app/launcher")
            << QStringLiteral("1|Adobe Photoshop 2021|Photoshop");
        QTest::newRow("Elements without Adobe")
            << QStringLiteral("Photoshop Elements 2021/bin/launcher")
            << QStringLiteral("1|Photoshop Elements 2021|Photoshop");
        QTest::newRow("Affinity Photo by name") << QStringLiteral("affinity/Affinity Photo")
                                                << QStringLiteral("1|AffinityPhoto|AffinityPhoto");
        QTest::newRow("ACDSee Ultimate") << QStringLiteral("ACDSee Ultimate/launcher")
                                         << QStringLiteral("4|ACDSee Ultimate|Standalone");
        QTest::newRow("ON1 row 11 before row 13")
            << QStringLiteral("ON1 Photo RAW 2019/launcher")
            << QStringLiteral("4|ON1 Photo RAW 2019|Standalone");
        QTest::newRow("Lightroom") << QStringLiteral("Lightroom Classic/launcher")
                                   << QStringLiteral("2|Lightroom|Lightroom");
        QTest::newRow("Bryndle") << QStringLiteral("Qel Bryndle 2/launcher")
                                 << QStringLiteral("3|Qel Bryndle|Bryndle");
        QTest::newRow("unknown folder")
            << QStringLiteral("Some Viewer/launcher") << QStringLiteral("0|Standalone|Standalone");
    }

    void launchedByAHost() {
        QFETCH(QString, launcher);
        QFETCH(QString, expected);
        const QString placed = placeLauncher(root, launcher);
        // Reports a failed copy here, before an empty program name could turn up as a confusing
        // detection error.
        QVERIFY(!placed.isEmpty());
        // The launcher starts the program named in its argument, so the probe sees the placed
        // launcher as its parent.
        QCOMPARE(run(placed, {QStringLiteral(HOST_PROBE)}), expected);
    }

    // Ancestors further up count for the stand-alone hosts, never for Photoshop: a program started
    // by hand from a shell that a host happens to have started is not that host's plug-in editor.
    void ancestorsBeyondTheParent() {
        const QString lightroom = placeLauncher(root, QStringLiteral("Lightroom Classic/launcher"));
        const QString photoshop =
            placeLauncher(root, QStringLiteral("Adobe Photoshop 2021/launcher"));
        // Its folder matches no host, so it adds a neutral process between the host and the probe.
        const QString plain = placeLauncher(root, QStringLiteral("plain/launcher"));
        // Builds the chain host, plain launcher, probe: the first launcher starts the second,
        // passing on the remaining argument. Here the host is the grandparent and must still be
        // found.
        QCOMPARE(run(lightroom, {plain, QStringLiteral(HOST_PROBE)}),
                 QStringLiteral("2|Lightroom|Lightroom"));
        // The same chain with a host that counts only as the direct parent, so the result falls
        // back to the stand-alone type 0.
        QCOMPARE(run(photoshop, {plain, QStringLiteral(HOST_PROBE)}),
                 QStringLiteral("0|Standalone|Standalone"));
    }
};

// Creates a QCoreApplication and no GUI, so the test runs without a display; applicationFilePath
// in ownProcessFacts needs that application object.
QTEST_GUILESS_MAIN(HostDetectionTest)
#include "HostDetectionTest.moc"
