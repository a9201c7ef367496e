// The clipping switches against the real clipping manager, the application-wide click notice from
// real mouse events on a window, the colour conversions and the forced crash report.

#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QtTest>
#include <map>
#include <memory>
#include <stdexcept>

#include "image/ClippingColorsUIController.h"
#include "image/ColorConversion.h"
#include "image/GlobalEventNotifier.h"
#include "logic/ClippingColorsManager.h"
#include "qelframework/ColorSpace.h"

using ui::common::GlobalEventNotifier;
using ui::image::ClippingColorsUIController;

namespace {

// Hands every event of the application to the notifier, as the application object's event hook
// does, and counts the deliveries of each mouse event type.
class NotifyingFilter : public QObject {
public:
    // The target is kept by reference, so it has to outlive this object. The tests declare the
    // notifier first and the filter second, and the filter is therefore destroyed first.
    explicit NotifyingFilter(GlobalEventNotifier& target) : notifier(target) {
        qApp->installEventFilter(this);
    }
    // Unhooks while the map and the reference still exist, so no event can arrive at a
    // half-destroyed filter.
    ~NotifyingFilter() override { qApp->removeEventFilter(this); }

    // Reading a type that was not delivered through operator[] gives 0, so a test can compare a
    // count without looking the key up first.
    std::map<QEvent::Type, int> deliveries;

protected:
    // An application-wide filter runs once per receiver, not once per user action: a single click
    // comes through here for the window and again for the items it is passed on to. Returning
    // false lets every event continue to its receiver, so the scene behaves as if nobody were
    // watching.
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (dynamic_cast<QMouseEvent*>(event) != nullptr) {
            ++deliveries[event->type()];
        }
        // Events of other kinds are handed on too; telling them apart is left to the notifier.
        notifier.newEventReceived(receiver, event);
        return false;
    }

private:
    GlobalEventNotifier& notifier;
};

// Three nested mouse areas; the two inner ones let a press through to the one around them.
const char* const kNestedAreas = R"(
import QtQuick 2.15
Rectangle {
    width: 200; height: 200
    MouseArea {
        anchors.fill: parent
        MouseArea {
            anchors.fill: parent; anchors.margins: 10
            onPressed: mouse.accepted = false
            MouseArea {
                anchors.fill: parent; anchors.margins: 10
                onPressed: mouse.accepted = false
            }
        }
    }
})";

// Asks the manager to write its options into a fresh dictionary and reads one of them back. This
// checks what the manager would hand on, independently of what the controller reports about
// itself.
bool clippingFlag(const kav::plugin::logic::ClippingColorsManager& manager, const char* key) {
    Qel::Dictionary parameters;
    manager.injectClippingColorsOptions(parameters);
    return parameters.GetValueForKey(key).AsBool();
}

}  // namespace

// All tests share one window, while each makes its own notifier, filter or controller on the
// stack, so counts and switch states start afresh every time.
class ClippingAndEventsTest : public QObject {
    Q_OBJECT
private:
    // Built in initTestCase and dropped in cleanupTestCase, while the application object still
    // exists.
    std::unique_ptr<QQuickView> view;

    // The click notice carries screen coordinates and the window's place on the screen is not
    // fixed, so expected positions are computed through the window.
    QPoint global(const QPoint& local) const { return view->mapToGlobal(local); }

private Q_SLOTS:
    void initTestCase() {
        // The offscreen platform has no OpenGL.
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        // The backend above has to be chosen before this line, because it must be set before the
        // first Quick window is created.
        view = std::make_unique<QQuickView>();
        // Parented to the view, so the component lives as long as the content created from it.
        auto* component = new QQmlComponent(view->engine(), view.get());
        component->setData(kNestedAreas, QUrl());
        view->setContent(QUrl(), component, component->create());
        QVERIFY(view->rootObject() != nullptr);
        view->show();
        // Later tests send input to this window, so it must be exposed first. A failure in
        // initTestCase makes Qt Test skip the test functions.
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    }

