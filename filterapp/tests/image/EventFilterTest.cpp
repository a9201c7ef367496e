// The event filter item around a Quick Controls 2 slider and other items, driven by real mouse
// events on a window: the double-click on a slider handle that resets the value, the presses that
// make a double-click pass, the swallowed click after it, the reach around a tracked element, and
// a tracked element destroyed before the filter.

#include <QMouseEvent>
#include <QPointer>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QStyleHints>
#include <QtTest>
#include <map>

#include "QuickScene.h"
#include "image/EventFilter.h"

using ui::customQmlTypes::EventFilter;

namespace {

// A slider panel's use: double-clicking the handle resets the value and swallows the release that
// ends the double-click.
const char* const kSliderScene = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15
import EventFilter 1.0
import QEvent 1.0
Item {
    width: 400; height: 200
    EventFilter {
        id: filter
        objectName: "filter"
        anchors.fill: parent
        filterEvents: [QEvent.MouseButtonDblClick]
        clickableAreaScale: 1.4
        onEventDetected: {
            slider.value = slider.from
            filter.handleNextClickForMs(300)
        }
        MouseArea {
            objectName: "elsewhere"
            x: 0; y: 150; width: 400; height: 50
            property int presses: 0
            onPressed: presses += 1
        }
        Slider {
            id: slider
            objectName: "slider"
            x: 20; y: 40; width: 360; height: 40
            from: 0; to: 100; value: 50
        }
        Component.onCompleted: {
            slider.handle.objectName = "sliderHandle"
            addTrackElement(slider.handle)
        }
    }
})";

// A tracked rectangle under a mouse area that covers the whole filter, so that event positions
// and the rectangle's position share one coordinate system.
const char* const kAreaScene = R"(
import QtQuick 2.15
import EventFilter 1.0
Item {
    width: 300; height: 200
    EventFilter {
        objectName: "filter"
        anchors.fill: parent
        clickableAreaScale: 1.5
        Rectangle { objectName: "target"; x: 100; y: 40; width: 20; height: 10 }
        Loader {
            objectName: "loader"
            sourceComponent: Rectangle { objectName: "loaded"; x: 10; y: 10; width: 20; height: 20 }
        }
        MouseArea { anchors.fill: parent }
    }
})";

// Counts the mouse events that reach an object.
class Deliveries : public QObject {
public:
    explicit Deliveries(QObject* target) { target->installEventFilter(this); }
    std::map<QEvent::Type, int> counts;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (dynamic_cast<QMouseEvent*>(event) != nullptr) ++counts[event->type()];
        return false;
    }
};

QVariantList types(std::initializer_list<QEvent::Type> list) {
    QVariantList variants;
    for (QEvent::Type type : list) variants.append(static_cast<int>(type));
    return variants;
}

}  // namespace

class EventFilterTest : public QObject {
    Q_OBJECT
private:
    struct SliderScene : QuickScene {
        SliderScene() : QuickScene(kSliderScene) {}
        EventFilter* filter() const { return item<EventFilter>("filter"); }
        QQuickItem* slider() const { return item("slider"); }
        QQuickItem* handle() const { return slider()->property("handle").value<QQuickItem*>(); }
        // The handle's centre, in the slider's coordinates and in the window's.
        QPointF handleCentre() const {
            return handle()->position() + QPointF(handle()->width(), handle()->height()) / 2;
        }
        QPoint handleInWindow() const { return at(slider(), handleCentre()); }
        QPoint elsewhere() const { return at(item("elsewhere"), QPointF(380, 25)); }
    };

private Q_SLOTS:
    void initTestCase() {
        qmlRegisterType<EventFilter>("EventFilter", 1, 0, "EventFilter");
        qmlRegisterUncreatableMetaObject(QEvent::staticMetaObject, "QEvent", 1, 0, "QEvent",
                                         QStringLiteral("Cannot create a QEvent instance."));
    }

