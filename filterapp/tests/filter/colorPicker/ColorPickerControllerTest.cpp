// The colour picker over the real facade and engine: the dropper mode and the picker flag as QML
// sees them, the colour under a point of the rendered sample photograph, and the corrections
// that turn the input's colour at a point into a chosen one.

#include <QSignalSpy>
#include <QtTest>
#include <optional>

#include "filter/FilterTestSupport.h"
#include "filter/colorPicker/ColorPickerController.h"
#include "logic/ProcessingResults.h"
#include "qelcorrectionengine/Catalogue.h"
#include "qelframework/ColorSpace.h"

namespace {

using ui::colorPicker::ColorPickerController;

// The rig comes first because the controller's constructor takes the engine and the image
// container from `rig.plugin`. With the two members swapped, it would read a rig that is not built
// yet.
struct Picker {
    filtertest::FilterRig rig{QStringLiteral("Palvex")};
    ColorPickerController picker{rig.plugin->getProcessingEngine(),
                                 rig.plugin->getImageContainer()};

    // Loads the sample photograph and waits for its first output render.
    bool loadAndRender() {
        bool rendered = false;
        // Connected before the load, so a render that finishes early is not missed. The connection
        // is scoped because the lambda writes to the local `rendered`, which is gone once this
        // method returns.
        boost::signals2::scoped_connection waiting = rig.plugin->engine->processingFinished.connect(
            [&](const kav::plugin::logic::ProcessingResults& results) {
                if (results.type == kav::plugin::logic::ImageType::Output) rendered = true;
            });
        if (!rig.load(filtertest::samplePath("coffee.jpg"))) return false;
        rig.controller->updateEngineParameters(std::make_shared<Qel::Progress>());
        // Runs the event loop until the output arrives or 30 seconds pass. A timeout returns
        // false, as a failed load does, so callers check the result with QVERIFY.
        return QTest::qWaitFor([&] { return rendered; }, 30000);
    }
};

// At namespace scope because a Qt message handler is a plain function and can capture nothing. A
// test sets it to zero before it installs the handler.
int outsideWarnings = 0;

// Counts warnings with exactly this text, letter for letter, and passes nothing on to the earlier
// handler. Other messages are swallowed while it is installed, so it stays in place for one call
// only.
void countOutsideWarnings(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg &&
        text == QLatin1String("Provided contol point position is outside the image!"))
        ++outsideWarnings;
}

// The key sets are compared first, so the loop looks up only keys that both sides have. Values may
// differ by up to 1e-9.
bool dictionariesClose(const Qel::Dictionary& left, const Qel::Dictionary& right) {
    if (left.GetKeys() != right.GetKeys()) return false;
    for (const std::string& key : left.GetKeys())
        if (std::abs(left.GetValueForKey(key).AsDouble() - right.GetValueForKey(key).AsDouble()) >
            1e-9)
            return false;
    return true;
}

}  // namespace

// Each test builds its own Picker, so no mode, image or request carries over from one to the next.
class ColorPickerControllerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void modeAndFlagAnnounceOnlyChanges() {
        Picker scene;
        QSignalSpy mode(&scene.picker, &ColorPickerController::colorDropperModeChanged);
        QSignalSpy flag(&scene.picker, &ColorPickerController::isColorPickerEnabledChanged);
        QCOMPARE(scene.picker.colorDropperMode(), ColorPickerController::Disabled);
        // Asking for the mode already held sends no signal. The two equal requests that follow
        // give one signal together, for the change itself.
        scene.picker.changeColorDropperMode(ColorPickerController::Disabled);
        QCOMPARE(mode.count(), 0);
        scene.picker.changeColorDropperMode(ColorPickerController::ControlPoint);
        scene.picker.changeColorDropperMode(ColorPickerController::ControlPoint);
        QCOMPARE(mode.count(), 1);
        QCOMPARE(scene.picker.property("colorDropperMode").toInt(), 1);
        // `setProperty` answers false because the write is refused: QML can read the mode, but it
        // changes through `changeColorDropperMode`.
        QVERIFY(!scene.picker.setProperty("colorDropperMode", 2));

