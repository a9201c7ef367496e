// The background colours behind the image with their preference.

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "settings/BackgroundColorManager.h"
#include "settings/SettingsPropertyController.h"

using ui::common::BackgroundColorManager;

// Tests share one ini file in a temporary folder. A test builds its own manager on that store, so
// what the manager shows comes from its starting colour, its own calls and the stored preference
// row.
class BackgroundColorsTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir folder;
    std::unique_ptr<QSettings> store;

private Q_SLOTS:
    void init() {
        store = std::make_unique<QSettings>(folder.filePath(QStringLiteral("store.ini")),
                                            QSettings::IniFormat);
        // The folder lives as long as the test object and the path stays the same, so without
        // clearing, a row stored by one test would reach the next.
        store->clear();
    }

    void freshStoreShowsDarkGray() {
        BackgroundColorManager manager(*store);
        manager.getController()->restore();
        QCOMPARE(manager.backgroundColor(), QColor(QStringLiteral("#414141")));
        // Row 4 follows the four colour rows 0 to 3 and is the "use last setting" row, so
        // restoring it leaves the starting dark gray in place.
        QCOMPARE(manager.getController()->currentIndex(), 4);
        QCOMPARE(manager.getController()->getModel()->rowCount(), 5);
    }

    void cyclingVisitsEveryColour() {
        BackgroundColorManager manager(*store);
        QSignalSpy changed(&manager, &BackgroundColorManager::backgroundColorChanged);
        // The walk starts at dark gray, index 2, so the order is 3, then a wrap to 0, then 1 and
        // back to 2.
        const QStringList expected = {"#000000", "#ffffff", "#979797", "#414141"};
        for (const QString& colour : expected) {
            manager.selectNextColor();
            QCOMPARE(manager.backgroundColor().name(), colour);
        }
        QCOMPARE(changed.count(), 4);
    }

    void selectionsOutsideTheListAreIgnored() {
        BackgroundColorManager manager(*store);
        QSignalSpy changed(&manager, &BackgroundColorManager::backgroundColorChanged);
        manager.setBackgroundColor(QColor(QStringLiteral("#123456")));
        manager.setBackgroundColor(QColor(QStringLiteral("#414141")));
        manager.setBackgroundColorByIndex(-1);
        // 4 is a valid preference row but one past the last colour index, so the two index ranges
        // must not be mixed.
        manager.setBackgroundColorByIndex(4);
        // Index 2 is already current, and selecting the current colour sends no signal.
        manager.setBackgroundColorByIndex(2);
        QCOMPARE(changed.count(), 0);
        manager.setBackgroundColorByIndex(0);
        QCOMPARE(manager.getCurrentColorIndex(), 0);
        manager.setBackgroundColor(QColor(QStringLiteral("#000000")));
        QCOMPARE(manager.getCurrentColorIndex(), 3);
        // The two signals come from index 0 and from black, which is found by its colour at index
        // 3.
        QCOMPARE(changed.count(), 2);
    }

    // A stored row replaces the last-used colour; "Use last setting" keeps it.
    void preferenceRows_data() {
        QTest::addColumn<int>("storedRow");
        QTest::addColumn<QString>("colour");
        QTest::newRow("white") << 0 << QStringLiteral("#ffffff");
        QTest::newRow("black") << 3 << QStringLiteral("#000000");
        QTest::newRow("use last setting") << 4 << QStringLiteral("#979797");
    }

    void preferenceRows() {
        QFETCH(int, storedRow);
        QFETCH(QString, colour);
        store->setValue(QStringLiteral("backgroundSetting"), storedRow);
        BackgroundColorManager manager(*store);
        // This moves the colour to #979797, so row 4 must keep that one while rows 0 and 3 must
        // replace it.
        manager.setBackgroundColorByIndex(1);  // the last-used colour, restored first
        manager.getController()->restore();
        QCOMPARE(manager.backgroundColor().name(), colour);
    }

    void choosingInThePreferencesAppliesOnConfirm() {
        BackgroundColorManager manager(*store);
        manager.getController()->setCurrentIndex(0);
        // Editing the row leaves the colour alone; the manager follows the confirmation, not the
        // edit.
        QCOMPARE(manager.backgroundColor().name(), QStringLiteral("#414141"));
        manager.getController()->confirm();
        QCOMPARE(manager.backgroundColor().name(), QStringLiteral("#ffffff"));
    }
};

QTEST_GUILESS_MAIN(BackgroundColorsTest)
#include "BackgroundColorsTest.moc"
