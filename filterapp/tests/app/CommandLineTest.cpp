// The image files named on the command line: made absolute against the working folder, "open"
// first, whatever the spelling of the name.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/CommandLine.h"

class CommandLineTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir folder;
    // The folder as the system names it (the working folder is named so).
    QString base;
    QString previous;

private Q_SLOTS:
    // Works in <folder>/work, beside <folder>/photos and a link <folder>/work/link to
    // <folder>/photos/deep.
    void initTestCase() {
        QVERIFY(folder.isValid());
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("work/photos")));
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("photos/deep")));
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("photos/deep")),
                            folder.filePath(QStringLiteral("work/link"))));
        base = QFileInfo(folder.path()).canonicalFilePath();
        previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.filePath(QStringLiteral("work"))));
    }

    void cleanupTestCase() { QDir::setCurrent(previous); }

    void absoluteFileName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");  // under the test's folder, which begins it
        QTest::newRow("bare name") << "n1.jpg"
                                   << "/work/n1.jpg";
        QTest::newRow("in a folder") << "photos/g1.jpg"
                                     << "/work/photos/g1.jpg";
        QTest::newRow("dot steps and doubled slashes") << ".//photos/./g1.jpg"
                                                       << "/work/photos/g1.jpg";
        QTest::newRow("up") << "../x.jpg"
                            << "/x.jpg";
        // ".." after a link leaves the folder the link leads to, as the system reads the name.
        QTest::newRow("up from a link") << "link/../x.jpg"
                                        << "/photos/x.jpg";
        QTest::newRow("up from a missing folder") << "gone/../x.jpg"
                                                  << "/work/x.jpg";
        QTest::newRow("colon, hash and question mark") << "a:b#c?.jpg"
                                                       << "/work/a:b#c?.jpg";
        QTest::newRow("dash first") << "-x.jpg"
                                    << "/work/-x.jpg";
        QTest::newRow("absolute") << "ABS/x.jpg"
                                  << "/x.jpg";
    }

    void absoluteFileName() {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        name.replace(QStringLiteral("ABS"), base);
        QCOMPARE(ui::commandline::absoluteFileName(name), base + expected);
    }

    // "open" first, then the positional names in their order, each as the URL of its absolute
    // name: a name with "#" or "?" is a file's name, not a URL's fragment or query.
    void filesToOpen() {
        const std::unique_ptr<QCommandLineParser> parser = ui::commandline::createParser();
        ui::commandline::parse(*parser, {QStringLiteral("filterapp"), QStringLiteral("a.jpg"),
                                         QStringLiteral("--open"), QStringLiteral("c#1.jpg"),
                                         QStringLiteral("--"), QStringLiteral("-b?.tif")});
        const QString work = base + QStringLiteral("/work");
        const QList<QUrl> files = ui::commandline::filesToOpen(*parser);
        QCOMPARE(files, (QList<QUrl>{QUrl::fromLocalFile(work + QStringLiteral("/c#1.jpg")),
                                     QUrl::fromLocalFile(work + QStringLiteral("/a.jpg")),
                                     QUrl::fromLocalFile(work + QStringLiteral("/-b?.tif"))}));
        QCOMPARE(files[0].toLocalFile(), work + QStringLiteral("/c#1.jpg"));
        QCOMPARE(files[2].toLocalFile(), work + QStringLiteral("/-b?.tif"));
        QVERIFY(files[0].fragment().isEmpty());
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
