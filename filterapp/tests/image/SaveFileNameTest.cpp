// The file a save dialog's name field names: a bare name in the folder shown, a full path as it
// is, the chosen type's extension added to a name without one, none for a name with another
// type's extension, every byte of a folder's name kept; the existing folder a name typed names;
// the name offered.

#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>

#include "image/SaveFileName.h"
#include "platform/LocalFileUrl.h"

using ui::image::saveFileUrl;

// Turns text typed into a save dialog's name field into URLs and compares them with tables of
// expected paths. Each table method fills the rows for the test of the same name, which QFETCH
// reads by column name, so the values in a row must follow the order of the addColumn calls. The
// rows for file names use folders such as /pictures that the tests never create. The test for
// existing folders builds a real tree in a temporary directory instead, because its answer depends
// on what is on disk.
class SaveFileNameTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void namesTheFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("tiff");
        // An empty string stands for "no file"; namesTheFile turns it into an empty QUrl before
        // comparing.
        QTest::addColumn<QString>("expected");
        QTest::newRow("bare name, TIFF") << "result" << true << "/pictures/result.tif";
        QTest::newRow("bare name, JPEG") << "result" << false << "/pictures/result.jpg";
        // A JPEG or TIFF extension already typed wins over the chosen type: the tiff flag only
        // picks the extension for a name that has none.
        QTest::newRow("JPEG name, TIFF chosen") << "result.jpg" << true << "/pictures/result.jpg";
        QTest::newRow("TIFF name, JPEG chosen")
            << "result.tiff" << false << "/pictures/result.tiff";
        QTest::newRow("upper-case extension") << "RESULT.JPE" << true << "/pictures/RESULT.JPE";
        QTest::newRow("other type's extension") << "result.png" << false << "";
        QTest::newRow("other type's extension, upper case") << "result.PDF" << true << "";
        QTest::newRow("the folder itself") << "." << true << "";
        // Cleaned up, "/pictures/sub/.." is "/pictures", which is a folder and so names no file.
        QTest::newRow("the folder above") << "sub/.." << false << "";
        QTest::newRow("a folder's path") << "/elsewhere/" << true << "";
        // ".2024" is no known file type, so it counts as part of the name and ".tif" is added
        // after it.
        QTest::newRow("number after a dot")
            << "holiday.2024" << true << "/pictures/holiday.2024.tif";
        QTest::newRow("dots in the name") << "a.b" << true << "/pictures/a.b.tif";
        QTest::newRow("full path") << "/elsewhere/out.tif" << false << "/elsewhere/out.tif";
        QTest::newRow("full path without extension")
            << "/elsewhere/out" << true << "/elsewhere/out.tif";
        QTest::newRow("subfolder") << "sub/../out.jpeg" << true << "/pictures/out.jpeg";
        QTest::newRow("spaces around") << "  result  " << false << "/pictures/result.jpg";
    }

    void namesTheFile() {
        QFETCH(QString, name);
        QFETCH(bool, tiff);
        QFETCH(QString, expected);
        QCOMPARE(saveFileUrl(QUrl::fromLocalFile("/pictures"), name, tiff),
                 expected.isEmpty() ? QUrl() : QUrl::fromLocalFile(expected));
    }

    void tellsNamesOfOtherTypes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("other");
        QTest::newRow("PNG") << "wrong.png" << true;
        QTest::newRow("PDF, upper case") << "WRONG.PDF" << true;
        QTest::newRow("full path") << "/elsewhere/wrong.gif" << true;
        QTest::newRow("spaces around") << " wrong.png " << true;
        QTest::newRow("JPEG") << "right.jpeg" << false;
        QTest::newRow("TIFF, upper case") << "RIGHT.TIF" << false;
        QTest::newRow("no extension") << "right" << false;
        QTest::newRow("number after a dot") << "holiday.2024" << false;
        // Only the last part of the path counts: ".png" belongs to the folder, and "right" has no
        // extension.
        QTest::newRow("a folder's extension") << "/elsewhere/folder.png/right" << false;
    }

    void tellsNamesOfOtherTypes() {
        QFETCH(QString, name);
        QFETCH(bool, other);
        QCOMPARE(ui::image::namesOtherFileType(name), other);
    }

    void keepsEveryByteOfTheFolder() {
        // The byte 0xE9 followed by "b" is not valid UTF-8, so a detour through ordinary text
        // decoding would lose it. The literal is split because "\xe9b" would be read as one longer
        // hex escape.
        const QByteArray folder(
            "/pictures/a\xe9"
            "b");
        const QUrl url = saveFileUrl(ui::platform::localFileUrl(folder), "result", true);
        QCOMPARE(ui::platform::localFilePath(url), (folder + "/result.tif").toStdString());
        // The ".." forces the path to be cleaned up, which must keep the odd byte as well.
        const QUrl cleaned =
            saveFileUrl(ui::platform::localFileUrl(folder), "sub/../out.jpg", true);
        QCOMPARE(ui::platform::localFilePath(cleaned), (folder + "/out.jpg").toStdString());
    }

    void namesAnExistingFolder_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");  // relative to the folder shown; "-" for none
        QTest::newRow("subfolder") << "sub"
                                   << "sub";
        QTest::newRow("subfolder with separator") << "sub/"
                                                  << "sub";
        QTest::newRow("nested, spaces around") << "  sub/inner//  "
                                               << "sub/inner";
        // An image extension does not matter here: what exists under the name decides, and this is
        // a folder.
        QTest::newRow("folder named as an image") << "album.jpg"
                                                  << "album.jpg";
        QTest::newRow("the folder itself") << "."
                                           << "";
        QTest::newRow("the folder above, by a subfolder") << "sub/inner/../.."
                                                          << "";
        // The test replaces "<root>" with the temporary folder's path, which is not known when the
        // table is built.
        QTest::newRow("full path") << "<root>/sub/inner/"
                                   << "sub/inner";
        QTest::newRow("a file") << "photo.jpg"
                                << "-";
        QTest::newRow("a file with a separator") << "photo.jpg/"
                                                 << "-";
        QTest::newRow("missing") << "nowhere/"
                                 << "-";
        // The link's own path is expected, not that of the folder "sub" it points to.
        QTest::newRow("a link to a folder") << "link"
                                            << "link";
        QTest::newRow("a broken link") << "broken"
                                       << "-";
        // Spaces alone give no folder, whereas "." gives the folder shown.
        QTest::newRow("empty") << "  "
                               << "-";
    }

    void namesAnExistingFolder() {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const std::filesystem::path base = root.path().toStdString();
        std::filesystem::create_directories(base / "shown" / "sub" / "inner");
        std::filesystem::create_directories(base / "shown" / "album.jpg");
        QFile photo(QString::fromStdString((base / "shown" / "photo.jpg").string()));
        // Opening for writing creates the empty file that the "a file" rows need.
        QVERIFY(photo.open(QIODevice::WriteOnly));
        std::filesystem::create_directory_symlink(base / "shown" / "sub", base / "shown" / "link");
        // Nothing creates "gone", so this link has no target.
        std::filesystem::create_symlink(base / "gone", base / "shown" / "broken");
        const QString shown = QString::fromStdString((base / "shown").string());
        const QUrl found =
            ui::image::typedFolderUrl(QUrl::fromLocalFile(shown), name.replace("<root>", shown));
        if (expected == "-") {
            QVERIFY2(found.isEmpty(), qPrintable(found.toString()));
            return;
        }
        // An empty expected value means the folder shown itself. The expected URL has no trailing
        // separator, even where the row's name was typed with one.
        QCOMPARE(found, QUrl::fromLocalFile(expected.isEmpty() ? shown : shown + "/" + expected));
    }

    void emptyNameNamesNoFile() {
        QVERIFY(saveFileUrl(QUrl::fromLocalFile("/pictures"), "", true).isEmpty());
        QVERIFY(saveFileUrl(QUrl::fromLocalFile("/pictures"), "   ", false).isEmpty());
    }

    void suggestsTheNameWithoutItsExtension() {
        // Only the last extension goes. Typed back unchanged, "holiday.2024" gets a new extension,
        // as the namesTheFile table shows.
        QCOMPARE(ui::image::suggestedSaveName(QUrl::fromLocalFile("/p/holiday.2024.jpg")),
                 QString("holiday.2024"));
        QCOMPARE(ui::image::suggestedSaveName(QUrl()), QString());
    }
};

// No window or cursor is used, so a QCoreApplication is enough and no display platform is needed.
QTEST_GUILESS_MAIN(SaveFileNameTest)
#include "SaveFileNameTest.moc"
