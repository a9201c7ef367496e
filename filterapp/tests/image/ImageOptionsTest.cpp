// The output options through the settings window's cycle (restore at start, OK, Cancel, reset to
// defaults) on a settings file of the test's own: what saving uses and what is stored.

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "ImageFilesFixture.h"
#include "image/ImageOptions.h"
#include "settings/SettingsPropertyController.h"

using ui::image::ImageOptions;

namespace {

// The settings window's part of the cycle, as it drives the options.
class SettingsWindow {
public:
    // The quality is no SettingsPropertyController, so each step of the cycle handles it beside
    // the loop over the controllers. Restoring here means that building the window can already
    // change the options and emit signals.
    explicit SettingsWindow(ImageOptions& imageOptions) : options(imageOptions) {
        options.restoreJpegQualitySetting();
        for (auto* controller : controllers()) controller->restore();
    }
    // Confirming comes before saving, so that what is stored is the choice just made. Untouched
    // options are saved too: after an OK with only the slider moved, TiffCompression is stored as
    // 0.
    void ok() {
        for (auto* controller : controllers()) {
            controller->confirm();
            controller->save();
        }
        options.confirmJpegQuality();
        options.saveJpegQualitySetting();
    }
    // Goes back to the confirmed values and leaves the store alone: a stored 150 is still 150
    // after a cancel, though 100 is in use.
    void cancel() {
        for (auto* controller : controllers()) controller->rollback();
        options.rollbackJpegQualitySetting();
    }
    void resetToDefaults() {
        for (auto* controller : controllers()) controller->reset();
        options.resetJpegQualitySetting();
    }

private:
    // The one list that all four steps loop over. A controller left out here would be neither
    // restored, confirmed, rolled back nor reset by the window.
    std::vector<ui::settings::SettingsPropertyController*> controllers() const {
        return {options.tiffCompressionController(), options.tiffTypeController()};
    }
    // Not owned, so the options must outlive the window; the test declares them first for that.
    ImageOptions& options;
};

using Steps = std::function<void(ImageOptions&, SettingsWindow&)>;

}  // namespace

// Lets QTest carry the callables in its data table, which holds values by meta type. The macro
// specialises a global template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Steps)

class ImageOptionsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cycle_data() {
        // An invalid QVariant stands for a key that is absent from the store, both in the two
        // stored columns and in the two After columns.
        QTest::addColumn<QVariant>("storedQuality");
        QTest::addColumn<QVariant>("storedCompression");
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<unsigned>("quality");
        QTest::addColumn<int>("compression");
        QTest::addColumn<QVariant>("qualityAfter");
        QTest::addColumn<QVariant>("compressionAfter");
        // Counts from before the window restores, so a stored quality that differs from the
        // default 80 already gives one signal.
        QTest::addColumn<int>("qualitySignals");