    void doubleClickOnTheHandleIsReportedAndSwallowed() {
        SliderScene scene;
        QVERIFY(scene.show());
        Deliveries sliderEvents(scene.slider());
        QSignalSpy detected(scene.filter(), &EventFilter::eventDetected);
        const QPointF centre = scene.handleCentre();

        QTest::mouseDClick(scene.window(), Qt::LeftButton, Qt::NoModifier, scene.handleInWindow());
        QCOMPARE(detected.count(), 1);
        QCOMPARE(detected.at(0).at(0).value<QEvent::Type>(), QEvent::MouseButtonDblClick);
        // Where the handle was, in the slider's coordinates.
        QCOMPARE(detected.at(0).at(1).toInt(), qRound(centre.x()));
        QCOMPARE(detected.at(0).at(2).toInt(), qRound(centre.y()));
        QCOMPARE(detected.at(0).at(3).toString(), QStringLiteral("sliderHandle"));
        QCOMPARE(sliderEvents.counts[QEvent::MouseButtonDblClick], 0);
        // The reset stays: the release that ends the double-click would have put the value back
        // where the handle was pressed.
        QCOMPARE(sliderEvents.counts[QEvent::MouseButtonRelease], 1);
        QCOMPARE(scene.slider()->property("value").toDouble(), 0.0);
    }

    void aPressThatMissedTheHandleLetsTheDoubleClickPass() {
        SliderScene scene;
        QVERIFY(scene.show());
        Deliveries sliderEvents(scene.slider());
        QSignalSpy detected(scene.filter(), &EventFilter::eventDetected);

        QTest::mouseClick(scene.window(), Qt::LeftButton, Qt::NoModifier, scene.elsewhere());
        QCOMPARE(scene.item("elsewhere")->property("presses").toInt(), 1);
        QTest::mouseDClick(scene.window(), Qt::LeftButton, Qt::NoModifier, scene.handleInWindow());
        QCOMPARE(detected.count(), 0);
        QCOMPARE(sliderEvents.counts[QEvent::MouseButtonDblClick], 1);
        QCOMPARE(scene.slider()->property("value").toDouble(), 50.0);

        // Its last release pushed the misses out of the history: the next one counts.
        QTest::mouseDClick(scene.window(), Qt::LeftButton, Qt::NoModifier, scene.handleInWindow(),
                           QGuiApplication::styleHints()->mouseDoubleClickInterval() + 10);
        QCOMPARE(detected.count(), 1);
    }

    void theNextClickIsSwallowedOnlyWithinItsTime() {
        SliderScene scene;
        QVERIFY(scene.show());
        QQuickItem* elsewhere = scene.item("elsewhere");

        scene.filter()->handleNextClickForMs(60000);
        QTest::mouseClick(scene.window(), Qt::LeftButton, Qt::NoModifier, scene.elsewhere());
        QCOMPARE(elsewhere->property("presses").toInt(), 0);
        // Only the next press or release.
        QTest::mouseClick(scene.window(), Qt::LeftButton, Qt::NoModifier, scene.elsewhere(), 500);
        QCOMPARE(elsewhere->property("presses").toInt(), 1);

        scene.filter()->handleNextClickForMs(1);
        QTest::qWait(50);
        QTest::mouseClick(scene.window(), Qt::LeftButton, Qt::NoModifier, scene.elsewhere(), 500);
        QCOMPARE(elsewhere->property("presses").toInt(), 2);
    }

    void aTypeInBothListsIsOnlyNotified() {
        SliderScene scene;
        QVERIFY(scene.show());
        scene.filter()->setProperty("filterEvents", types({QEvent::MouseButtonPress}));
        scene.filter()->setProperty("notifyEvents", types({QEvent::MouseButtonPress}));
        QSignalSpy detected(scene.filter(), &EventFilter::eventDetected);
        QSignalSpy notified(scene.filter(), &EventFilter::notifyEventDetected);

        QTest::mousePress(scene.window(), Qt::LeftButton, Qt::NoModifier, scene.handleInWindow());
        QCOMPARE(notified.count(), 1);
        QCOMPARE(notified.at(0).at(0).value<QEvent::Type>(), QEvent::MouseButtonPress);
        QCOMPARE(detected.count(), 0);
        QVERIFY(scene.slider()->property("pressed").toBool());
        QTest::mouseRelease(scene.window(), Qt::LeftButton, Qt::NoModifier, scene.handleInWindow());
    }

