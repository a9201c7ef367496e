// Preference controllers: the three values (default, confirmed, current) through edit, save,
// cancel and reset, the signals they send, and the row model QML shows.

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "settings/ConfigBoolPropertyController.h"
#include "settings/SettingsPropertyController.h"
#include "settings/SettingsPropertyModel.h"

using ui::settings::ConfigBoolPropertyController;
using ui::settings::SettingsPropertyController;
using ui::settings::SettingsPropertyModel;

namespace {

// The controllers and the direct store accesses use the same key, so a test can plant a row before
// restore and inspect it after save.
const QString kKey = QStringLiteral("previewModeSetting");

// Three colour rows and "Use last setting".
SettingsPropertyModel* makeModel() {
    auto* model = new SettingsPropertyModel();
    // The values differ from the row numbers on purpose: row 2 carries 30, so a mix-up of index
    // and value shows in the comparisons.
    model->appendValues(
        {{QStringLiteral("One"), 10}, {QStringLiteral("Two"), 20}, {QStringLiteral("Three"), 30}});
    // Lands at row 3 with a title but no valid value, and makeController uses that row as its
    // default.
    model->appendLastUsedValue();
    return model;
}

}  // namespace

// A row controller keeps a current row for editing and a confirmed row to return to, while the
// store changes on save. The tests move one of these at a time and count signals to see which step
// announces what. The boolean controller is tested apart because its signal rules differ.
class PropertyControllerTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir folder;
    std::unique_ptr<QSettings> store;

    // By default the controller starts on row 3, "Use last setting", and may be reset. A test that
    // wants a stored row must still call restore, as construction leaves the default showing.
    std::unique_ptr<SettingsPropertyController> makeController(bool resettable = true,
                                                               int defaultRow = 3) {
        return std::make_unique<SettingsPropertyController>(*store, makeModel(), defaultRow, kKey,
                                                            resettable);
    }