    void cleanupTestCase() { view.reset(); }

    void clippingSwitchesReachTheManager() {
        auto manager = std::make_shared<kav::plugin::logic::ClippingColorsManager>();
        int renders = 0;
        // Connected before any switch is touched, so every update counts: two calls for highlights
        // and one for shadows make the 3 expected at the end.
        manager->clippingOptionsUpdate.connect([&] { ++renders; });
        ClippingColorsUIController controller(manager);
        QSignalSpy highlights(&controller, &ClippingColorsUIController::highlightsChanged);
        QSignalSpy shadows(&controller, &ClippingColorsUIController::shadowsChanged);

        controller.setShowHighlights(true);
        QVERIFY(controller.showHighlights());
        QVERIFY(clippingFlag(*manager, "ClippingHighlightActive"));
        // The switches are independent: turning highlights on must leave shadows off.
        QVERIFY(!clippingFlag(*manager, "ClippingShadowActive"));
        // The same value again still goes through and re-renders.
        controller.setShowHighlights(true);
        controller.setShowShadows(true);
        QVERIFY(clippingFlag(*manager, "ClippingShadowActive"));
        QCOMPARE(highlights.count(), 2);
        QCOMPARE(shadows.count(), 1);
        QCOMPARE(renders, 3);
    }

    void resetIsQuietOnlyWhenAskedTo_data() {
        QTest::addColumn<bool>("silent");
        QTest::addColumn<int>("renders");
        // The number is how often the manager announces a change during the reset. The loud row
        // expects 1 although two switches go off, so both have to be cleared in one update.
        QTest::newRow("quiet, before a load") << true << 0;
        QTest::newRow("loud") << false << 1;
    }

    void resetIsQuietOnlyWhenAskedTo() {
        QFETCH(bool, silent);
        QFETCH(int, renders);
        auto manager = std::make_shared<kav::plugin::logic::ClippingColorsManager>();
        ClippingColorsUIController controller(manager);
        // Both switches start on; otherwise the checks for "off" after the reset would prove
        // nothing.
        controller.setShowHighlights(true);
        controller.setShowShadows(true);
        int managerChanges = 0;
        // Connected after the switches were turned on, so their own updates stay out of the count.
        manager->clippingOptionsUpdate.connect([&] { ++managerChanges; });
        QSignalSpy highlights(&controller, &ClippingColorsUIController::highlightsChanged);
        QSignalSpy shadows(&controller, &ClippingColorsUIController::shadowsChanged);

        controller.reset(silent);
        // The controller's signals are expected in both rows: "silent" concerns the manager's
        // update, and the interface must learn of the change either way.
        QCOMPARE(highlights.count(), 1);
        QCOMPARE(shadows.count(), 1);
        QVERIFY(!controller.showHighlights());
        QVERIFY(!controller.showShadows());
        QVERIFY(!clippingFlag(*manager, "ClippingHighlightActive"));
        QVERIFY(!clippingFlag(*manager, "ClippingShadowActive"));
        QCOMPARE(managerChanges, renders);
    }

