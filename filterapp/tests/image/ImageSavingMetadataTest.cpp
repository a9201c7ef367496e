// Saving camera-like photographs (scripts/camera-fixtures) through the image files' controller
// and the real processing side: save as JPEG and as TIFF, save over the file, save all and the
// non-destructive TIFF. exiftool's reading of each result, key by key against the photograph's
// (scripts/compare-metadata), differs only in the keys listed with their reasons, and the ICC
// profile comes back byte for byte.

#include <QFile>
#include <QtTest>

#include "ImageFilesFixture.h"
#include "support/MetadataComparison.h"

using qeltest::allOf;
using qeltest::cameraFixture;
using qeltest::MetadataRules;

class ImageSavingMetadataTest : public filestest::FilesTestCase {
    Q_OBJECT
private:
    // A copy of a camera fixture under the name.
    void copyFixture(const char* fixture, const QString& name) {
        QVERIFY(QFile::copy(QString::fromStdString(cameraFixture(fixture)), path(name)));
    }
    void saveTo(const QString& name) {
        const int before = stack->saved.count();
        stack->files->save(url(name));
        QVERIFY(stack->waitForSaves(before + 1));
        QVERIFY(stack->saved.last().first().toBool());
    }
    void expectOnlyMustChangeKeysDiffer(const char* fixture, const QString& name,
                                        const MetadataRules& mustChange) {
        const qeltest::CommandResult report =
            qeltest::compareMetadata(cameraFixture(fixture), path(name).toStdString(), mustChange);
        qInfo().noquote() << name << ":\n" << QString::fromStdString(report.output);
        QVERIFY2(report.exitCode == 0, report.output.c_str());
        QVERIFY2(report.output.find(", lost 0, unexpected 0\n") != std::string::npos,
                 report.output.c_str());
    }

private Q_SLOTS:
    void saveAsJpegAndTiff() {
        copyFixture("camera.jpg", QStringLiteral("photo.jpg"));
        openAndEdit({url(QStringLiteral("photo.jpg"))});
        saveTo(QStringLiteral("out.jpg"));
        expectOnlyMustChangeKeysDiffer("camera.jpg", QStringLiteral("out.jpg"),
                                       qeltest::jpegFrameRules());
        saveTo(QStringLiteral("out.tif"));
        expectOnlyMustChangeKeysDiffer(
            "camera.jpg", QStringLiteral("out.tif"),
            allOf({qeltest::kindOfFileRules(), qeltest::jpegFrameRules(), qeltest::jfifRules(),
                   qeltest::tiffStorageRules(), qeltest::jpegOnlyRules()}));
    }

    void saveOverTheFile_data() {
        QTest::addColumn<bool>("nondestructive");
        QTest::newRow("an ordinary TIFF with its record") << false;
        QTest::newRow("a non-destructive TIFF") << true;
    }

    void saveOverTheFile() {
        QFETCH(bool, nondestructive);
        copyFixture("camera-tiled.tif", QStringLiteral("photo.tif"));
        stack->files->setNonDestrWorkflow(nondestructive);
        openAndEdit({url(QStringLiteral("photo.tif"))});
        saveTo(QStringLiteral("photo.tif"));
        QVERIFY(stack->waitForLoadsEnded(2));
        expectOnlyMustChangeKeysDiffer(
            "camera-tiled.tif", QStringLiteral("photo.tif"),
            nondestructive ? allOf({qeltest::tiffStorageRules(), qeltest::nondestructiveRules()})
                           : allOf({qeltest::tiffStorageRules()}));
    }

    void saveAll() {
        copyFixture("camera.jpg", QStringLiteral("a.jpg"));
        copyFixture("camera-strip.tif", QStringLiteral("b.tif"));
        copyFixture("camera-big.tif", QStringLiteral("c.tif"));
        stack->files->setNonDestrWorkflow(true);
        openAndEdit({url(QStringLiteral("a.jpg")), url(QStringLiteral("b.tif")),
                     url(QStringLiteral("c.tif"))});
        const int before = stack->saved.count();
        stack->files->saveAll();
        QVERIFY(stack->waitForSaves(before + 1));
        QVERIFY(stack->saved.last().first().toBool());
        QVERIFY(stack->waitForLoadsEnded(2));
        expectOnlyMustChangeKeysDiffer("camera.jpg", QStringLiteral("a.jpg"),
                                       qeltest::jpegFrameRules());
        expectOnlyMustChangeKeysDiffer(
            "camera-strip.tif", QStringLiteral("b.tif"),
            allOf({qeltest::tiffStorageRules(), qeltest::nondestructiveRules()}));
        // The BigTIFF's directories are the strip TIFF's (exiftool reads a BigTIFF's GPS and
        // interoperability directories under other names).
        expectOnlyMustChangeKeysDiffer(
            "camera-strip.tif", QStringLiteral("c.tif"),
            allOf({qeltest::tiffStorageRules(), qeltest::nondestructiveRules()}));
    }
};

namespace {
const filestest::GroupMember imageSavingMetadataTestRegistration(
    "metadata", filestest::runTestObject<ImageSavingMetadataTest>);
}

#include "ImageSavingMetadataTest.moc"
