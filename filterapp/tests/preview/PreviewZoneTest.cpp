// The preview item in a window over the real controllers of a filter (control points, vignette,
// white balance, colour picker) and of the image view (zoom, navigator, loupe, click notifier),
// driven by real mouse, hover and key events: each tool's press, panning with the space bar,
// switching between fit and the current zoom, the loupe and its pin, the band that selects control
// points, and the pointer positions taken to integers. The program also runs at a device pixel
// ratio of 2 (QT_SCALE_FACTOR).

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSignalSpy>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

#include "ControlPointTestSupport.h"
#include "QuickScene.h"
#include "filter/VignetteController.h"
#include "filter/colorPicker/ColorPickerController.h"
#include "filter/whiteBalance/WhiteBalanceController.h"
#include "image/GlobalEventNotifier.h"
#include "image/SubImageUIController.h"
#include "logic/SubImageController.h"
#include "preview/PreviewZone.h"
#include "preview/RubberBand.h"

using ui::colorPicker::ColorPickerController;
using ui::customQmlTypes::PreviewZone;
using ui::customQmlTypes::RubberBand;
using ui::image::SubImageUIController;
using Level = ui::image::ZoomUIController::ZoomLevel;
using PinState = SubImageUIController::PinState;

namespace {

// A 400 × 300 preview at the window's top-left corner. In the single layout the output image is
// the 300 × 200 rectangle at (50, 50); side by side it is the right half.
const char* const previewScene = R"(
import QtQuick 2.15
import PreviewZone 1.0
PreviewZone {
    width: 400; height: 300
    Item {
        objectName: "ImagePreviewSection"
        anchors.fill: parent
        property size previewZoneSize: Qt.size(width, height)
        states: [State { name: "sideBySideHorizontal" }, State { name: "sideBySideVertical" }]
        Item {
            objectName: "ImagePreviewOutputSection"
            x: parent.state === "sideBySideHorizontal" ? 200 : 50
            y: parent.state === "sideBySideHorizontal" ? 0 : 50
            width: parent.state === "sideBySideHorizontal" ? 200 : 300
            height: parent.state === "sideBySideHorizontal" ? 300 : 200
        }
    }
})";

// The filter's controllers and the image view's, as the window assigns them to the item.
struct PreviewRig {
    explicit PreviewRig(const QString& filter = QStringLiteral("Quillon"),
                        const QSize& image = QSize(600, 400))
        : points(filter, image) {
        points.filter.controller->registerProperties(engine);
        loupe.updateLoupeSize(QSize(20, 20));
        loupeLogic->subImageRequest.connect([this](const std::shared_ptr<Qel::Progress>&) {
            const Qel::Rect rect = loupeLogic->getCurrentSubImageRect();
            loupeRequests.append(QRect(rect.x, rect.y, rect.w, rect.h));
        });
        zone()->setControlPointsController(&points.points());
        zone()->setSubImageController(&loupe);
        zone()->setZoomController(&points.filter.zoom);
        zone()->setNavigatorController(&points.filter.navigator);
        zone()->setColorPickerController(&colorPicker);
        zone()->setVignetteController(contextObject("VignetteController"));
        zone()->setWhiteBalanceController(contextObject("WhiteBalanceController"));
        zone()->setGlobalEventNotifier(&notifier);
    }

    bool show() {
        if (!scene.show()) return false;
        zone()->forceActiveFocus();
        return zone()->hasActiveFocus();
    }

    QObject* contextObject(const char* name) const {
        return engine.rootContext()->contextProperty(QLatin1String(name)).value<QObject*>();
    }
    PreviewZone* zone() const { return scene.item<PreviewZone>("PreviewZoneObjectName"); }
    QQuickItem* section() const { return scene.item("ImagePreviewSection"); }
    QQuickWindow* window() const { return scene.window(); }
    ui::VignetteController* vignette() const {
        return qobject_cast<ui::VignetteController*>(contextObject("VignetteController"));
    }
    ui::image::ZoomUIController& zoom() { return points.filter.zoom; }
    RubberBand& band() const { return *qobject_cast<RubberBand*>(zone()->rubberBand()); }