    void aReleaseBeforeAnyPressIsNoClick() {
        GlobalEventNotifier notifier;
        NotifyingFilter filter(notifier);
        QSignalSpy clicks(&notifier, &GlobalEventNotifier::mouseClickDetected);
        // The press happened outside the application.
        const QPoint local(100, 100);
        // Built by hand because a simulated click would bring its own press. The held buttons are
        // NoButton, since after the release none is down. sendEvent delivers before it returns, so
        // the count can be checked at once.
        QMouseEvent release(QEvent::MouseButtonRelease, local, global(local), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.get(), &release);
        QCOMPARE(clicks.count(), 0);

        // A complete click afterwards must count, which shows that the stray release left the
        // notifier usable.
        QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 60));
        QCOMPARE(clicks.count(), 1);
    }

    void oneClickPerReleaseWhereverItIsDelivered() {
        GlobalEventNotifier notifier;
        NotifyingFilter filter(notifier);
        QSignalSpy clicks(&notifier, &GlobalEventNotifier::mouseClickDetected);
        QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        // The window and the items each saw the events.
        QVERIFY(filter.deliveries[QEvent::MouseButtonPress] >= 3);
        // Lower bounds, because the exact number of deliveries is up to Qt Quick. What matters is
        // that there are several, so that the single click below proves the repeats were merged.
        QVERIFY(filter.deliveries[QEvent::MouseButtonRelease] >= 2);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.at(0).at(0).toPoint(), global(QPoint(100, 100)));

        // The press between two clicks at one point makes the second one count.
        QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        QCOMPARE(clicks.count(), 2);
        QCOMPARE(clicks.at(1).at(0).toPoint(), global(QPoint(100, 100)));
    }

    void aMoveBetweenPressAndReleaseKeepsTheClick() {
        GlobalEventNotifier notifier;
        NotifyingFilter filter(notifier);
        QSignalSpy clicks(&notifier, &GlobalEventNotifier::mouseClickDetected);
        QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
        QTest::mouseMove(view.get(), QPoint(120, 150));
        // The release is at another point than the press; the notice must carry (120, 150), where
        // the button went up, and not (40, 40).
        QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(120, 150));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.at(0).at(0).toPoint(), global(QPoint(120, 150)));
    }

    void otherEventsAreIgnored() {
        GlobalEventNotifier notifier;
        // No filter is installed here: the events go straight to the notifier, so nothing else can
        // add to the count.
        QSignalSpy clicks(&notifier, &GlobalEventNotifier::mouseClickDetected);
        QEvent other(QEvent::MouseButtonRelease);  // the type alone does not make a mouse event
        notifier.newEventReceived(nullptr, &other);
        // Neither a missing receiver nor a missing event may crash the notifier.
        notifier.newEventReceived(nullptr, nullptr);
        QCOMPARE(clicks.count(), 0);
    }

    void colourConversions() {
        const QColor converted = ui::common::color::convertToQColor(
            Qel::Color(Qel::ColorSpace::sRGBColorSpace(), 0.5F, 0.25F, 1.0F));
        // QColor keeps 16 bits a component.
        constexpr double kStep = 1.0 / 65535.0;
        // Rounding to 16 bits costs at most half a step: 0.25 becomes 16384 / 65535, a quarter of
        // a step off. A detour through 8 bits would fail, as 64 / 255 is already about 0.001 off.
        QVERIFY(qAbs(converted.redF() - 0.5) <= kStep);
        QVERIFY(qAbs(converted.greenF() - 0.25) <= kStep);
        QVERIFY(qAbs(converted.blueF() - 1.0) <= kStep);
        QCOMPARE(converted.alphaF(), 1.0);

        const Qel::Color back = ui::common::color::convertToQelColor(converted);
        QCOMPARE(back.GetColorSpace(), Qel::ColorSpace::sRGBColorSpace());
        QVERIFY(qAbs(back.GetComponent(0) - 0.5F) <= kStep);
        QVERIFY(qAbs(back.GetComponent(1) - 0.25F) <= kStep);
        QVERIFY(qAbs(back.GetComponent(2) - 1.0F) <= kStep);
    }

    void theForcedCrashReportIsForDebugBuildsOnly() {
        GlobalEventNotifier notifier;
#ifdef NDEBUG
        // With NDEBUG the call has to return normally; an exception escaping from it would keep
        // the test from passing.
        notifier.simulateCrash();
#else
        QVERIFY_EXCEPTION_THROWN(notifier.simulateCrash(), std::runtime_error);
        try {
            // The macro above checks the exception's type but does not give access to it, so the
            // call is repeated to read the message.
            notifier.simulateCrash();
        } catch (const std::runtime_error& error) {
            QCOMPARE(QString(error.what()), QStringLiteral("Forced crash report generation"));
        }
#endif
    }
};

QTEST_MAIN(ClippingAndEventsTest)
#include "ClippingAndEventsTest.moc"