        // Declared as Steps and not auto, because the type streamed into a row must be exactly the
        // column's type. The lambdas below are wrapped in Steps(...) for the same reason.
        const Steps nothing = [](ImageOptions&, SettingsWindow&) {};
        QTest::newRow("nothing stored")
            << QVariant() << QVariant() << nothing << 80u << 0 << QVariant() << QVariant() << 0;
        QTest::newRow("stored choices") << QVariant(55) << QVariant(1) << nothing << 55u << 1
                                        << QVariant(55) << QVariant(1) << 1;
        // Three signals: restoring goes from 80 to 100, the slider to 40, and the cancel back to
        // 100.
        QTest::newRow("150 is used as 100, and cancel returns to it")
            << QVariant(150) << QVariant() << Steps([](ImageOptions& options, SettingsWindow& w) {
                   options.setJpegQualityPercentValue(40);
                   w.cancel();
               })
            << 100u << 0 << QVariant(150) << QVariant() << 3;
        QTest::newRow("slider moved and cancelled")
            << QVariant(70) << QVariant() << Steps([](ImageOptions& options, SettingsWindow& w) {
                   options.setJpegQualityPercentValue(55);
                   w.cancel();
               })
            << 70u << 0 << QVariant(70) << QVariant() << 3;
        // 101 is capped to 100, which gives the single signal. The cancel after OK emits nothing
        // more, as 100 is the confirmed value by then.
        QTest::newRow("slider moved: used before OK, stored by OK")
            << QVariant() << QVariant() << Steps([](ImageOptions& options, SettingsWindow& w) {
                   options.setJpegQualityPercentValue(101);
                   w.ok();
                   w.cancel();
               })
            << 100u << 0 << QVariant(100) << QVariant(0) << 1;
        QTest::newRow("LZW counts once confirmed")
            << QVariant() << QVariant() << Steps([](ImageOptions& options, SettingsWindow& w) {
                   options.tiffCompressionController()->setCurrentIndex(1);
                   // The choice is made but not confirmed, so saving still uses 0. A failing check
                   // leaves only this lambda; the failure is recorded and cycle() goes on.
                   QCOMPARE(options.prepareSaveOptions().tiffCompression, 0);
                   w.ok();
               })
            << 80u << 1 << QVariant(80) << QVariant(1) << 0;
        QTest::newRow("LZW chosen and cancelled")
            << QVariant() << QVariant(0) << Steps([](ImageOptions& options, SettingsWindow& w) {
                   options.tiffCompressionController()->setCurrentIndex(1);
                   w.cancel();
                   QCOMPARE(options.tiffCompressionController()->currentIndex(), 0);
               })
            << 80u << 0 << QVariant() << QVariant(0) << 0;
        // Two signals: 80 to 30 on restoring, and 30 back to 80 on the reset. OK then writes the
        // defaults over the stored 30 and 1.
        QTest::newRow("reset to defaults, then OK")
            << QVariant(30) << QVariant(1) << Steps([](ImageOptions&, SettingsWindow& w) {
                   w.resetToDefaults();
                   w.ok();
               })
            << 80u << 0 << QVariant(80) << QVariant(0) << 2;
        // Neither -5 nor the compression 7 is taken over, so the defaults 80 and 0 stay in use
        // without a signal. With no OK, both odd values remain in the store.
        QTest::newRow("a stored negative quality is ignored")
            << QVariant(-5) << QVariant(7) << nothing << 80u << 0 << QVariant(-5) << QVariant(7)
            << 0;
    }

    void cycle() {
        QFETCH(QVariant, storedQuality);
        QFETCH(QVariant, storedCompression);
        QFETCH(Steps, steps);
        QFETCH(unsigned, quality);
        QFETCH(int, compression);
        QFETCH(QVariant, qualityAfter);
        QFETCH(QVariant, compressionAfter);
        QFETCH(int, qualitySignals);

        // Declared before the store, so that the settings object is destroyed, and writes its
        // file, while the folder still exists.
        QTemporaryDir folder;
        QSettings store(folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        // An invalid value is not written at all, which keeps the case of a missing key apart from
        // a key with an empty value.
        if (storedQuality.isValid()) store.setValue(QStringLiteral("JpegQuality"), storedQuality);
        if (storedCompression.isValid())
            store.setValue(QStringLiteral("TiffCompression"), storedCompression);

        ImageOptions options(store);
        // Has to be attached before the window is built, since the window's constructor restores
        // the quality and those signals are part of the expected count.
        QSignalSpy qualityChanged(&options, &ImageOptions::jpegQualityPercentValueChanged);
        SettingsWindow window(options);
        steps(options, window);

        const auto saveOptions = options.prepareSaveOptions();
        QCOMPARE(options.jpegQualityPercentValue(), quality);
        QCOMPARE(saveOptions.jpegQuality, quality);
        QCOMPARE(saveOptions.tiffCompression, compression);
        // No row touches the TIFF type, so its first choice holds in each of them;
        // choicesOfTheSettingsWindow() covers the other one.
        QCOMPARE(saveOptions.tiffLayout, 0);
        QVERIFY(!saveOptions.optionsFromExif);
        // A missing key reads as an invalid QVariant, which equals the QVariant() of the rows that
        // expect nothing stored.
        QCOMPARE(store.value(QStringLiteral("JpegQuality")), qualityAfter);
        QCOMPARE(store.value(QStringLiteral("TiffCompression")), compressionAfter);
        QCOMPARE(qualityChanged.count(), qualitySignals);
    }

    void choicesOfTheSettingsWindow() {
        QTemporaryDir folder;
        QSettings store(folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        ImageOptions options(store);
        // Reads the texts through the model's own role, Qt::UserRole + 1, in row order. The order
        // matters because the row index is what gets confirmed, as with LZW in row 1.
        const auto titles = [](const ui::settings::SettingsPropertyController* controller) {
            QStringList texts;
            const QAbstractItemModel* model = controller->getModel();
            for (int row = 0; row < model->rowCount(); ++row)
                texts << model->data(model->index(row, 0), Qt::UserRole + 1).toString();
            return texts;
        };
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(titles(options.tiffCompressionController()),
                 (QStringList{"No Compression", "LZW"}));
        QCOMPARE(titles(options.tiffTypeController()), (QStringList{"Strips", "Tiles"}));
        options.tiffTypeController()->setCurrentIndex(1);
        options.tiffTypeController()->confirm();
        QCOMPARE(options.prepareSaveOptions().tiffLayout, 1);
    }
};

namespace {
// Built during static initialisation, before main() runs, so the test class needs no main of its
// own here.
const filestest::GroupMember imageOptionsTestRegistration(
    "parts", filestest::runTestObject<ImageOptionsTest>);
}
#include "ImageOptionsTest.moc"
