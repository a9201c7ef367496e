// The loupe controller over the real sub-image logic: the rectangles it asks for, one request per
// burst of positions, the pin state and the application's override cursor.

#include <QCursor>
#include <QGuiApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <optional>
#include <vector>

#include "ZoomFixture.h"
#include "image/SubImageUIController.h"
#include "image/ZoomUIController.h"
#include "logic/SubImageController.h"
#include "logic/ZoomController.h"

using ui::image::SubImageUIController;
using ui::image::ZoomUIController;
using Level = ZoomUIController::ZoomLevel;
using PinState = SubImageUIController::PinState;

namespace {

// Drives a loupe controller with pointer positions and pin states, and records the image
// rectangles that reach the real logic object behind it. A position passed to loadRect starts a
// timer, and the request follows when that timer fires, so the tests wait for it before they look
// at the recorded list; reloadRect asks at once. The fixture joins image, zoom, logic and loupe,
// and a new one is made in each test. The override cursor is different: it belongs to the whole
// application, so the pin tests must leave its stack as they found it.
struct Fixture : ZoomFixture {
    std::shared_ptr<kav::plugin::logic::SubImageController> logic =
        std::make_shared<kav::plugin::logic::SubImageController>();
    // Optional, so that it can be built in the constructor's body and a test can destroy it early
    // with reset() while the rest of the fixture lives on.
    std::optional<SubImageUIController> loupe;
    // The rectangle of every request the logic received.
    std::vector<QRect> requests;

    Fixture() {
        loupe.emplace(logic, zoom);
        // The lambda captures this, so the fixture must stay where it was built. The signal
        // carries only the progress object; the rectangle is read back from the logic while the
        // signal is being delivered.
        logic->subImageRequest.connect([this](const std::shared_ptr<Qel::Progress>& progress) {
            // On failure QVERIFY returns from the lambda only: the test is marked as failed, and
            // no rectangle is recorded.
            QVERIFY(progress);
            const Qel::Rect rect = logic->getCurrentSubImageRect();
            requests.emplace_back(rect.x, rect.y, rect.w, rect.h);
        });
    }

    // A 1000 × 800 image at 1:2 in a loupe of 200 × 150.
    void showLoupeOverImage() {
        showImage(QSize(1000, 800), Level::HALF);
        loupe->updateLoupeSize(QSize(200, 150));
    }

    // Runs the event loop until the request timer has fired once more.
    bool waitForRequestTimer() {
        // The timer is found by its object name among the loupe's children; renaming it in the
        // controller would make this return false.
        auto* timer = loupe->findChild<QTimer*>(QStringLiteral("loupeRequestTimer"));
        // An idle timer is reported at once instead of after the full timeout.
        // anotherImageDropsThePreviousRectangle relies on this to show that a pending position was
        // dropped.
        if (timer == nullptr || !timer->isActive()) {
            return false;
        }
        QSignalSpy fired(timer, &QTimer::timeout);
        // The 30 seconds are only an upper limit; the wait ends as soon as the timer fires.
        return fired.wait(30000);
    }
};

}  // namespace

class SubImageUIControllerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QSignalSpy can record only argument types known to Qt's meta-type system, so the enum is
    // registered before any test runs.
    void initTestCase() { qRegisterMetaType<PinState>(); }

    void requestedRectangles_data() {
        QTest::addColumn<QSize>("loupeSize");
        QTest::addColumn<QSize>("image");
        QTest::addColumn<Level>("level");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<bool>("requested");
        QTest::addColumn<QRect>("expected");

        const QSize loupe(200, 150);
        const QSize image(1000, 800);
        // At 1:2 the position (250, 200) is image pixel (500, 400); less half the loupe, (100,
        // 75), that gives the corner (400, 325).
        QTest::newRow("inside") << loupe << image << Level::HALF << QPoint(250, 200) << true
                                << QRect(400, 325, 200, 150);
        // The position is image pixel (990, 20), which would put the corner at (890, -55). It is
        // moved to x = 1000 - 200 = 800 and y = 0 to stay within the image.
        QTest::newRow("top right")
            << loupe << image << Level::HALF << QPoint(495, 10) << true << QRect(800, 0, 200, 150);
        // An odd width keeps an even half: one pixel beyond the right edge.
        QTest::newRow("odd width at the edge")
            << QSize(201, 150) << image << Level::ORIGINAL << QPoint(999, 400) << true
            << QRect(800, 325, 201, 150);
        // The image lies centred in a loupe wider than it.
        QTest::newRow("loupe wider than the image")
            << QSize(300, 150) << QSize(100, 800) << Level::ORIGINAL << QPoint(50, 400) << true
            << QRect(-100, 325, 300, 150);
        // An empty loupe has nothing to show: no render of an empty rectangle.
        QTest::newRow("size not reported yet")
            << QSize(-1, -1) << image << Level::HALF << QPoint(250, 200) << false << QRect();
        QTest::newRow("empty loupe")
            << QSize(0, 150) << image << Level::HALF << QPoint(250, 200) << false << QRect();
        // The image is 500 wide at 1:2, so 499 is the last position on it.
        QTest::newRow("one past the right edge")
            << loupe << image << Level::HALF << QPoint(500, 0) << false << QRect();
        QTest::newRow("left of the image")
            << loupe << image << Level::HALF << QPoint(-1, 10) << false << QRect();
    }

    void requestedRectangles() {
        QFETCH(QSize, loupeSize);
        QFETCH(QSize, image);
        QFETCH(Level, level);
        QFETCH(QPoint, position);
        QFETCH(bool, requested);
        QFETCH(QRect, expected);
        Fixture fixture;
        fixture.showImage(image, level);
        fixture.loupe->updateLoupeSize(loupeSize);
        fixture.loupe->loadRect(position);
        // loadRect itself sends nothing; the request has to wait for the timer.
        QVERIFY(fixture.requests.empty());
        // The timer must fire in the rows without a request too, so the empty list below is not
        // just a matter of looking too early.
        QVERIFY(fixture.waitForRequestTimer());
        if (requested) {
            QCOMPARE(fixture.requests, std::vector<QRect>{expected});
        } else {
            QVERIFY(fixture.requests.empty());
        }
    }

    void aBurstOfPositionsGivesOneRequestForTheLatest() {
        Fixture fixture;
        fixture.showLoupeOverImage();
        // This position and the next would both give a rectangle at (0, 0), so the expected list
        // also shows that neither was requested.
        fixture.loupe->loadRect(QPoint(10, 10));
        fixture.loupe->loadRect(QPoint(20, 20));
        fixture.loupe->loadRect(QPoint(250, 200));
        QVERIFY(fixture.waitForRequestTimer());
        // A later position is a request of its own: nothing of the burst is still pending.
        fixture.loupe->loadRect(QPoint(495, 10));
        QVERIFY(fixture.waitForRequestTimer());
        QCOMPARE(fixture.requests,
                 (std::vector<QRect>{QRect(400, 325, 200, 150), QRect(800, 0, 200, 150)}));
    }

    // The pointer resting on the preview (Qt Quick repeats its hover after every frame, the
    // loupe's own included) asks for its rectangle once; a new output renders it again, and a
    // new panel (it reports its size, and has no picture yet) gets it.
    void aRestingPointerAsksForItsRectangleOnce() {
        Fixture fixture;
        fixture.showLoupeOverImage();
        for (int hover = 0; hover < 3; ++hover) {
            fixture.loupe->loadRect(QPoint(250, 200));
            // The timer runs for each of the three hovers, but only the first leads to a request,
            // as the rectangle stays the same.
            QVERIFY(fixture.waitForRequestTimer());
        }
        const QRect rested(400, 325, 200, 150);
        QCOMPARE(fixture.requests, std::vector<QRect>{rested});
        // Asks again although nothing moved; this is the second of the three equal rectangles
        // expected below.
        fixture.loupe->reloadRect();
        // Reporting a size, even the same one, lifts the check for repeats: with the loadRect that
        // follows, it yields exactly one more request.
        fixture.loupe->updateLoupeSize(QSize(200, 150));
        fixture.loupe->loadRect(QPoint(250, 200));
        QVERIFY(fixture.waitForRequestTimer());
        // One pixel on the preview is two in the image at 1:2, so x goes from 400 to 402.
        fixture.loupe->loadRect(QPoint(251, 200));
        QVERIFY(fixture.waitForRequestTimer());
        QCOMPARE(fixture.requests,
                 (std::vector<QRect>{rested, rested, rested, QRect(402, 325, 200, 150)}));
    }

    void aPinnedLoupeKeepsItsRectangleButIsRenderedAgain() {
        Fixture fixture;
        fixture.showLoupeOverImage();
        fixture.loupe->loadRect(QPoint(250, 200));
        QVERIFY(fixture.waitForRequestTimer());
        fixture.loupe->setPinState(PinState::Pinned);

        fixture.loupe->loadRect(QPoint(495, 10));
        // The timer still fires while the loupe is pinned, but the new position is not requested.
        QVERIFY(fixture.waitForRequestTimer());
        QCOMPARE(fixture.requests.size(), std::size_t(1));
        // Renders the pinned rectangle again, not the one around (495, 10), and without waiting
        // for the timer.
        fixture.loupe->reloadRect();
        QCOMPARE(fixture.requests,
                 (std::vector<QRect>{QRect(400, 325, 200, 150), QRect(400, 325, 200, 150)}));
    }

    // Another image: the previous one's rectangle is not rendered on it, nor a position asked
    // for before the switch; the next rectangle asked for is.
    void anotherImageDropsThePreviousRectangle() {
        Fixture fixture;
        fixture.showLoupeOverImage();
        fixture.loupe->reloadRect();
        QVERIFY(fixture.requests.empty());  // nothing asked for yet
        fixture.loupe->loadRect(QPoint(250, 200));
        QVERIFY(fixture.waitForRequestTimer());
        fixture.loupe->loadRect(QPoint(10, 10));
        // Drops both the rectangle already shown and the position (10, 10) still waiting for the
        // timer.
        fixture.loupe->forgetImage();
        QVERIFY(!fixture.waitForRequestTimer());
        fixture.loupe->reloadRect();
        QCOMPARE(fixture.requests.size(), std::size_t(1));
        // The same position as before the switch must be requested again, so the memory of the
        // last rectangle has to be cleared as well.
        fixture.loupe->loadRect(QPoint(250, 200));
        QVERIFY(fixture.waitForRequestTimer());
        fixture.loupe->reloadRect();
        QCOMPARE(fixture.requests,
                 (std::vector<QRect>{QRect(400, 325, 200, 150), QRect(400, 325, 200, 150),
                                     QRect(400, 325, 200, 150)}));
    }

    void showingTheLoupeAsksForTheTopLeftCorner() {
        Fixture fixture;
        fixture.showLoupeOverImage();
        QSignalSpy shown(&*fixture.loupe, &SubImageUIController::loupeShownChanged);
        fixture.loupe->setLoupeShown(true);
        // The loupe starts out shown, so setting true first changes nothing and sends no signal.
        QCOMPARE(shown.count(), 0);
        fixture.loupe->setLoupeShown(false);
        fixture.loupe->setLoupeShown(true);
        QCOMPARE(shown.count(), 2);
        QVERIFY(fixture.waitForRequestTimer());
        // A loupe centred on the image's corner would start at (-100, -75); it is moved to (0, 0).
        QCOMPARE(fixture.requests, std::vector<QRect>{QRect(0, 0, 200, 150)});
    }

    void thePinCursorIsTheTipOfThePin() {
        Fixture fixture;
        fixture.loupe->setPinState(PinState::Unpinned);
        // A null override cursor means that the application's stack is empty.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        fixture.loupe->setPinState(PinState::Requested);
        const QCursor* cursor = QGuiApplication::overrideCursor();
        QVERIFY(cursor != nullptr);
        QCOMPARE(cursor->shape(), Qt::BitmapCursor);
        QCOMPARE(cursor->pixmap().size(), QSize(24, 48));
        // The hot spot is the middle of the 24 × 48 pixmap, so a click lands there and not at the
        // picture's top left corner.
        QCOMPARE(cursor->hotSpot(), QPoint(12, 24));
        fixture.loupe->pinIfNeeded();
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    // Every sequence leaves the cursor stack as it found it: a cursor set by someone else stays,
    // and nothing of the loupe's remains above it.
    void pinTransitionsLeaveTheCursorStackAlone_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<PinState>("finalState");
        // Setting a state signals even when it is the current one, so three times "Unpinned"
        // counts 3.
        QTest::addColumn<int>("stateSignals");
        QTest::newRow("unpin at start") << QStringList{"Unpinned"} << PinState::Unpinned << 1;
        QTest::newRow("pin at start") << QStringList{"pinIfNeeded"} << PinState::Pinned << 1;
        QTest::newRow("request twice")
            << QStringList{"Unpinned", "Requested", "Requested", "Unpinned"} << PinState::Unpinned
            << 4;
        QTest::newRow("click on the image")
            << QStringList{"Unpinned", "Requested", "pinIfNeeded", "Unpinned"} << PinState::Unpinned
            << 4;
        QTest::newRow("pinned by the property")
            << QStringList{"Unpinned", "Requested", "Pinned"} << PinState::Pinned << 3;
        QTest::newRow("every image load")
            << QStringList{"Unpinned", "Unpinned", "Unpinned"} << PinState::Unpinned << 3;
        // The count is 2 because pinIfNeeded does nothing once the loupe is pinned.
        QTest::newRow("request at start")
            << QStringList{"Requested", "Pinned", "pinIfNeeded"} << PinState::Pinned << 2;
        QTest::newRow("destroyed while requested")
            << QStringList{"Unpinned", "Requested", "destroy"} << PinState::Requested << 2;
    }

    void pinTransitionsLeaveTheCursorStackAlone() {
        QFETCH(QStringList, steps);
        QFETCH(PinState, finalState);
        QFETCH(int, stateSignals);
        // Stands for a cursor set by another part of the application; the loupe may only add and
        // remove its own above it.
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        {
            // The block destroys the fixture before the stack is checked, so cursors left behind
            // by the loupe's destruction would show too.
            Fixture fixture;
            QSignalSpy changes(&*fixture.loupe, &SubImageUIController::pinStateChanged);
            for (const QString& step : steps) {
                if (step == "pinIfNeeded") {
                    fixture.loupe->pinIfNeeded();
                } else if (step == "destroy") {
                    QCOMPARE(fixture.loupe->getPinState(), finalState);
                    // The state has to be read before this, as the loupe is gone afterwards; the
                    // spy keeps its count.
                    fixture.loupe.reset();
                } else {
                    // Steps other than the two above are enumerator names. keyToValue gives -1 for
                    // an unknown one, so a misspelt row fails instead of setting a wrong state.
                    const int value =
                        QMetaEnum::fromType<PinState>().keyToValue(step.toLatin1().constData());
                    QVERIFY(value >= 0);
                    fixture.loupe->setPinState(PinState(value));
                }
            }
            if (fixture.loupe) {
                QCOMPARE(fixture.loupe->getPinState(), finalState);
            }
            QCOMPARE(changes.count(), stateSignals);
        }
        const QCursor* top = QGuiApplication::overrideCursor();
        // Null here would mean that the loupe removed one cursor too many; a bitmap shape below,
        // that it left its own on top.
        QVERIFY(top != nullptr);
        QCOMPARE(top->shape(), Qt::WaitCursor);
        QGuiApplication::restoreOverrideCursor();
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }
};

// Override cursors need a GUI application object, so the guiless variant would not do here.
QTEST_MAIN(SubImageUIControllerTest)
#include "SubImageUIControllerTest.moc"