        // Here `setProperty` answers whether the write was accepted, not whether the value
        // changed. It is true even for the value already held, and the signal count is what shows
        // the difference.
        QVERIFY(scene.picker.setProperty("isColorPickerEnabled", false));
        QCOMPARE(flag.count(), 0);
        QVERIFY(scene.picker.setProperty("isColorPickerEnabled", true));
        QVERIFY(scene.picker.setProperty("isColorPickerEnabled", true));
        QCOMPARE(flag.count(), 1);
        QVERIFY(scene.picker.isColorPickerEnabled());
    }

    void aFailedRequestCallsNothing() {
        Picker scene;
        int calls = 0;
        // No photograph is loaded in this scene, so the request cannot be answered. It still
        // reaches the engine, with the position cut down to whole pixels: (10.9, 5.2) becomes (10,
        // 5), not (11, 5).
        scene.picker.getPixelColorByCoordinate(QPointF(10.9, 5.2),
                                               [&calls](const QColor&) { ++calls; });
        const auto requests = scene.rig.plugin->engine->colorRequests();
        QCOMPARE(requests.size(), std::size_t(1));
        QCOMPARE(requests[0].point.x, 10);
        QCOMPARE(requests[0].point.y, 5);
        QCOMPARE(requests[0].radius, 0.0F);
        QCOMPARE(requests[0].target, kav::plugin::logic::ProcessingTargets::Output);
        // The callback would come through the event loop, so the loop runs for a while before the
        // count is taken. Checking at once would pass even if a late call followed.
        QTest::qWait(300);
        QCOMPARE(calls, 0);
    }

    void theColourUnderAPointOfTheRender() {
        Picker scene;
        QVERIFY(scene.loadAndRender());
        // Empty until the callback runs, which tells "no answer yet" apart from any colour, black
        // included.
        std::optional<QColor> received;
        int calls = 0;
        scene.picker.getPixelColorByCoordinate(QPointF(10.9, 5.2), [&](const QColor& color) {
            received = color;
            ++calls;
        });
        QTRY_VERIFY_WITH_TIMEOUT(received.has_value(), 30000);
        // The wait above ends at the first answer; this one leaves time for a second call, which
        // would make the count 2.
        QTest::qWait(100);
        QCOMPARE(calls, 1);
        // ImageMagick reads the photograph's pixel (10, 5) as (23, 16, 10); no correction is set.
        const QColor expected(23, 16, 10);
        // Each channel may be off by 2, which leaves room for rounding on the way through the
        // engine: (25, 14, 10) passes, (26, 16, 10) does not.
        QVERIFY2(std::abs(received->red() - expected.red()) <= 2 &&
                     std::abs(received->green() - expected.green()) <= 2 &&
                     std::abs(received->blue() - expected.blue()) <= 2,
                 qPrintable(received->name()));
        QCOMPARE(received->alphaF(), 1.0);
    }

    void correctionsFromTheInputColour() {
        Picker scene;
        QVERIFY(scene.loadAndRender());
        const QColor target = QColor::fromRgbF(0.8, 0.3, 0.1);
        // Built from the channels read back from `target`, not from 0.8, 0.3 and 0.1, because
        // QColor rounds what it stores. Both sides of the comparison then start from the same
        // numbers.
        const Qel::Color qelTarget(Qel::ColorSpace::sRGBColorSpace(), float(target.redF()),
                                   float(target.greenF()), float(target.blueF()));
        unsigned int pixels = 0;
        // Reads the input colour on its own, at the same point as the controller below. The
        // position is a fraction of the image, so (0.5, 0.5) is its middle, unlike the pixel
        // position given to `getPixelColorByCoordinate`.
        const Qel::Color input =
            scene.rig.plugin->getImageContainer()->getInputColorAtPoint(0.5F, 0.5F, 0.0F, pixels);
        QVERIFY(pixels > 0);
        const Qel::Dictionary inside =
            scene.picker.getCorrectionsToConvertColor(QPointF(0.5, 0.5), target);
        QCOMPARE(inside.GetKeys().size(), std::size_t(6));
        QVERIFY(
            dictionariesClose(inside, Qel::ConvertPalvexColorPickerParameter(input, qelTarget)));

        // Outside the image the colour reads as black, with one warning.
        outsideWarnings = 0;
        const QtMessageHandler previous = qInstallMessageHandler(countOutsideWarnings);
        const Qel::Dictionary outside =
            scene.picker.getCorrectionsToConvertColor(QPointF(1.5, 0.5), target);
        // Put back before the next check, because a failing QCOMPARE leaves the test at once and
        // the counting handler would stay installed for the tests after it.
        qInstallMessageHandler(previous);
        QCOMPARE(outsideWarnings, 1);
        QVERIFY(dictionariesClose(outside,
                                  Qel::ConvertPalvexColorPickerParameter(Qel::Color(), qelTarget)));
        // Makes sure the input colour matters: if the corrections depended on the target alone,
        // both comparisons above could still pass.
        QVERIFY(!dictionariesClose(outside, inside));
    }
};

QTEST_MAIN(ColorPickerControllerTest)
#include "ColorPickerControllerTest.moc"