    void eventListsTakeEventTypes() {
        EventFilter filter;
        QSignalSpy changed(&filter, &EventFilter::filterEventsChanged);
        const QVariantList written = {QVariant::fromValue(QEvent::MouseButtonDblClick),
                                      static_cast<int>(QEvent::MouseButtonPress), 3.0,
                                      QStringLiteral("no event")};
        filter.setFilterEvents(written);
        const QVariantList expected = {4, 2, 3, 0};
        QCOMPARE(filter.getFilterEvents(), expected);
        filter.setFilterEvents(written);
        filter.setFilterEvents(expected);
        QCOMPARE(changed.count(), 1);
        QVERIFY(filter.getNotifyEvents().isEmpty());
    }

    void reachAroundATrackedElement_data() {
        QTest::addColumn<bool>("tracked");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QString>("reported");  // null: not reported
        // The reach is 1.5 × 20 = 30 to either side of the left edge, 15 around the top edge.
        QTest::newRow("right limit") << true << QPoint(130, 40) << "target";
        QTest::newRow("past the right limit") << true << QPoint(131, 40) << QString();
        QTest::newRow("left limit") << true << QPoint(70, 40) << "target";
        QTest::newRow("past the left limit") << true << QPoint(69, 40) << QString();
        QTest::newRow("lower limit") << true << QPoint(110, 55) << "target";
        QTest::newRow("past the lower limit") << true << QPoint(110, 56) << QString();
        QTest::newRow("nothing tracked") << false << QPoint(250, 180) << "";
    }

    void reachAroundATrackedElement() {
        QFETCH(bool, tracked);
        QFETCH(QPoint, press);
        QFETCH(QString, reported);
        QuickScene scene(kAreaScene);
        QVERIFY(scene.show());
        auto* filter = scene.item<EventFilter>("filter");
        filter->setFilterEvents(types({QEvent::MouseButtonPress}));
        if (tracked) filter->addTrackElement(scene.item("target"));
        QSignalSpy detected(filter, &EventFilter::eventDetected);

        QTest::mouseClick(scene.window(), Qt::LeftButton, Qt::NoModifier, press);
        QCOMPARE(detected.count(), reported.isNull() ? 0 : 1);
        if (!reported.isNull()) {
            QCOMPARE(detected.at(0).at(1).toInt(), press.x());
            QCOMPARE(detected.at(0).at(2).toInt(), press.y());
            QCOMPARE(detected.at(0).at(3).toString(), reported);
        }
    }

    // The loaded rectangle goes first; the filter then reads it no more (AddressSanitizer would
    // report the read of a destroyed item).
    void aDestroyedTrackedElementIsSkipped() {
        QuickScene scene(kAreaScene);
        QVERIFY(scene.show());
        auto* filter = scene.item<EventFilter>("filter");
        filter->setFilterEvents(types({QEvent::MouseButtonPress, QEvent::MouseButtonDblClick}));
        QQuickItem* loader = scene.item("loader");
        QPointer<QQuickItem> loaded = loader->property("item").value<QQuickItem*>();
        QVERIFY(loaded);
        filter->addTrackElement(loaded);
        filter->addTrackElement(scene.item("target"));
        QSignalSpy detected(filter, &EventFilter::eventDetected);

        loader->setProperty("active", false);
        QTRY_VERIFY(loaded.isNull());
        QTest::mouseDClick(scene.window(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QCOMPARE(detected.count(), 0);
        QTest::mouseClick(scene.window(), Qt::LeftButton, Qt::NoModifier, QPoint(110, 45), 500);
        QCOMPARE(detected.count(), 1);
        QCOMPARE(detected.at(0).at(3).toString(), QStringLiteral("target"));
    }
};

QTEST_MAIN(EventFilterTest)
#include "EventFilterTest.moc"
