// The preview mode: the settings rows and what they select, a stored row against the mode used
// last time, and modes that change nothing.

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "LogCapture.h"
#include "image/ImagePreviewZoneController.h"

using ui::image::ImagePreviewZoneController;
using Mode = ImagePreviewZoneController::Mode;

// Each test builds a fresh controller on emptied settings, so none depends on what another one
// stored or on the order they run in.
class ImagePreviewZoneControllerTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir folder;

    // Every call opens the same file, so clear() is needed to drop what an earlier test left
    // there. The parent owns the result; the tests declare it before the controller, so the
    // settings outlive the controller that refers to them.
    QSettings* makeSettings(QObject* parent) {
        auto* settings = new QSettings(folder.filePath(QStringLiteral("settings.ini")),
                                       QSettings::IniFormat, parent);
        settings->clear();
        return settings;
    }

private Q_SLOTS:
    // Registered before the first test, so that the spies can record the signal's Mode argument.
    void initTestCase() { qRegisterMetaType<Mode>(); }

    void settingsRowsSelectTheirMode_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Mode>("mode");
        QTest::newRow("single") << 0 << "Single image preview" << Mode::OUTPUT;
        QTest::newRow("split") << 1 << "Split preview" << Mode::SPLIT_VERTICAL;
        QTest::newRow("side by side") << 2 << "Side-by-side preview" << Mode::SIDE_BY_SIDE_VERTICAL;
        // Carries no value: the mode in use stays.
        QTest::newRow("use last setting") << 3 << "Use last setting" << Mode::INPUT;
    }

    void settingsRowsSelectTheirMode() {
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(Mode, mode);
        QObject owner;
        ImagePreviewZoneController controller(*makeSettings(&owner));
        // INPUT is a mode that none of the valued rows selects, so each of them must cause a
        // visible change. It is set before the spy exists, to keep this change out of the count.
        controller.setMode(Mode::INPUT);
        QSignalSpy changes(&controller, &ImagePreviewZoneController::modeChanged);

        auto* settingsController = controller.getController();
        // 257 is Qt::UserRole + 1, the role that holds the row's text.
        QCOMPARE(settingsController->getModel()
                     ->data(settingsController->getModel()->index(row), 257)
                     .toString(),
                 text);
        settingsController->setCurrentIndex(row);
        settingsController->confirm();
        QCOMPARE(controller.mode(), mode);
        QCOMPARE(changes.count(), mode == Mode::INPUT ? 0 : 1);
    }

    void aStoredRowWinsOverTheModeUsedLastTime() {
        QObject owner;
        QSettings* settings = makeSettings(&owner);
        settings->setValue(QStringLiteral("previewModeSetting"), 0);
        ImagePreviewZoneController controller(*settings);
        // The stored 0 is not looked at during construction: the controller starts on row 3, "Use
        // last setting", until restore() is called.
        QCOMPARE(controller.getController()->currentIndex(), 3);
        // What the settings facade does at start-up: the last mode, then the stored row.
        controller.setMode(Mode::SPLIT_HORIZONTAL);
        // Must follow setMode(): row 0 then replaces SPLIT_HORIZONTAL with OUTPUT. In the opposite
        // order the last mode would win.
        controller.getController()->restore();
        QCOMPARE(controller.mode(), Mode::OUTPUT);
    }

    void unchangedAndUnknownModesEmitNothing() {
        QObject owner;
        ImagePreviewZoneController controller(*makeSettings(&owner));
        // The starting mode, which makes the setMode(OUTPUT) below a call that changes nothing.
        QCOMPARE(controller.mode(), Mode::OUTPUT);
        QSignalSpy changes(&controller, &ImagePreviewZoneController::modeChanged);
        LogCapture log;
        controller.setMode(Mode::OUTPUT);
        // As a stored setting or QML hands it over: a plain number.
        QVERIFY(controller.setProperty("mode", QVariant::fromValue(Mode(6))));
        controller.setMode(Mode(-1));
        QCOMPARE(changes.count(), 0);
        QCOMPARE(controller.mode(), Mode::OUTPUT);
        // One message each for 6 and -1, a value on either side of the known modes. Setting the
        // current mode again is not logged.
        QCOMPARE(log.count("Ignoring unknown preview mode"), 2);

        // A valid mode still gets through after the refused ones, with one signal that carries the
        // new mode.
        controller.setMode(Mode::SIDE_BY_SIDE_HORIZONTAL);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0).value<Mode>(), Mode::SIDE_BY_SIDE_HORIZONTAL);
    }
};

QTEST_GUILESS_MAIN(ImagePreviewZoneControllerTest)
#include "ImagePreviewZoneControllerTest.moc"
