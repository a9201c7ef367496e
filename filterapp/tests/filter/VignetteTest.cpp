// The vignette centre of Quillon inside the real filter controller, over the real processing
// side and history: the placing mode, the move as one history entry with its limits, and a
// render whose darkening follows the centre.

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSignalSpy>
#include <QtTest>

#include "FilterTestSupport.h"
#include "filter/VignetteController.h"

namespace {

using filtertest::FilterRig;
using Command = ui::history::HistoryCommandController;

// Each test builds its own rig, so no state passes between tests. The filter rig is declared
// before the QML engine and therefore destroyed after it: the engine goes first, while the
// controllers registered in its context still exist.
struct VignetteRig {
    FilterRig rig{QStringLiteral("Quillon")};
    QQmlApplicationEngine engine;
    // Looked up by name as QML would find it; qobject_cast leaves it null when the property is
    // absent or holds another type.
    ui::VignetteController* vignette = nullptr;
    std::size_t startRenders = 0;

    VignetteRig() {
        rig.controller->registerProperties(engine);
        vignette = qobject_cast<ui::VignetteController*>(
            engine.rootContext()->contextProperty("VignetteController").value<QObject*>());
        rig.startHistory();
        // Taken last, so that renders caused by registering and by starting the history are not
        // counted as the test's own.
        startRenders = rig.renders();
    }
    // Leaves out the two rows that start the history. Those rows must be there already, as the
    // subtraction is unsigned.
    std::size_t entries() const { return rig.history->model().rows().size() - 2; }
    std::size_t renders() const { return rig.renders() - startRenders; }
    QPointF centre() const { return filtertest::vignetteCentre(*rig.controller); }
};

}  // namespace

class VignetteTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placingModeIsAnnouncedOnChange() {
        VignetteRig rig;
        QVERIFY(rig.vignette);
        QSignalSpy placing(rig.vignette,
                           &ui::VignetteController::isPlacingVignetteCenterEnabledChanged);
        // Invoking by name proves that QML can call the method; the direct call after it finds the
        // mode already on and must stay silent.
        QVERIFY(QMetaObject::invokeMethod(rig.vignette, "enablePlacingVignetteCenterMode"));
        rig.vignette->enablePlacingVignetteCenterMode();
        QCOMPARE(placing.count(), 1);
        QCOMPARE(rig.vignette->property("isPlacingVignetteCenterEnabled"), QVariant(true));
        rig.vignette->disablePlacingVignetteCenterMode();
        rig.vignette->disablePlacingVignetteCenterMode();
        // The count is a running total: one signal from the two enabling calls and one from the
        // two disabling calls.
        QCOMPARE(placing.count(), 2);
        QVERIFY(!rig.vignette->getIsPlacingVignetteCenterEnabled());
    }

    void theCurrentCentreRecordsNothing() {
        VignetteRig rig;
        QSignalSpy moved(rig.vignette, &ui::VignetteController::vignetteCenterChanged);
        // The centre starts at (0.5, 0.5), so this first call is no move. Of the three calls only
        // the second changes anything, which gives one signal and one entry.
        rig.vignette->setVignetteCenter(QPointF(0.5, 0.5));
        rig.vignette->setVignetteCenter(QPointF(0.3, 0.7));
        rig.vignette->setVignetteCenter(QPointF(0.3, 0.7));
        QCOMPARE(moved.count(), 1);
        QCOMPARE(rig.entries(), std::size_t(1));
    }

    // Each row: the point given, the centre stored.
    void moveIsOneEntry_data() {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QPointF>("stored");
        // Here x keeps its default, so a comparison that looked at x alone would miss the move.
        QTest::newRow("y alone") << QPointF(0.5, 0.3) << QPointF(0.5, 0.3);
        // Each coordinate is limited to 0..1 by itself: 1.2 becomes 1 and -0.1 becomes 0.
        QTest::newRow("outside the image") << QPointF(1.2, -0.1) << QPointF(1, 0);
        QTest::newRow("a corner") << QPointF(0, 1) << QPointF(0, 1);
    }

    void moveIsOneEntry() {
        QFETCH(QPointF, point);
        QFETCH(QPointF, stored);
        VignetteRig rig;
        QSignalSpy moved(rig.vignette, &ui::VignetteController::vignetteCenterChanged);
        const Qel::Dictionary before = rig.rig.controller->getCorrections(true);
        rig.vignette->setVignetteCenter(point);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(rig.entries(), std::size_t(1));
        // The newest row is the last one. The cast gives QCOMPARE the same type on both sides.
        QCOMPARE(rig.rig.history->model().rows().back().id,
                 unsigned(Command::FILTER_VIGNETTE_CENTER));
        QCOMPARE(rig.centre(), stored);
        // The recorded entry applies its tree, and the move itself asks for a render.
        QCOMPARE(rig.renders(), std::size_t(2));
        // Shows that the engine's latest tree is the one the controller holds now, so the last
        // render used the stored centre.
        COMPARE_TREES(rig.rig.plugin->engine->lastTree(),
                      rig.rig.controller->getCorrectionsForEngine());

        // Undo is checked against the whole tree taken before the move, not just the centre, so a
        // side effect on another value would show.
        rig.rig.history->undo();
        QCOMPARE(rig.centre(), QPointF(0.5, 0.5));
        COMPARE_TREES(rig.rig.controller->getCorrections(true), before);
        rig.rig.history->redo();
        QCOMPARE(rig.centre(), stored);
    }

    void palvexHasNoVignette() {
        FilterRig rig(QStringLiteral("Palvex"));
        QQmlApplicationEngine engine;
        rig.controller->registerProperties(engine);
        // For a name that was not set, contextProperty gives an invalid QVariant.
        QVERIFY(!engine.rootContext()->contextProperty("VignetteController").isValid());
    }

    // On an even grey, a darkening vignette leaves its centre lighter than the image's far side.
    void renderedDarkeningFollowsTheCentre() {
        VignetteRig rig;
        QImage grey(160, 100, QImage::Format_RGB32);
        grey.fill(QColor(150, 150, 150));
        filtertest::OutputRenders outputs(*rig.rig.plugin->engine);
        QVERIFY(rig.rig.load(filtertest::writeImage(grey, rig.rig.folder, "grey.png")));
        // The negative amount makes the vignette darken; without it the centre would have no
        // visible effect on an even grey.
        rig.rig.controller->setValueByParameterName(QStringLiteral("vigAmount"), -80,
                                                    QStringLiteral("Vignette"));
        rig.rig.controller->setValueByParameterName(QStringLiteral("vigSize"), 10,
                                                    QStringLiteral("Vignette"));
        // Lets the two parameter edits get past the edit timer before the centre moves, so that
        // they are not still pending when renders are counted.
        FilterRig::waitForEditTimer();

        // Gives the second channel at a left and a right point; on grey one channel is enough.
        // Without a new render it gives -1 for both, and the checks below then fail because -1 is
        // not greater than -1 + 20.
        const auto renderWithCentre = [&](const QPointF& centre) {
            const std::size_t seen = outputs.count();
            rig.vignette->setVignetteCenter(centre);
            if (!outputs.waitForQueuedRenders() || outputs.count() == seen)
                return std::make_pair(-1.0, -1.0);
            return std::make_pair(outputs.colorAt(0.15, 0.5)[1], outputs.colorAt(0.85, 0.5)[1]);
        };
        const auto [leftOfLeft, rightOfLeft] = renderWithCentre(QPointF(0.15, 0.5));
        QVERIFY2(leftOfLeft > rightOfLeft + 20,
                 qPrintable(QStringLiteral("%1 %2").arg(leftOfLeft).arg(rightOfLeft)));
        const auto [leftOfRight, rightOfRight] = renderWithCentre(QPointF(0.85, 0.5));
        QVERIFY2(rightOfRight > leftOfRight + 20,
                 qPrintable(QStringLiteral("%1 %2").arg(leftOfRight).arg(rightOfRight)));
        // The points 0.15 and 0.85 mirror each other about the middle, so the brightness at the
        // vignette's own centre must be nearly the same in both renders.
        QVERIFY(std::abs(leftOfLeft - rightOfRight) < 3);
    }
};

QTEST_MAIN(VignetteTest)
#include "VignetteTest.moc"