    // Sends a space bar event to the item with keyboard focus.
    void space(QEvent::Type type, bool autoRepeat) {
        QKeyEvent event(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), autoRepeat);
        QGuiApplication::sendEvent(window(), &event);
    }
    // Holds the space bar down until it auto-repeats.
    void holdSpace() {
        space(QEvent::KeyPress, false);
        space(QEvent::KeyPress, true);
    }
    void releaseSpace() { space(QEvent::KeyRelease, false); }

    // Takes up the tool the tables name: "space" (panning), "points" (adding points), "vignette"
    // (placing its centre), "dropper" (a point's colour), "white balance" (its dropper).
    void takeTool(const QString& tool) {
        if (tool == QLatin1String("space")) holdSpace();
        if (tool == QLatin1String("points")) points.points().enableAddingControlPointsMode();
        if (tool == QLatin1String("vignette")) vignette()->enablePlacingVignetteCenterMode();
        if (tool == QLatin1String("dropper"))
            colorPicker.changeColorDropperMode(ColorPickerController::ControlPoint);
        if (tool == QLatin1String("white balance"))
            colorPicker.changeColorDropperMode(ColorPickerController::WhiteBalance);
    }

    // A mouse event at a window position that need not be whole.
    void mouse(QEvent::Type type, const QPointF& position, Qt::MouseButtons buttons) {
        mouseOnScreen(type, position, window()->mapToGlobal(QPoint()) + position, buttons);
    }
    // A mouse event whose screen position is given apart: the offscreen platform keeps windows
    // away from the screen's corner.
    void mouseOnScreen(QEvent::Type type, const QPointF& position, const QPointF& screen,
                       Qt::MouseButtons buttons) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, position, position, screen, button, buttons, Qt::NoModifier);
        QGuiApplication::sendEvent(window(), &event);
    }

    // A drag on the background from the window point (70, 70) to (150, 130), which is from
    // (20, 20) to (100, 80) on the output image, the modifiers held for the press and the
    // release; `during` runs before the release.
    void dragBand(Qt::KeyboardModifiers modifiers = {}, const std::function<void()>& during = {}) {
        QTest::mousePress(window(), Qt::LeftButton, modifiers, QPoint(70, 70));
        mouse(QEvent::MouseMove, QPointF(110, 100), Qt::LeftButton);
        mouse(QEvent::MouseMove, QPointF(150, 130), Qt::LeftButton);
        if (during) during();
        QTest::mouseRelease(window(), Qt::LeftButton, modifiers, QPoint(150, 130));
    }

    cptest::PointsRig points;
    QQmlApplicationEngine engine;
    QuickScene scene{previewScene};
    ColorPickerController colorPicker{points.filter.plugin->getProcessingEngine(),
                                      points.filter.plugin->getImageContainer()};
    std::shared_ptr<kav::plugin::logic::SubImageController> loupeLogic =
        std::make_shared<kav::plugin::logic::SubImageController>();
    SubImageUIController loupe{loupeLogic, points.filter.zoom};
    ui::common::GlobalEventNotifier notifier;
    QList<QRect> loupeRequests;
};

}  // namespace

class PreviewZoneTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        cptest::registerControlPointTypes();
        PreviewZone::registerType();
        // The second run of this program asks for twice as many device pixels per point.
        const double ratio = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                                 ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                 : 1.0;
        PreviewRig rig;
        QVERIFY(rig.show());
        QCOMPARE(rig.window()->devicePixelRatio(), ratio);
    }

    void addingControlPointsOnAHitAndAMiss() {
        PreviewRig rig;
        QVERIFY(rig.show());
        const auto first = rig.points.add(QPointF(20, 20));
        rig.points.points().enableAddingControlPointsMode();
        QTest::mouseClick(rig.window(), Qt::LeftButton, {}, QPoint(120, 90));
        QCOMPARE(rig.points.rows().size(), std::size_t(2));
        const auto added = rig.points.rows().back();
        // The point is given in the image section's coordinates; the others are deselected.
        QCOMPARE(added.centerUi, QPointF(120, 90));
        QCOMPARE(rig.points.selection(), cptest::Ids{added.id});
        QVERIFY(!rig.points.row(first).selected);
        QVERIFY(rig.points.points().getIsAddingControlPointsEnabled());

        // Outside the output image: the mode ends and nothing is added.
        QTest::mouseClick(rig.window(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(rig.points.rows().size(), std::size_t(2));
        QVERIFY(!rig.points.points().getIsAddingControlPointsEnabled());
    }

    void pointerPositionsAreTakenToTheNearestInteger_data() {
        QTest::addColumn<QPointF>("press");
        QTest::addColumn<QPointF>("added");
        QTest::newRow("whole") << QPointF(120, 90) << QPointF(120, 90);
        QTest::newRow("halves go up") << QPointF(120.5, 90.5) << QPointF(121, 91);
        QTest::newRow("below a half") << QPointF(120.49, 90.2) << QPointF(120, 90);
        QTest::newRow("above a half") << QPointF(119.51, 89.7) << QPointF(120, 90);
    }

    void pointerPositionsAreTakenToTheNearestInteger() {
        QFETCH(QPointF, press);
        QFETCH(QPointF, added);
        PreviewRig rig;
        QVERIFY(rig.show());
        rig.points.points().enableAddingControlPointsMode();
        rig.mouse(QEvent::MouseButtonPress, press, Qt::LeftButton);
        rig.mouse(QEvent::MouseButtonRelease, press, Qt::NoButton);
        QCOMPARE(rig.points.rows().size(), std::size_t(1));
        QCOMPARE(rig.points.rows().back().centerUi, added);
    }

    void placingTheVignetteCentre() {
        PreviewRig rig;
        QVERIFY(rig.show());
        ui::VignetteController* vignette = rig.vignette();
        QVERIFY(vignette != nullptr);
        QSignalSpy moved(vignette, &ui::VignetteController::vignetteCenterChanged);

        // A miss ends the placing mode and moves nothing.
        vignette->enablePlacingVignetteCenterMode();
        QTest::mouseClick(rig.window(), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(!vignette->getIsPlacingVignetteCenterEnabled());
        QCOMPARE(moved.count(), 0);

        // The 600 × 400 image at 1:1: the section point (150, 100) is a quarter of it.
        vignette->enablePlacingVignetteCenterMode();
        QTest::mouseClick(rig.window(), Qt::LeftButton, {}, QPoint(150, 100));
        QVERIFY(!vignette->getIsPlacingVignetteCenterEnabled());
        QCOMPARE(moved.count(), 1);
        QCOMPARE(filtertest::vignetteCentre(*rig.points.filter.controller), QPointF(0.25, 0.25));
        QVERIFY(rig.points.rows().empty());
    }

    void theControlPointDropperTurnsOffAfterAHit() {
        PreviewRig rig;
        QVERIFY(rig.show());
        rig.points.add(QPointF(100, 100));
        auto& engine = *rig.points.filter.plugin->engine;
        const std::size_t before = engine.colorRequests().size();
        rig.colorPicker.changeColorDropperMode(ColorPickerController::ControlPoint);

        QTest::mouseClick(rig.window(), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(rig.colorPicker.colorDropperMode(), ColorPickerController::ControlPoint);
        QCOMPARE(engine.colorRequests().size(), before);

        // The point is passed in the output image's coordinates.
        QTest::mouseClick(rig.window(), Qt::LeftButton, {}, QPoint(80, 70));
        QCOMPARE(rig.colorPicker.colorDropperMode(), ColorPickerController::Disabled);
        QCOMPARE(engine.colorRequests().size(), before + 1);
        QCOMPARE(engine.colorRequests().back().point.x, 30);
        QCOMPARE(engine.colorRequests().back().point.y, 20);
    }

    void theWhiteBalanceDropperStaysOn() {
        PreviewRig rig(QStringLiteral("Palvex"));
        QVERIFY(rig.show());
        QVERIFY(rig.zone()->whiteBalanceControllerObject() != nullptr);
        auto& engine = *rig.points.filter.plugin->engine;
        const std::size_t before = engine.colorRequests().size();
        rig.colorPicker.changeColorDropperMode(ColorPickerController::WhiteBalance);
        QTest::mouseClick(rig.window(), Qt::LeftButton, {}, QPoint(80, 70));
        QTest::mouseClick(rig.window(), Qt::LeftButton, {}, QPoint(90, 70));
        QCOMPARE(rig.colorPicker.colorDropperMode(), ColorPickerController::WhiteBalance);
        QCOMPARE(engine.colorRequests().size(), before + 2);
        // The dropper's cursor shows the picking circle around the icon, hot spot in the middle.
        const QCursor cursor = rig.zone()->getWhiteBalanceColorDropperCursor();
        QVERIFY(!cursor.pixmap().isNull());
        QCOMPARE(cursor.hotSpot(),
                 QPoint(cursor.pixmap().width() / 2, cursor.pixmap().height() / 2));
    }

    // A drag on the background draws a band, in the output image's coordinates, and selects the
    // points inside it when the button goes up: in place of the selection, or added to it with
    // Shift. Selecting records nothing.
    void aBandSelectsThePointsInIt_data() {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<cptest::Ids>("expected");
        QTest::newRow("in place of the selection") << int(Qt::NoModifier) << cptest::Ids{1, 2};
        QTest::newRow("added with Shift") << int(Qt::ShiftModifier) << cptest::Ids{3, 1, 2};
    }

    void aBandSelectsThePointsInIt() {
        QFETCH(int, modifiers);
        QFETCH(cptest::Ids, expected);
        PreviewRig rig;
        QVERIFY(rig.show());
        rig.points.add(QPointF(40, 40));
        rig.points.add(QPointF(80, 60));
        rig.points.add(QPointF(200, 150));
        const QStringList history = rig.points.historyTexts();
        QRectF drawn;
        rig.dragBand(Qt::KeyboardModifiers(modifiers), [&] { drawn = rig.band().rect(); });
        QCOMPARE(drawn, QRectF(20, 20, 80, 60));
        QVERIFY(!rig.band().shown());
        QCOMPARE(rig.points.selection(), expected);
        QCOMPARE(rig.points.historyTexts(), history);
    }

    // A click on the background draws no band: it clears the selection, or with Shift keeps it.
    void aClickIsNoBand_data() {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<cptest::Ids>("expected");
        QTest::newRow("without Shift") << int(Qt::NoModifier) << cptest::Ids{};
        QTest::newRow("with Shift") << int(Qt::ShiftModifier) << cptest::Ids{1};
    }

    void aClickIsNoBand() {
        QFETCH(int, modifiers);
        QFETCH(cptest::Ids, expected);
        PreviewRig rig;
        QVERIFY(rig.show());
        rig.points.add(QPointF(40, 40));
        QSignalSpy band(&rig.band(), &RubberBand::changed);
        const auto held = Qt::KeyboardModifiers(modifiers);
        QTest::mousePress(rig.window(), Qt::LeftButton, held, QPoint(90, 90));
        // Less than the platform's drag distance.
        rig.mouse(QEvent::MouseMove, QPointF(91, 90), Qt::LeftButton);
        QTest::mouseRelease(rig.window(), Qt::LeftButton, held, QPoint(91, 90));
        QCOMPARE(band.count(), 0);
        QCOMPARE(rig.points.selection(), expected);
    }

    // With a tool, or the space bar held for panning, a drag is the tool's and draws no band.
    void theBandLeavesTheToolsAlone_data() {
        QTest::addColumn<QString>("tool");
        QTest::newRow("panning") << "space";
        QTest::newRow("adding points") << "points";
        QTest::newRow("placing the vignette centre") << "vignette";
        QTest::newRow("control point dropper") << "dropper";
    }

    void theBandLeavesTheToolsAlone() {
        QFETCH(QString, tool);
        PreviewRig rig;
        QVERIFY(rig.show());
        const auto inside = rig.points.add(QPointF(40, 40));
        rig.points.points().deselectAllControlPoints();
        rig.takeTool(tool);
        QSignalSpy band(&rig.band(), &RubberBand::changed);
        rig.dragBand();
        QCOMPARE(band.count(), 0);
        QVERIFY(!rig.points.row(inside).selected);
        if (tool == QLatin1String("points")) QCOMPARE(rig.points.rows().size(), std::size_t(2));
        if (tool == QLatin1String("vignette"))
            QVERIFY(!rig.vignette()->getIsPlacingVignetteCenterEnabled());
        if (tool == QLatin1String("dropper"))
            QCOMPARE(rig.colorPicker.colorDropperMode(), ColorPickerController::Disabled);
    }

    // While no photograph is shown the output has no area: a press on the point where it lies
    // misses it, and no tool acts there.
    void noToolActsOnAnOutputWithoutArea_data() {
        QTest::addColumn<QString>("tool");
        QTest::newRow("adding points") << "points";
        QTest::newRow("placing the vignette centre") << "vignette";
        QTest::newRow("control point dropper") << "dropper";
        QTest::newRow("white balance dropper") << "white balance";
    }

    void noToolActsOnAnOutputWithoutArea() {
        QFETCH(QString, tool);
        const bool palvex = tool == QLatin1String("white balance");
        PreviewRig rig(palvex ? QStringLiteral("Palvex") : QStringLiteral("Quillon"));
        QVERIFY(rig.show());
        const auto existing = rig.points.add(QPointF(100, 100));
        QQuickItem* output = rig.scene.item("ImagePreviewOutputSection");
        output->setSize(QSizeF(0, 0));
        auto& engine = *rig.points.filter.plugin->engine;
        const std::size_t colourRequests = engine.colorRequests().size();
        std::optional<QSignalSpy> centreMoved;
        if (!palvex)
            centreMoved.emplace(rig.vignette(), &ui::VignetteController::vignetteCenterChanged);
        rig.takeTool(tool);

        QTest::mouseClick(rig.window(), Qt::LeftButton, {}, output->mapToScene({}).toPoint());
        QCOMPARE(rig.points.rows().size(), std::size_t(1));
        QCOMPARE(rig.points.rows().front().id, existing);
        QVERIFY(!rig.points.points().getIsAddingControlPointsEnabled());
        QCOMPARE(engine.colorRequests().size(), colourRequests);
        if (centreMoved) {
            QCOMPARE(centreMoved->count(), 0);
            QVERIFY(!rig.vignette()->getIsPlacingVignetteCenterEnabled());
        }
    }

    // Pressing the space bar during a drag, or losing the keyboard, drops the band unused.
    void anInterruptedBandSelectsNothing_data() {
        QTest::addColumn<QString>("interruption");
        QTest::newRow("space bar") << "space";
        QTest::newRow("focus lost") << "focus";
    }

    void anInterruptedBandSelectsNothing() {
        QFETCH(QString, interruption);
        PreviewRig rig;
        QVERIFY(rig.show());
        const auto inside = rig.points.add(QPointF(40, 40));
        rig.points.points().deselectAllControlPoints();
        bool shownBefore = false;
        rig.dragBand({}, [&] {
            shownBefore = rig.band().shown();
            if (interruption == QLatin1String("space")) rig.holdSpace();
            if (interruption == QLatin1String("focus")) rig.zone()->setFocus(false);
        });
        QVERIFY(shownBefore);
        QVERIFY(!rig.band().shown());
        QVERIFY(!rig.points.row(inside).selected);
    }

    void panningWhileTheSpaceBarIsHeld() {
        PreviewRig rig;
        // A 4000 × 3000 image at 1:1 in the 400 × 300 preview: the navigator shows a part.
        rig.points.showImage(QSize(4000, 3000), QSize(400, 300), Level::ORIGINAL);
        QVERIFY(rig.show());
        QVERIFY(rig.points.filter.navigator.enabled());
        const QRect start = rig.points.filter.navigator.currentImageRect();
        QSignalSpy held(rig.zone(), &PreviewZone::spaceHeldChanged);

        // Without the space bar a drag pans nothing.
        QTest::mousePress(rig.window(), Qt::LeftButton, {}, QPoint(100, 100));
        rig.mouse(QEvent::MouseMove, QPointF(130, 120), Qt::LeftButton);
        QTest::mouseRelease(rig.window(), Qt::LeftButton, {}, QPoint(130, 120));
        QCOMPARE(rig.points.filter.navigator.currentImageRect(), start);

        rig.holdSpace();
        QVERIFY(rig.zone()->spaceHeld());
        QCOMPARE(held.count(), 1);
        QCOMPARE(rig.zone()->cursor().shape(), Qt::OpenHandCursor);
        QTest::mousePress(rig.window(), Qt::LeftButton, {}, QPoint(100, 100));
        rig.mouse(QEvent::MouseMove, QPointF(130, 120), Qt::LeftButton);
        rig.mouse(QEvent::MouseMove, QPointF(140, 110), Qt::LeftButton);
        // The space bar repeats during the drag: the hand closes.
        rig.space(QEvent::KeyPress, true);
        QCOMPARE(rig.zone()->cursor().shape(), Qt::ClosedHandCursor);
        QTest::mouseRelease(rig.window(), Qt::LeftButton, {}, QPoint(140, 110));
        // The navigator was asked to pan by each move's own delta.
        PreviewRig reference;
        reference.points.showImage(QSize(4000, 3000), QSize(400, 300), Level::ORIGINAL);
        reference.zone()->setSize(rig.zone()->size());
        QCOMPARE(reference.points.filter.navigator.currentImageRect(), start);
        reference.points.filter.navigator.panImage(QPoint(30, 20));
        reference.points.filter.navigator.panImage(QPoint(10, -10));
        QVERIFY(reference.points.filter.navigator.currentImageRect() != start);
        QCOMPARE(rig.points.filter.navigator.currentImageRect(),
                 reference.points.filter.navigator.currentImageRect());
        rig.releaseSpace();
        QVERIFY(!rig.zone()->spaceHeld());
        QCOMPARE(held.count(), 2);
        QCOMPARE(rig.zone()->cursor().shape(), Qt::ArrowCursor);
    }

    void enteringPanModeEndsAddingPoints() {
        PreviewRig rig;
        QVERIFY(rig.show());
        rig.points.add(QPointF(100, 100));
        rig.points.points().enableAddingControlPointsMode();
        rig.holdSpace();
        QVERIFY(!rig.points.points().getIsAddingControlPointsEnabled());
        QVERIFY(rig.points.selection().empty());
    }

    // Each row: the space bar events and presses, and whether fit and the current zoom switched.
    void switchingBetweenFitAndCurrent_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("switches");
        QTest::newRow("space tapped") << "tap" << 1;
        QTest::newRow("space held and released") << "hold release" << 0;
        QTest::newRow("held, click on one pixel") << "hold click release" << 1;
        QTest::newRow("held, press and release a pixel apart") << "hold drag release" << 0;
        QTest::newRow("tapped during a press") << "press tap" << 0;
        QTest::newRow("tapped during a press at (0, 0)") << "press00 tap" << 0;
        QTest::newRow("tapped after a release at (0, 0)") << "press00 release00 tap" << 1;
    }

    void switchingBetweenFitAndCurrent() {
        QFETCH(QString, steps);
        QFETCH(int, switches);
        PreviewRig rig;
        QVERIFY(rig.show());
        QSignalSpy levels(&rig.zoom(), &ui::image::ZoomUIController::zoomLevelUpdated);
        for (const QString& step : steps.split(QLatin1Char(' '))) {
            if (step == QLatin1String("tap")) {
                rig.space(QEvent::KeyPress, false);
                rig.releaseSpace();
            } else if (step == QLatin1String("hold")) {
                rig.holdSpace();
            } else if (step == QLatin1String("release")) {
                rig.releaseSpace();
            } else if (step == QLatin1String("click")) {
                QTest::mouseClick(rig.window(), Qt::LeftButton, {}, QPoint(100, 100));
            } else if (step == QLatin1String("drag")) {
                QTest::mousePress(rig.window(), Qt::LeftButton, {}, QPoint(100, 100));
                QTest::mouseRelease(rig.window(), Qt::LeftButton, {}, QPoint(101, 100));
            } else if (step == QLatin1String("press")) {
                QTest::mousePress(rig.window(), Qt::LeftButton, {}, QPoint(100, 100));
            } else if (step == QLatin1String("press00")) {
                rig.mouseOnScreen(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(0, 0),
                                  Qt::LeftButton);
            } else if (step == QLatin1String("release00")) {
                rig.mouseOnScreen(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(0, 0),
                                  Qt::NoButton);
            }
        }
        // Each switch changes the level once.
        QCOMPARE(levels.count(), switches);
    }

    void hoverMovesFeedTheLoupeOncePerTimerPeriod() {
        PreviewRig rig;
        QVERIFY(rig.show());
        QSignalSpy moves(rig.zone(), &PreviewZone::mouseMoveDetected);
        QSignalSpy hovered(rig.zone(), &PreviewZone::hoveredChanged);
        QTest::mouseMove(rig.window(), QPoint(100, 100));
        QTest::mouseMove(rig.window(), QPoint(110, 105));
        QTest::mouseMove(rig.window(), QPoint(120, 110));
        QVERIFY(moves.wait());
        QCOMPARE(moves.count(), 1);
        QCOMPARE(moves.first().first().toPoint(), rig.window()->mapToGlobal(QPoint(120, 110)));
        QVERIFY(rig.zone()->hovered());
        QVERIFY(hovered.count() >= 1);
        // A write from QML announces only a change.
        hovered.clear();
        rig.zone()->setHovered(true);
        QCOMPARE(hovered.count(), 0);
    }

    void theLoupeTakesTheMiddleLineForTheLeftImage_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("loupeCentreX");
        // A 300 × 200 image at 1:1 in halves of 200 × 300: each half shows it from x = -50,
        // y = 50.
        QTest::newRow("on the middle line: left image") << 200 << 250;
        QTest::newRow("one past it: right image") << 201 << 51;
    }

    void theLoupeTakesTheMiddleLineForTheLeftImage() {
        QFETCH(int, x);
        QFETCH(int, loupeCentreX);
        PreviewRig rig(QStringLiteral("Quillon"), QSize(300, 200));
        rig.points.showImage(QSize(300, 200), QSize(400, 300), Level::ORIGINAL);
        QVERIFY(rig.show());
        QCOMPARE(rig.zoom().zoomedImageSize(), QSize(300, 200));
        rig.section()->setState(QStringLiteral("sideBySideHorizontal"));
        rig.loupe.setLoupeShown(true);
        QTest::mouseMove(rig.window(), QPoint(x, 150));
        QTRY_COMPARE_WITH_TIMEOUT(rig.loupeRequests.size(), 1, 30000);
        const QRect requested = rig.loupeRequests.first();
        QCOMPARE(requested.size(), QSize(20, 20));
        QCOMPARE(requested.topLeft() + QPoint(10, 10), QPoint(loupeCentreX, 100));
    }

    void theOutputCursorShowsTheTool_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<int>("shape");
        QTest::newRow("adding points") << "points" << int(Qt::BitmapCursor);
        QTest::newRow("placing the vignette centre") << "vignette" << int(Qt::CrossCursor);
        QTest::newRow("control point dropper") << "dropper" << int(Qt::BitmapCursor);
        QTest::newRow("no tool") << "none" << int(Qt::ArrowCursor);
    }

    void theOutputCursorShowsTheTool() {
        QFETCH(QString, tool);
        QFETCH(int, shape);
        PreviewRig rig;
        QVERIFY(rig.show());
        QQuickItem* output = rig.scene.item("ImagePreviewOutputSection");
        // A cursor left from before is replaced or unset.
        output->setCursor(Qt::WaitCursor);
        if (tool == QLatin1String("points")) rig.points.points().enableAddingControlPointsMode();
        if (tool == QLatin1String("vignette")) rig.vignette()->enablePlacingVignetteCenterMode();
        if (tool == QLatin1String("dropper")) {
            rig.colorPicker.changeColorDropperMode(ColorPickerController::ControlPoint);
        }
        // The first move enters the item, the next one moves over it.
        QTest::mouseMove(rig.window(), QPoint(100, 100));
        QTest::mouseMove(rig.window(), QPoint(101, 100));
        QCOMPARE(int(output->cursor().shape()), shape);
        QVERIFY(rig.zone()->hasActiveFocus());
    }

    void pinningTheLoupe() {
        PreviewRig rig;
        QVERIFY(rig.show());
        // A press with no tool pins a requested pin.
        rig.loupe.setPinState(PinState::Requested);
        QTest::mouseClick(rig.window(), Qt::LeftButton, {}, QPoint(100, 100));
        QCOMPARE(rig.loupe.getPinState(), PinState::Pinned);

        // A click anywhere in the application outside the output image cancels a requested pin,
        // one inside keeps it.
        const QPoint inside = rig.window()->mapToGlobal(QPoint(100, 100));
        const QPoint outside = rig.window()->mapToGlobal(QPoint(10, 10));
        rig.loupe.setPinState(PinState::Requested);
        Q_EMIT rig.notifier.mouseClickDetected(inside);
        QCOMPARE(rig.loupe.getPinState(), PinState::Requested);
        Q_EMIT rig.notifier.mouseClickDetected(outside);
        QCOMPARE(rig.loupe.getPinState(), PinState::Unpinned);
    }

    void theNavigatorReadsThePreviewSize() {
        PreviewRig rig;
        rig.points.showImage(QSize(4000, 3000), QSize(100, 100), Level::ORIGINAL);
        // Registering the item gave the navigator the item's size; a change of the section's
        // size is read again.
        rig.zone()->setNavigatorController(&rig.points.filter.navigator);
        QCOMPARE(rig.points.filter.navigator.zoomedImageRectSize(), QSize(400, 300));
        rig.zone()->setSize(QSizeF(500, 250));
        QCOMPARE(rig.points.filter.navigator.zoomedImageRectSize(), QSize(500, 250));
        rig.points.filter.previewZone.setMode(
            ui::image::ImagePreviewZoneController::Mode::SIDE_BY_SIDE_HORIZONTAL);
        QCOMPARE(rig.points.filter.navigator.zoomedImageRectSize(), QSize(250, 250));
    }
};

QTEST_MAIN(PreviewZoneTest)
#include "PreviewZoneTest.moc"
