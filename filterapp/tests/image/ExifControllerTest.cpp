// The EXIF line: which parts a summary gives, in which order, and that a line built on a loading
// thread is stored on the controller's thread.

#include <QSignalSpy>
#include <QThread>
#include <QtTest>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "ImageFilesFixture.h"
#include "image/ExifController.h"

using ui::image::ExifController;

namespace {

// Builds a flat dictionary in which every value is text, as the rows below need it.
Qel::Dictionary summary(std::initializer_list<std::pair<const char*, const char*>> values) {
    Qel::Dictionary dictionary;
    for (const auto& [key, value] : values)
        dictionary.SetValueForKey(key, Qel::Value(std::string(value)));
    return dictionary;
}

}  // namespace

// Qt Test keeps row data in typed columns, and a type must be known to the meta-type system before
// addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(Qel::Dictionary)

class ExifControllerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void line_data() {
        QTest::addColumn<Qel::Dictionary>("summary");
        QTest::addColumn<QString>("line");
        // The pairs are given in another order than the expected line, so the order must come from
        // the controller and not from the input.
        QTest::newRow("all four, in the line's order")
            << summary({{"exif_model", "K-1 II"},
                        {"exif_iso", "200"},
                        {"exif_vendor", "Kavtest & Co"},
                        {"exif_size", "24"}})
            << "24 MP, ISO: 200, Camera Manufacturer: Kavtest & Co, Camera Model: K-1 II";
        QTest::newRow("the model alone")
            << summary({{"exif_model", "K-1 II"}}) << "Camera Model: K-1 II";
        QTest::newRow("nothing") << Qel::Dictionary() << "";
        QTest::newRow("other keys are ignored") << summary({{"exif_lens", "50 mm"}}) << "";
        // The size "0" is text and is shown as it is. The ISO is the number 400, which has no
        // text: its label stays and nothing follows it.
        Qel::Dictionary numberAsIso = summary({{"exif_size", "0"}});
        numberAsIso.SetValueForKey("exif_iso", Qel::Value(400));
        QTest::newRow("a value without text") << numberAsIso << "0 MP, ISO: ";
    }

    void line() {
        QFETCH(Qel::Dictionary, summary);
        QFETCH(QString, line);
        ExifController controller;
        // Starts from an old line, so the rows that expect an empty one prove that the old text is
        // cleared.
        controller.setExifString(QStringLiteral("the previous photograph"));
        controller.updateExifString(summary);
        QCOMPARE(controller.exifString(), line);
    }

    void sameLineIsAnnouncedOnce() {
        ExifController controller;
        QSignalSpy changed(&controller, &ExifController::exifStringChanged);
        controller.updateExifString(summary({{"exif_iso", "100"}}));
        controller.updateExifString(summary({{"exif_iso", "100"}}));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toString(), QStringLiteral("ISO: 100"));
    }

    void lineFromAnotherThreadIsStoredOnTheControllersThread() {
        ExifController controller;
        QThread* storedOn = nullptr;
        // A direct connection runs the lambda on the thread that emits, so it records where the
        // line was stored. A queued one would run on this thread in any case and prove nothing.
        connect(
            &controller, &ExifController::exifStringChanged, this,
            [&] { storedOn = QThread::currentThread(); }, Qt::DirectConnection);
        std::unique_ptr<QThread> loader(QThread::create([&] {
            controller.updateExifString(summary({{"exif_vendor", "Kavtest"}}));
        }));
        loader->start();
        // Waiting blocks this thread without serving its events. The store handed over to it can
        // take place only in QTRY_COMPARE, which runs the event loop between its attempts.
        QVERIFY(loader->wait(60000));
        QTRY_COMPARE(controller.exifString(), QStringLiteral("Camera Manufacturer: Kavtest"));
        QCOMPARE(storedOn, QThread::currentThread());
    }
};

namespace {
// Registers the test during static initialization, so the program that runs the "parts" group
// finds it without naming the class.
const filestest::GroupMember exifControllerTestRegistration(
    "parts", filestest::runTestObject<ExifControllerTest>);
}
#include "ExifControllerTest.moc"
