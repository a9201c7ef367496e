// The file a save dialog's name field names: a bare name in the folder shown, a full path as it
// is, the chosen type's extension added to a name without a JPEG or TIFF one; the name offered.

#include <QtTest>

#include "image/SaveFileName.h"

using ui::image::saveFileUrl;

class SaveFileNameTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void namesTheFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("tiff");
        QTest::addColumn<QString>("expected");
        QTest::newRow("bare name, TIFF") << "result" << true << "/pictures/result.tif";
        QTest::newRow("bare name, JPEG") << "result" << false << "/pictures/result.jpg";
        QTest::newRow("JPEG name, TIFF chosen") << "result.jpg" << true << "/pictures/result.jpg";
        QTest::newRow("TIFF name, JPEG chosen")
            << "result.tiff" << false << "/pictures/result.tiff";
        QTest::newRow("upper-case extension") << "RESULT.JPE" << true << "/pictures/RESULT.JPE";
        QTest::newRow("other extension") << "result.png" << false << "/pictures/result.png.jpg";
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
                 QUrl::fromLocalFile(expected));
    }

    void emptyNameNamesNoFile() {
        QVERIFY(saveFileUrl(QUrl::fromLocalFile("/pictures"), "", true).isEmpty());
        QVERIFY(saveFileUrl(QUrl::fromLocalFile("/pictures"), "   ", false).isEmpty());
    }

    void suggestsTheNameWithoutItsExtension() {
        QCOMPARE(ui::image::suggestedSaveName(QUrl::fromLocalFile("/p/holiday.2024.jpg")),
                 QString("holiday.2024"));
        QCOMPARE(ui::image::suggestedSaveName(QUrl()), QString());
    }
};

QTEST_GUILESS_MAIN(SaveFileNameTest)
#include "SaveFileNameTest.moc"
