// The ring mouse area in a window, driven by real mouse events: which points lie on the ring for
// even and odd widths, the diameters a press and a drag report, presses beside the ring reaching
// the item below, and the resize cursor of each sector.

#include <QCursor>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>
#include <limits>

#include "QuickScene.h"
#include "image/RingMouseArea.h"

using ui::customQmlTypes::RingMouseArea;

namespace {

// The ring's item at (50, 50) in a larger window, over a mouse area that counts the presses the
// ring lets through.
QByteArray ringScene(int width) {
    return QStringLiteral(R"(
import QtQuick 2.15
import RingMouseArea 1.0
Item {
    width: 300; height: 300
    MouseArea {
        objectName: "below"
        anchors.fill: parent
        property int presses: 0
        onPressed: presses += 1
    }
    RingMouseArea {
        objectName: "ring"
        x: 50; y: 50; width: %1; height: %1
    }
})")
        .arg(width)
        .toUtf8();
}

struct RingScene : QuickScene {
    explicit RingScene(int width) : QuickScene(ringScene(width).constData()) {}
    RingMouseArea* ring() const { return item<RingMouseArea>("ring"); }
    int pressesBelow() const { return item("below")->property("presses").toInt(); }
    QPoint inWindow(const QPoint& local) const { return local + QPoint(50, 50); }
};

}  // namespace

class RingMouseAreaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { qmlRegisterType<RingMouseArea>("RingMouseArea", 1, 0, "RingMouseArea"); }

    void pressesOnAndBesideTheRing_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<double>("diameter");  // negative: not on the ring
        // Width 100: centre (50, 50), radius 50, band strictly between 45 and 55.
        QTest::newRow("100: inside the band") << 100 << QPoint(96, 50) << 92.0;
        QTest::newRow("100: exactly 45 from the centre") << 100 << QPoint(95, 50) << -1.0;
        QTest::newRow("100: top of the circle") << 100 << QPoint(50, 2) << 96.0;
        QTest::newRow("100: centre") << 100 << QPoint(50, 50) << -1.0;
        QTest::newRow("100: diagonal") << 100 << QPoint(85, 85) << 2 * std::hypot(35.0, 35.0);
        // Width 101: centre (50, 50), radius 50.5, band strictly between 45.5 and 55.5.
        QTest::newRow("101: 45 from the centre") << 101 << QPoint(95, 50) << -1.0;
        QTest::newRow("101: 46 from the centre") << 101 << QPoint(96, 50) << 92.0;
        QTest::newRow("101: left, 46 from the centre") << 101 << QPoint(4, 50) << 92.0;
        QTest::newRow("101: bottom edge") << 101 << QPoint(50, 100) << 100.0;
    }

    void pressesOnAndBesideTheRing() {
        QFETCH(int, width);
        QFETCH(QPoint, press);
        QFETCH(double, diameter);
        RingScene scene(width);
        QVERIFY(scene.show());
        RingMouseArea* ring = scene.ring();
        QSignalSpy pressed(ring, &RingMouseArea::pressed);
        QSignalSpy released(ring, &RingMouseArea::released);

        QCOMPARE(ring->contains(press), diameter > 0);
        QTest::mouseClick(scene.window(), Qt::LeftButton, Qt::NoModifier, scene.inWindow(press));
        if (diameter > 0) {
            QCOMPARE(pressed.count(), 1);
            QCOMPARE(pressed.at(0).at(0).toDouble(), diameter);
            QCOMPARE(released.count(), 1);
            QCOMPARE(scene.pressesBelow(), 0);
        } else {
            // The press went to the item below.
            QCOMPARE(pressed.count(), 0);
            QCOMPARE(released.count(), 0);
            QCOMPARE(scene.pressesBelow(), 1);
        }
    }

    void containsAtTheBandLimits() {
        RingScene scene(101);
        RingMouseArea* ring = scene.ring();
        // Radius 50.5 around x = 50: the band ends just inside 45.5 and 55.5.
        QVERIFY(!ring->contains(QPointF(95.5, 50)));
        QVERIFY(ring->contains(QPointF(95.51, 50)));
        QVERIFY(ring->contains(QPointF(105.49, 50)));
        QVERIFY(!ring->contains(QPointF(105.5, 50)));
        ring->setThickness(1.0);
        QVERIFY(!ring->contains(QPointF(96, 50)));
        QVERIFY(ring->contains(QPointF(100, 50)));
    }

    void aDragBeyondTheRingKeepsReporting() {
        RingScene scene(100);
        QVERIFY(scene.show());
        RingMouseArea* ring = scene.ring();
        QSignalSpy diameters(ring, &RingMouseArea::newDiameter);
        QSignalSpy released(ring, &RingMouseArea::released);

        QTest::mousePress(scene.window(), Qt::LeftButton, Qt::NoModifier,
                          scene.inWindow(QPoint(96, 50)));
        QTest::mouseMove(scene.window(), scene.inWindow(QPoint(150, 50)));
        QTest::mouseMove(scene.window(), scene.inWindow(QPoint(50, 200)));
        QTest::mouseMove(scene.window(), scene.inWindow(QPoint(60, 50)));
        QTest::mouseRelease(scene.window(), Qt::LeftButton, Qt::NoModifier,
                            scene.inWindow(QPoint(60, 50)));
        QCOMPARE(diameters.count(), 3);
        QCOMPARE(diameters.at(0).at(0).toDouble(), 200.0);
        QCOMPARE(diameters.at(1).at(0).toDouble(), 300.0);
        QCOMPARE(diameters.at(2).at(0).toDouble(), 20.0);
        QCOMPARE(released.count(), 1);
        QCOMPARE(scene.pressesBelow(), 0);
    }

    void cursorSectors_data() {
        QTest::addColumn<QPoint>("offset");  // from the centre, y pointing down
        QTest::addColumn<Qt::CursorShape>("shape");
        QTest::newRow("centre") << QPoint(0, 0) << Qt::SizeVerCursor;
        QTest::newRow("straight above") << QPoint(0, -40) << Qt::SizeVerCursor;
        QTest::newRow("straight below") << QPoint(0, 40) << Qt::SizeVerCursor;
        QTest::newRow("right") << QPoint(40, 0) << Qt::SizeHorCursor;
        QTest::newRow("left") << QPoint(-40, 0) << Qt::SizeHorCursor;
        QTest::newRow("up and right, 45 degrees") << QPoint(30, -30) << Qt::SizeBDiagCursor;
        QTest::newRow("down and left, 45 degrees") << QPoint(-30, 30) << Qt::SizeBDiagCursor;
        QTest::newRow("down and right, 45 degrees") << QPoint(30, 30) << Qt::SizeFDiagCursor;
        QTest::newRow("up and left, 45 degrees") << QPoint(-30, -30) << Qt::SizeFDiagCursor;
        // The sector limits lie at 22.5 degrees (tan = 0.414) and 67.5 degrees (tan = 2.414).
        QTest::newRow("22.3 degrees up") << QPoint(100, -41) << Qt::SizeHorCursor;
        QTest::newRow("22.8 degrees up") << QPoint(100, -42) << Qt::SizeBDiagCursor;
        QTest::newRow("67.4 degrees up") << QPoint(100, -241) << Qt::SizeBDiagCursor;
        QTest::newRow("67.6 degrees up") << QPoint(100, -242) << Qt::SizeVerCursor;
    }

    // A vertical direction has no finite slope; the sector must come without turning a NaN or an
    // infinity into an integer (UndefinedBehaviorSanitizer would stop the test).
    void cursorSectors() {
        QFETCH(QPoint, offset);
        QFETCH(Qt::CursorShape, shape);
        RingScene scene(100);
        RingMouseArea* ring = scene.ring();
        QCOMPARE(ring->cursor().shape(), Qt::SizeBDiagCursor);
        ring->updateCursor(QPointF(50, 50) + offset);
        QCOMPARE(ring->cursor().shape(), shape);
    }

    void hoverOnTheRingSetsTheCursor() {
        RingScene scene(100);
        QVERIFY(scene.show());
        RingMouseArea* ring = scene.ring();
        // The first move onto the ring enters it; the shape follows the moves on it.
        QTest::mouseMove(scene.window(), scene.inWindow(QPoint(97, 50)));
        QTest::mouseMove(scene.window(), scene.inWindow(QPoint(97, 52)));
        QCOMPARE(ring->cursor().shape(), Qt::SizeHorCursor);
        QTest::mouseMove(scene.window(), scene.inWindow(QPoint(52, 3)));
        QCOMPARE(ring->cursor().shape(), Qt::SizeVerCursor);
    }

    void thicknessSignalsChangesOnly() {
        RingMouseArea ring;
        QSignalSpy changed(&ring, &RingMouseArea::thicknessChanged);
        ring.setThickness(5.0);
        QCOMPARE(changed.count(), 0);
        ring.setThickness(8.0);
        ring.setThickness(8.0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toDouble(), 8.0);
        // Not a number is never equal to itself: each write is a change.
        ring.setThickness(std::numeric_limits<double>::quiet_NaN());
        ring.setThickness(std::numeric_limits<double>::quiet_NaN());
        QCOMPARE(changed.count(), 3);
    }
};

QTEST_MAIN(RingMouseAreaTest)
#include "RingMouseAreaTest.moc"
