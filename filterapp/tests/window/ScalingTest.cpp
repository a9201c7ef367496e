// Screen scaling: the factor from the screen's resolutions with its cap, change signals only on
// real changes, and the watcher that follows the main window's screen.

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

#include "window/ScalingProvider.h"
#include "window/ScreenChangedWatcher.h"

using ui::window::ScalingProvider;
using ui::window::ScreenChangedWatcher;

// The slots go from the pure calculation, through the provider's stored values, to a real screen
// and window. The expected values on a real screen are computed from that screen, so the tests do
// not depend on one display setup.
class ScalingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void candidateTable_data() {
        QTest::addColumn<double>("logical");
        QTest::addColumn<double>("physical");
        QTest::addColumn<double>("expected");
        // The factor is logical / 96 times a density term, physical / 25.4 / 5.55, that does not
        // fall below 1.5. A density of 211.455 gives exactly 1.5, the point where the lower limit
        // stops acting.
        QTest::newRow("96 dpi, low density") << 96.0 << 211.455 << 1.5;
        // The density term would be about 0.71 and is raised to 1.5, so the result is 72 / 96 *
        // 1.5 = 1.125.
        QTest::newRow("72 dpi, low density") << 72.0 << 100.0 << 1.125;
        // Here the density term is about 2.13 and the result about 3.19. It exceeds the cap of 3.0
        // used below, because this function does not apply a cap.
        QTest::newRow("144 dpi on 300 dpi")
            << 144.0 << 300.0 << 144.0 / 96.0 * (300.0 / 25.4 / 5.55);
    }

    void candidateTable() {
        QFETCH(double, logical);
        QFETCH(double, physical);
        QFETCH(double, expected);
        QVERIFY(qFuzzyCompare(ScalingProvider::candidateScaling(logical, physical), expected));
    }

    void capAndChangeSignals() {
        // The first argument is the cap and the second the starting factor.
        ScalingProvider provider(3.0, 1.0);
        QSignalSpy changed(&provider, &ScalingProvider::scalingChanged);
        provider.setScaling(1.0);
        QCOMPARE(changed.count(), 0);
        provider.setScaling(1.0 + 1e-14);  // within the relative tolerance
        QCOMPARE(changed.count(), 0);
        provider.setScaling(2.0);
        QCOMPARE(changed.count(), 1);
        provider.setScaling(144.0 / 96.0 * (300.0 / 25.4 / 5.55));  // about 3.19
        QCOMPARE(provider.scaling(), 3.0);
        QCOMPARE(changed.count(), 2);
        provider.setScaling(5.0);  // capped to the same 3.0
        // The comparison is made after capping: 5.0 becomes 3.0, which is already the current
        // value.
        QCOMPARE(changed.count(), 2);

        QSignalSpy header(&provider, &ScalingProvider::systemHeaderHeightChanged);
        provider.setSystemHeaderHeight(0);
        provider.setSystemHeaderHeight(20);
        provider.setSystemHeaderHeight(20);
        // Setting 0 matches the initial height and the second 20 repeats the first, so only one
        // call is a change.
        QCOMPARE(header.count(), 1);
        // The window header height is a value of its own and does not follow the system header
        // height.
        QCOMPARE(provider.getWindowHeaderHeight(), 0u);
    }

    void followsTheScreen() {
        QScreen* screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        ScalingProvider provider(3.0, 1.0);
        QSignalSpy height(&provider, &ScalingProvider::currentScreenAvailableHeighChanged);
        QSignalSpy scaling(&provider, &ScalingProvider::scalingChanged);
        // A nonzero height is set first so that the check for 0 below shows that a screen change
        // resets it.
        provider.setSystemHeaderHeight(20);
        provider.screenChanged(screen);
        QCOMPARE(provider.currentScreenAvailableHeigh(),
                 unsigned(screen->availableGeometry().height()));
        QCOMPARE(height.count(), 1);
        QCOMPARE(provider.systemHeaderHeight(), 0u);
        const double expected =
            std::min(3.0, ScalingProvider::candidateScaling(screen->logicalDotsPerInch(),
                                                            screen->physicalDotsPerInch()));
        QVERIFY(qFuzzyCompare(provider.scaling(), expected));
        // The provider starts at 1.0, so a screen that also yields 1.0, such as 64 logical dpi at
        // low density (64 / 96 * 1.5), sends no signal.
        QCOMPARE(scaling.count(), qFuzzyCompare(expected, 1.0) ? 0 : 1);

        // The same screen again: nothing changes.
        provider.screenChanged(screen);
        QCOMPARE(height.count(), 1);
        QCOMPARE(scaling.count(), qFuzzyCompare(expected, 1.0) ? 0 : 1);

        // A logical-resolution change of the followed screen moves the factor.
        provider.changeDpi(2.0 * screen->logicalDotsPerInch(), screen);
        // The factor is proportional to the logical resolution, so doubling one doubles the other
        // up to the cap: 1.5 becomes 3.0. Using the already capped value is fine, as anything at
        // the cap stays there.
        QVERIFY(qFuzzyCompare(provider.scaling(), std::min(3.0, 2.0 * expected)));
    }

    void watcherFindsTheWindowByName() {
        ScreenChangedWatcher watcher;
        QSignalSpy changed(&watcher, &ScreenChangedWatcher::screenChanged);
        // No window with this name exists yet, so monitoring fails, sends nothing and leaves the
        // window ID at 0. A later call may try again.
        QVERIFY(!watcher.startMonitoring(QStringLiteral("ApplicationWindow")));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(watcher.getWindowID(), WId(0));

        QWindow window;
        window.setObjectName(QStringLiteral("ApplicationWindow"));
        // Creates the native window, without showing it, so that it has a window ID.
        window.create();
        QVERIFY(watcher.startMonitoring(QStringLiteral("ApplicationWindow")));
        // Starting to monitor reports the current screen at once, so a listener connected
        // beforehand gets its first value without a screen change.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed[0][0].value<QScreen*>(), window.screen());
        QVERIFY(watcher.getWindowID() != 0);

        // Connected to the provider as the application does.
        ScalingProvider provider(3.0, 1.0);
        QObject::connect(&watcher, &ScreenChangedWatcher::screenChanged, &provider,
                         &ScalingProvider::screenChanged);
        // The provider was connected after that first report and has missed it. Emitting the
        // window's own signal sends the screen through the watcher to the provider, though the
        // window has not moved.
        Q_EMIT window.screenChanged(window.screen());
        QCOMPARE(changed.count(), 2);
        QCOMPARE(provider.currentScreenAvailableHeigh(),
                 unsigned(window.screen()->availableGeometry().height()));
    }
};

// Screens and windows need a GUI application object, which this macro creates.
QTEST_MAIN(ScalingTest)
#include "ScalingTest.moc"
