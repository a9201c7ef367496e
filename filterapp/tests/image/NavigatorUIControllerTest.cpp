// The navigator controller over the real navigator and zoom logic: where the cursor goes when the
// zoom changes, the conversions between preview points, original-image pixels and normalised
// coordinates, and the requests and signals it passes on.

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "ZoomFixture.h"
#include "image/ImagePreviewZoneController.h"
#include "image/NavigatorUIController.h"
#include "image/ZoomUIController.h"
#include "logic/NavigatorController.h"
#include "logic/ZoomController.h"

using ui::image::NavigatorUIController;
using ui::image::ZoomUIController;
using Level = ZoomUIController::ZoomLevel;

namespace {

// A 1500 × 1000 image (thumbnail 150 × 100, ten image pixels per thumbnail pixel) in a preview of
// 200 × 150. At 1:2 the cursor is 40 × 30, at 1:1 20 × 15.
struct Fixture : ZoomFixture {
    // Members are built in this order after the base and destroyed in reverse, so the navigator
    // goes before the logic, the modes and the zoom it was given.
    std::shared_ptr<kav::plugin::logic::NavigatorController> logic =
        std::make_shared<kav::plugin::logic::NavigatorController>();
    ui::image::ImagePreviewZoneController modes{settings};
    NavigatorUIController navigator{logic, zoom, modes};

    // The preview size goes in before the image: 200 preview pixels at 1:2 show 400 image pixels,
    // which makes the cursor 400 / 10 = 40 thumbnail pixels wide.
    void showImageAt(Level level) {
        logic->setPreviewZoneSize(Qel::Size{200, 150});
        showImage(QSize(1500, 1000), level);
    }

    // The top left corner in thumbnail pixels, read from the logic itself and not from what the UI
    // controller reports.
    QPoint cursor() const {
        const Qel::Rect rect = logic->getCursor();
        return {rect.x, rect.y};
    }
};

}  // namespace

class NavigatorUIControllerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aZoomKeepsTheCursorCentre_data() {
        QTest::addColumn<Level>("from");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<Level>("to");
        QTest::addColumn<QPoint>("expected");
        // 40 × 30 shrinks to 20 × 15: half the difference is added.
        QTest::newRow("zoom in") << Level::HALF << QPoint(10, 10) << Level::ORIGINAL
                                 << QPoint(20, 17);
        // 20 × 15 grows to 40 × 30: (-10, -7) is kept at 0.
        QTest::newRow("zoom out at the corner")
            << Level::ORIGINAL << QPoint(0, 0) << Level::HALF << QPoint(0, 0);
        // Halving -15 drops the fraction towards zero.
        QTest::newRow("zoom out") << Level::ORIGINAL << QPoint(30, 40) << Level::HALF
                                  << QPoint(20, 33);
    }

    void aZoomKeepsTheCursorCentre() {
        QFETCH(Level, from);
        QFETCH(QPoint, start);
        QFETCH(Level, to);
        QFETCH(QPoint, expected);
        Fixture fixture;
        fixture.showImageAt(from);
        fixture.navigator.moveCursorTo(start);
        // Makes sure that the start position was accepted unchanged; a clamped start would make
        // the expected value meaningless.
        QCOMPARE(fixture.cursor(), start);
        // The spies start after the first zoom and the move, so they record the second zoom alone.
        QSignalSpy corrections(&fixture.navigator,
                               &NavigatorUIController::positionCorrectionNeeded);
        QSignalSpy updates(&fixture.navigator, &NavigatorUIController::imageUpdateRequested);

        fixture.zoom.zoom(to, false);
        QCOMPARE(fixture.cursor(), expected);
        // The number of corrections is left open, and the last one has to carry the final
        // position. The image update, however, must be asked for exactly once.
        QVERIFY(!corrections.isEmpty());
        QCOMPARE(corrections.last().at(0).toPoint(), expected);
        QCOMPARE(updates.count(), 1);
    }

    void aLoadedImageCentresTheCursor() {
        Fixture fixture;
        fixture.showImageAt(Level::HALF);
        QVERIFY(fixture.navigator.enabled());
        QCOMPARE(fixture.navigator.cursorSize(), QSize(40, 30));
        QCOMPARE(fixture.navigator.backgroundImageSize(), QSize(150, 100));
        // Half of the free space on both axes: (150 - 40) / 2 = 55 and (100 - 30) / 2 = 35.
        QCOMPARE(fixture.cursor(), QPoint(55, 35));
    }

    void conversionsWhileTheNavigatorIsEnabled() {
        Fixture fixture;
        fixture.showImageAt(Level::HALF);
        fixture.navigator.moveCursorTo(QPoint(10, 10));
        // The shown part: 400 × 300 image pixels at (100, 100), shown at f = 0.5.
        QCOMPARE(fixture.navigator.currentImageRect(), QRect(100, 100, 400, 300));
        // 400 × 300 image pixels times 0.5.
        QCOMPARE(fixture.navigator.zoomedImageRectSize(), QSize(200, 150));
        // The middle of the shown part in zoomed pixels, counted from the corner of the image:
        // (100 + 200) × 0.5 = 150 and (100 + 150) × 0.5 = 125.
        QCOMPARE(fixture.navigator.imageCenter(), QPoint(150, 125));
        // The largest row is 149, one less than the height of 150. Points inside keep their
        // fractions, as the next check shows.
        QCOMPARE(fixture.navigator.clampToPreviewZone(QPointF(-3, 5000)), QPointF(0, 149));
        QCOMPARE(fixture.navigator.clampToPreviewZone(QPointF(12.5, 7)), QPointF(12.5, 7));
        // A preview point is divided by f and moved by the start of the shown part: 100 + 20 / 0.5
        // = 140 and 100 + 30 / 0.5 = 160.
        QCOMPARE(fixture.navigator.getGlobalPoint(QPointF(20, 30)), QPointF(140, 160));
        QCOMPARE(fixture.navigator.getNormalizedPoint(QPointF(20, 30)),
                 QPointF(140.0 / 1500.0, 0.16));
        // -1000 becomes 100 - 2000 = -1900 image pixels, and 5000 becomes 10100; both leave the
        // image and are held to 0 and 1.
        QCOMPARE(fixture.navigator.getNormalizedPoint(QPointF(-1000, -1000)), QPointF(0, 0));
        QCOMPARE(fixture.navigator.getNormalizedPoint(QPointF(5000, 5000)), QPointF(1, 1));
        // The way back: (750 - 100) × 0.5 = 325 and (500 - 100) × 0.5 = 200. The result may lie
        // outside the 200 × 150 preview and is not clamped.
        QCOMPARE(fixture.navigator.getDenormalizedPoint(QPointF(0.5, 0.5)), QPointF(325, 200));
        const double diagonal = std::hypot(1500.0, 1000.0);
        // Lengths are measured against the image diagonal, about 1802.8: 100 preview pixels are
        // 200 image pixels, or about 0.111.
        QCOMPARE(fixture.navigator.getNormilizedRange(100), 100 / diagonal / 0.5);
        QCOMPARE(fixture.navigator.getNormilizedRange(5000), 1.0);
        QCOMPARE(fixture.navigator.getNormilizedRange(-5), 0.0);
        QCOMPARE(fixture.navigator.getDenormilizedRange(0.1), diagonal * 0.1 * 0.5);
    }

    void aDisabledNavigatorShowsTheWholeImage() {
        Fixture fixture;
        fixture.showImageAt(Level::HALF);
        fixture.navigator.moveCursorTo(QPoint(10, 10));
        std::vector<QString> order;
        connect(&fixture.navigator, &NavigatorUIController::positionCorrectionNeeded, this,
                [&](QPoint point) {
                    order.push_back(QStringLiteral("position %1,%2").arg(point.x()).arg(point.y()));
                });
        connect(&fixture.navigator, &NavigatorUIController::enabledChanged, this,
                [&] { order.push_back(QStringLiteral("enabled")); });

        // At 1:2 the image takes 750 × 500 pixels and fits into this preview, so there is nothing
        // left to navigate.
        fixture.logic->setPreviewZoneSize(Qel::Size{2000, 2000});
        QVERIFY(!fixture.navigator.enabled());
        // The position goes back to the corner first, so a listener of enabledChanged already
        // finds the corrected one.
        QCOMPARE(order, (std::vector<QString>{"position 0,0", "enabled"}));
        QCOMPARE(fixture.navigator.currentImageRect(), QRect(0, 0, 1500, 1000));
        QCOMPARE(fixture.navigator.clampToPreviewZone(QPointF(-3, 5000)), QPointF(-3, 5000));
        // Without a cursor there is no offset to subtract: 1500 × 0.5 × 0.5 = 375. The same point
        // gave 325 while the cursor stood at (10, 10).
        QCOMPARE(fixture.navigator.getDenormalizedPoint(QPointF(0.5, 0.5)), QPointF(375, 250));
    }

    void movesAndPansAskForTheShownPart() {
        Fixture fixture;
        fixture.showImageAt(Level::HALF);
        int shownPartRequests = 0;
        fixture.logic->selectedImageRequest.connect(
            [&](const std::shared_ptr<Qel::Progress>& progress) {
                QVERIFY(progress);
                ++shownPartRequests;
            });
        QSignalSpy updates(&fixture.navigator, &NavigatorUIController::imageUpdateRequested);

        fixture.navigator.moveCursorTo(QPoint(10, 10));
        // The pan offset is 50 zoomed pixels; dragging 50 to the left shows 50 more to the right.
        fixture.navigator.panImage(QPoint(-50, 0));
        // The offset grows from 50 to 100 zoomed pixels, which are 200 image pixels or 20
        // thumbnail pixels.
        QCOMPARE(fixture.cursor(), QPoint(20, 10));
        QCOMPARE(shownPartRequests, 2);
        QCOMPARE(updates.count(), 2);

        // With true the logic is asked for the shown part but imageUpdateRequested stays silent;
        // with false both happen.
        fixture.navigator.updateSelectedImage(true);
        QCOMPARE(shownPartRequests, 3);
        QCOMPARE(updates.count(), 2);
        fixture.navigator.updateSelectedImage(false);
        QCOMPARE(shownPartRequests, 4);
        QCOMPARE(updates.count(), 3);
    }

    void theThumbnailIsAskedForOnceTheImageSizeIsKnown() {
        Fixture fixture;
        int thumbnailRequests = 0;
        fixture.logic->backgroundImageRequest.connect(
            [&](const std::shared_ptr<Qel::Progress>&) { ++thumbnailRequests; });
        // No image size is known yet, so this call must be dropped and not kept for later: the
        // count is still 1 after the image and the second call.
        fixture.navigator.loadBackgroundImage();
        QCOMPARE(thumbnailRequests, 0);

        fixture.showImageAt(Level::HALF);
        fixture.navigator.loadBackgroundImage();
        QCOMPARE(thumbnailRequests, 1);

        QSignalSpy sizes(&fixture.navigator, &NavigatorUIController::backgroundImageSizeChanged);
        // A scaling of 2 doubles 150 × 100 and asks for a new thumbnail by itself, without another
        // loadBackgroundImage().
        fixture.navigator.setScreenScaling(2.0);
        QCOMPARE(sizes.count(), 1);
        QCOMPARE(fixture.navigator.backgroundImageSize(), QSize(300, 200));
        QCOMPARE(thumbnailRequests, 2);
    }

    void resetEmptiesTheGeometryBeforeTheNextImage() {
        Fixture fixture;
        fixture.showImageAt(Level::HALF);
        fixture.navigator.moveCursorTo(QPoint(10, 10));
        QSignalSpy enabledChanges(&fixture.navigator, &NavigatorUIController::enabledChanged);
        fixture.navigator.reset();
        QVERIFY(!fixture.navigator.enabled());
        QVERIFY(!enabledChanges.isEmpty());
        QCOMPARE(fixture.cursor(), QPoint(0, 0));

        // The next image starts from a centred cursor again.
        fixture.zoom.setOriginalImageSize(QSize(1500, 1000));
        // The preview size is not set again, so a cursor centred at (55, 35) also shows that the
        // 200 × 150 outlived the reset.
        fixture.zoom.zoom(Level::HALF, false);
        QCOMPARE(fixture.cursor(), QPoint(55, 35));
    }
};

QTEST_MAIN(NavigatorUIControllerTest)
#include "NavigatorUIControllerTest.moc"