private Q_SLOTS:
    void init() {
        store = std::make_unique<QSettings>(folder.filePath(QStringLiteral("store.ini")),
                                            QSettings::IniFormat);
        // The ini file outlives a single test, so rows saved earlier have to be removed here.
        store->clear();
    }

    void modelRolesAndRows() {
        std::unique_ptr<SettingsPropertyModel> model(makeModel());
        QCOMPARE(model->rowCount(), 4);
        const QHash<int, QByteArray> roles = model->roleNames();
        // 257 and 258 are Qt::UserRole + 1 and + 2, as UserRole is 256; 259 below is the first
        // number without a role.
        QCOMPARE(roles.value(257), QByteArray("title"));
        QCOMPARE(roles.value(258), QByteArray("value"));
        QCOMPARE(model->data(model->index(1), 257).toString(), QStringLiteral("Two"));
        QCOMPARE(model->data(model->index(1), 258), QVariant(20));
        QCOMPARE(model->data(model->index(3), 257).toString(), QStringLiteral("Use last setting"));
        QVERIFY(!model->data(model->index(3), 258).isValid());
        QVERIFY(!model->data(model->index(1), 259).isValid());
        // Row 4 is one past the end, so index() gives an invalid index and data must answer it
        // with an invalid QVariant.
        QVERIFY(!model->data(model->index(4), 257).isValid());

        QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
        model->appendValues({{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}});
        // Two rows added in one call make one insertion. Its arguments are parent, first and last
        // row, here 4 and 5 after the existing rows 0 to 3.
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted[0][1].toInt(), 4);
        QCOMPARE(inserted[0][2].toInt(), 5);
    }

    void restoreTakesOnlyExistingRows_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("signalled");
        QTest::newRow("nothing stored") << QVariant() << 3 << false;
        QTest::newRow("row 1") << QVariant(1) << 1 << true;
        // Row 3 is also the default, yet it is signalled: the signals follow from a valid stored
        // row, not from a change of row.
        QTest::newRow("last row") << QVariant(3) << 3 << true;
        // With four rows the valid range is 0 to 3, so 4 is the first value rejected and the
        // default stays without a signal.
        QTest::newRow("row count") << QVariant(4) << 3 << false;
        QTest::newRow("negative") << QVariant(-2) << 3 << false;
        // QVariant's conversion to int gives 0 for such text, and 0 is a valid row, so it is taken
        // and not refused.
        QTest::newRow("not a number reads as row 0")
            << QVariant(QStringLiteral("abc")) << 0 << true;
    }

    void restoreTakesOnlyExistingRows() {
        QFETCH(QVariant, stored);
        QFETCH(int, expected);
        QFETCH(bool, signalled);
        // An invalid QVariant stands for "nothing stored", so the key must stay absent instead of
        // being written with an empty value.
        if (stored.isValid()) store->setValue(kKey, stored);
        auto controller = makeController();
        QSignalSpy changed(controller.get(), &SettingsPropertyController::currentIndexChanged);
        QSignalSpy confirmed(controller.get(), &SettingsPropertyController::currentIndexConfirmed);
        controller->restore();
        QCOMPARE(controller->currentIndex(), expected);
        QCOMPARE(changed.count(), signalled ? 1 : 0);
        QCOMPARE(confirmed.count(), signalled ? 1 : 0);
        // The spy's list is empty in the silent cases, so its first entry may be read just when a
        // signal was expected.
        if (signalled) {
            QCOMPARE(confirmed[0][0].toInt(), expected);
            QCOMPARE(confirmed[0][1], controller->currentValue());
        }
        // A rollback after restore changes nothing: confirmed equals current.
        controller->rollback();
        QCOMPARE(controller->currentIndex(), expected);
        QCOMPARE(changed.count(), signalled ? 1 : 0);
    }

    void editSaveCancelReset() {
        auto controller = makeController();
        QSignalSpy changed(controller.get(), &SettingsPropertyController::currentIndexChanged);
        QSignalSpy confirmed(controller.get(), &SettingsPropertyController::currentIndexConfirmed);

        // Edits outside the rows are ignored; a valid edit is announced even when repeated.
        controller->setCurrentIndex(-1);
        controller->setCurrentIndex(4);
        QCOMPARE(changed.count(), 0);
        controller->setCurrentIndex(0);
        controller->setCurrentIndex(0);
        // Two signals for two valid edits to row 0, although the second changed nothing; the
        // rejected rows -1 and 4 added none.
        QCOMPARE(changed.count(), 2);
        QVERIFY(!store->contains(kKey));

        // Cancel returns to the confirmed (default) row.
        controller->rollback();
        QCOMPARE(controller->currentIndex(), 3);
        // The rollback from row 0 to row 3 is itself announced, which raises the count from 2 to
        // 3.
        QCOMPARE(changed.count(), 3);

        // Save: confirm announces the row's value, save writes the index.
        controller->setCurrentIndex(2);
        // Confirm and save are separate steps: confirm makes row 2 the one a rollback returns to,
        // and save writes it to the store.
        controller->confirm();
        controller->save();
        QCOMPARE(confirmed.count(), 1);
        QCOMPARE(confirmed[0][0].toInt(), 2);
        QCOMPARE(confirmed[0][1], QVariant(30));
        QCOMPARE(store->value(kKey).toInt(), 2);

        // Reset shows the default without saving or confirming; cancel brings the confirmed row
        // back.
        controller->reset();
        // Reset moves the current row to 3 while the confirmed row stays 2, which is why the
        // rollback below ends on 2 and not on the default.
        QCOMPARE(controller->currentIndex(), 3);
        QCOMPARE(store->value(kKey).toInt(), 2);
        controller->rollback();
        QCOMPARE(controller->currentIndex(), 2);

        // Confirming "Use last setting" announces an invalid value.
        controller->setCurrentIndex(3);
        controller->confirm();
        QCOMPARE(confirmed.count(), 2);
        // The row number alone would not show that no value was chosen; listeners must check that
        // the second argument is valid before using it.
        QVERIFY(!confirmed[1][1].isValid());
    }

    void resetOnDefaultOrUnresettableDoesNothing() {
        auto fixed = makeController(false);
        fixed->setCurrentIndex(1);
        // The spy is attached after the edit to row 1, so a count of 0 speaks for reset alone.
        QSignalSpy changed(fixed.get(), &SettingsPropertyController::currentIndexChanged);
        fixed->reset();
        QCOMPARE(fixed->currentIndex(), 1);
        QCOMPARE(changed.count(), 0);

        auto resettable = makeController(true);
        QSignalSpy resettableChanged(resettable.get(),
                                     &SettingsPropertyController::currentIndexChanged);
        // This controller may be reset but already shows its default, so there is nothing to
        // announce.
        resettable->reset();
        QCOMPARE(resettableChanged.count(), 0);
    }

    void boolControllerStates() {
        // The value is stored before construction because this controller reads the store in its
        // constructor: false shows at once, without a restore call, despite the default of true.
        store->setValue(QStringLiteral("enableGPU"), false);
        ConfigBoolPropertyController gpu(*store, QStringLiteral("enableGPU"), true, true);
        QCOMPARE(gpu.currentValue(), false);
        QSignalSpy changed(&gpu, &ConfigBoolPropertyController::currentValueChanged);
        QSignalSpy confirmed(&gpu, &ConfigBoolPropertyController::currentValueConfirmed);

        // Setting the value it already has is silent, unlike the row controller, which announces a
        // repeated valid edit.
        gpu.setCurrentValue(false);
        QCOMPARE(changed.count(), 0);
        gpu.setCurrentValue(true);
        QCOMPARE(changed.count(), 1);
        gpu.rollback();
        QCOMPARE(gpu.currentValue(), false);
        QCOMPARE(changed.count(), 2);

        gpu.setCurrentValue(true);
        gpu.confirm();
        gpu.save();
        QCOMPARE(confirmed.count(), 1);
        QCOMPARE(confirmed[0][0].toBool(), true);
        QCOMPARE(store->value(QStringLiteral("enableGPU")).toBool(), true);

        // Reset sets both values to the default silently, so a rollback keeps the default.
        gpu.setCurrentValue(false);
        gpu.confirm();
        // Reset and restore send no change signal here, so the count is remembered once and must
        // stay the same through both. Code showing the value has to read it again after either
        // call.
        const int before = changed.count();
        gpu.reset();
        gpu.rollback();
        QCOMPARE(gpu.currentValue(), true);
        QCOMPARE(changed.count(), before);

        // Restore reads the store again, silently.
        store->setValue(QStringLiteral("enableGPU"), false);
        // The controller keeps its own copy, so the direct write to the store shows up after
        // restore and not before.
        gpu.restore();
        QCOMPARE(gpu.currentValue(), false);
        QCOMPARE(changed.count(), before);

        ConfigBoolPropertyController fixed(*store, QStringLiteral("enableGPU"), false, true);
        fixed.setCurrentValue(true);
        fixed.reset();
        QCOMPARE(fixed.currentValue(), true);
    }

    void boolControllerFallsBackToDefault() {
        // Nothing is stored under this key, so the default of true has to come both from the
        // constructor and from restore.
        ConfigBoolPropertyController absent(*store, QStringLiteral("missing"), true, true);
        QCOMPARE(absent.currentValue(), true);
        absent.restore();
        QCOMPARE(absent.currentValue(), true);
    }
};

QTEST_GUILESS_MAIN(PropertyControllerTest)
#include "PropertyControllerTest.moc"
