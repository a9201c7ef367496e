// The levels-and-curves widget in a window, driven by real mouse and key events, over the real
// filter controller and history: presses that add and drag points, handles that follow the model
// and the channel, the midtone slider, and an item too small to draw on.

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include "app/UiController.h"
#include "curve/CurveQuickItem.h"
#include "curve/LACController.h"
#include "curve/LACModel.h"
#include "filter/FilterTestSupport.h"
#include "histogram/HistogramQuickItem.h"

namespace {

using filtertest::FilterRig;
using ui::curve::CurveQuickItem;
using ui::curve::LACModel;
using Point = LACModel::Point;
using Channel = ui::common::UICommon;

// The widget's geometry, worked out by hand: the curve item is 229 by 230 and a handle 13, so
// points can occupy 229 - 13 = 216 by 230 - 13 = 217 pixels, inset by half a handle. Expected
// positions are all derived from these three values, so they have to change together with the
// widget's size.
constexpr int kHalfHandle = 6;
constexpr double kAreaWidth = 216;
constexpr double kAreaHeight = 217;

// Reads through the model's roles, as a view would: the column of the index selects the channel
// and the row the point, with the low end point in row 0.
Point pointAt(const LACModel& model, int channel, int row) {
    const QModelIndex index = model.index(row, channel);
    return {model.data(index, LACModel::XRole).toFloat(),
            model.data(index, LACModel::YRole).toFloat()};
}

// The number of rows differs per channel, so the channel travels in the column of the parent
// index. Both end points are counted, so an untouched curve gives 2.
int pointCount(const LACModel& model, int channel) {
    return model.rowCount(model.index(0, channel));
}

// The normalised position of a press at a whole pixel of the curve item.
Point normalised(const QPoint& local) {
    // Pixel y grows downwards and curve y upwards, hence the 1.0 minus. A press at (114, 71) gives
    // x = 108 / 216 = 0.5 and y = 1 - 65 / 217, about 0.70.
    return {static_cast<float>((local.x() - kHalfHandle) / kAreaWidth),
            static_cast<float>(1.0 - (local.y() - kHalfHandle) / kAreaHeight)};
}

// The default tolerance is far below one pixel, which is 1 / 216 or about 0.0046, so a point that
// lands a single pixel off fails the comparison.
bool near(const Point& a, const Point& b, float tolerance = 1e-4F) {
    return std::abs(a.first - b.first) < tolerance && std::abs(a.second - b.second) < tolerance;
}

// A window over the Palvex filter controller's published names, showing one QML scene.
struct Scene {
    // Declared first because the initialisers of `curves` and `model` read it, and because members
    // are destroyed in reverse order: the engine and its scene go before the controller they use.
    FilterRig rig{QStringLiteral("Palvex")};
    QQmlApplicationEngine engine;
    QStringList warnings;
    // Belongs to the engine, which destroys its root objects. It stays null when the scene fails
    // to load.
    QQuickWindow* window = nullptr;
    std::shared_ptr<ui::curve::LACController> curves = rig.controller->getLACController();
    std::shared_ptr<LACModel> model = curves->getModel();

    explicit Scene(const QByteArray& content) {
        // Warnings are collected instead of printed, and the connection is made before loading, so
        // that the errors of a failed load are in the list too.
        engine.setOutputWarningsToStandardError(false);
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& errors) {
            for (const QQmlError& error : errors) warnings.append(error.toString());
        });
        // The names have to be published before the scene is loaded, since its bindings look them
        // up while it is being created.
        rig.controller->registerProperties(engine);
        // The content is pasted into the body of a Window, so it may consist of several sibling
        // items.
        engine.loadData(
            "import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
            "import CurveQuickItem 1.0\nimport \"qrc:/res/qml/widgets/curve\"\n"
            "Window { width: 320; height: 400; visible: true\n" +
            content + "\n}");
        if (!engine.rootObjects().isEmpty())
            window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    }
    // Has to be checked before `item` or any mouse event, which use the window without a null
    // test. A scene that failed to load returns false here, and the collected warnings then tell
    // why.
    bool shown() const { return window && QTest::qWaitForWindowExposed(window); }

    // An item of the scene by name, wherever it hangs in the tree of visual items.
    template <typename T = QQuickItem>
    T* item(const QString& name) const {
        // Gives null both for a name that is not found and for an item of another type, so the
        // tests can also use it to check that a handle is gone.
        return qobject_cast<T*>(findItem(window->contentItem(), name));
    }
    // Depth first, returning the first match; the parent itself is not compared. It follows visual
    // children because the QObject parents that findChild follows can differ from them.
    static QQuickItem* findItem(QQuickItem* parent, const QString& name) {
        for (QQuickItem* child : parent->childItems()) {
            if (child->objectName() == name) return child;
            if (QQuickItem* found = findItem(child, name)) return found;
        }
        return nullptr;
    }
    QPoint at(const QQuickItem* item, const QPointF& local) const {
        // Mouse events take whole pixels of the window, so a position inside an item is mapped and
        // then rounded. Handles at fractional positions can therefore be hit up to half a pixel
        // off their centre.
        return item->mapToScene(local).toPoint();
    }
    QPoint centreOf(const QQuickItem* item) const {
        return at(item, QPointF(item->width() / 2, item->height() / 2));
    }
    // Presses at `from`, moves in steps to `to` and releases there.
    void drag(const QPoint& from, const QPoint& to, int steps = 5) const {
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
        // Multiplying before dividing keeps the rounding from adding up. For a shift of (27, -21)
        // in 6 steps, step 2 is (9, -7) and step 6 the whole shift, so the last move is already at
        // `to` when the button is released.
        for (int step = 1; step <= steps; ++step)
            QTest::mouseMove(window, from + (to - from) * step / steps);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);
    }
    std::size_t entries() const { return rig.history->model().rows().size(); }
    // Needs at least one row in the history, since back() on an empty container is undefined.
    QString lastEntry() const { return rig.history->model().rows().back().name; }
};

// Placed away from the window's origin, so item and window coordinates differ and positions have
// to go through `at` or `centreOf`.
const QByteArray kWidget = "KavLevelAndCurves { x: 10; y: 10 }";

}  // namespace

// Each test builds its own Scene, so model, history and collected warnings start afresh and the
// tests do not depend on their order.
class CurveWidgetTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // The backend can only be chosen before the first window exists. The software renderer
        // lets the tests run without a graphics card.
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        ui::UiController::registerQmlTypes();
    }

    void pressAddsAPointAndDraggingMovesIt() {
        Scene scene(kWidget);
        QVERIFY2(scene.shown(), qPrintable(scene.warnings.join('\n')));
        auto* curve = scene.item<CurveQuickItem>(QStringLiteral("curveWidget"));
        QVERIFY(curve);
        QCOMPARE(curve->size(), QSizeF(229, 230));
        // A new curve has only its two end points. A point added between them takes row 1 and
        // pushes the high end to row 2, which is why cpHandle2 is the name that appears after the
        // press.
        QCOMPARE(curve->handleItems().size(), std::size_t(2));
        QVERIFY(scene.item(QStringLiteral("cpHandle1")));

        const QPoint press(114, 71);
        const std::size_t entries = scene.entries();
        QTest::mousePress(scene.window, Qt::LeftButton, Qt::NoModifier, scene.at(curve, press));
        QCOMPARE(pointCount(*scene.model, Channel::RGB), 3);
        QVERIFY(near(pointAt(*scene.model, Channel::RGB, 1), normalised(press)));
        QCOMPARE(curve->handleItems().size(), std::size_t(3));
        QVERIFY(scene.item(QStringLiteral("cpHandle2")));
        // Adding is recorded at once, while the button is still down. Only the movement that
        // follows is held back.
        QCOMPARE(scene.entries(), entries + 1);
        QCOMPARE(scene.lastEntry(), QStringLiteral("Add curve point: RGB channel"));

        const QPoint target(150, 40);
        // The button is still held from the press above, so these moves drag the point it added.
        // `drag` cannot be used here, because the state between press and move is checked.
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(scene.window, scene.at(curve, press + (target - press) * step / 4));
        QVERIFY(near(pointAt(*scene.model, Channel::RGB, 1), normalised(target)));
        QQuickItem* handle = curve->handleItems().at(1);
        // A handle's x and y are its top left corner, half a handle before the point: 150 - 6 =
        // 144 and 40 - 6 = 34. The wait gives the item time to follow the model.
        QTRY_VERIFY(std::abs(handle->x() - (target.x() - kHalfHandle)) < 0.01);
        QVERIFY(std::abs(handle->y() - (target.y() - kHalfHandle)) < 0.01);

        QTest::mouseRelease(scene.window, Qt::LeftButton, Qt::NoModifier, scene.at(curve, target));
        // The release records nothing: the move stays pending until it is applied.
        QCOMPARE(scene.entries(), entries + 1);
        // Four mouse moves end up as a single entry.
        scene.curves->applyPendingHistoryCommand();
        QCOMPARE(scene.entries(), entries + 2);
        QCOMPARE(scene.lastEntry(), QStringLiteral("Move curve point: RGB channel"));

        // A press within 0.02 of a point adds nothing, and its drag moves nothing.
        const Point moved = pointAt(*scene.model, Channel::RGB, 1);
        // Closeness is judged by x: 2 pixels are 2 / 216, about 0.009. The 30 pixels in y put the
        // press below the 13 pixel handle, so it reaches the curve and not the handle.
        scene.drag(scene.at(curve, target + QPoint(2, 30)), scene.at(curve, QPoint(60, 60)));
        QCOMPARE(pointCount(*scene.model, Channel::RGB), 3);
        QCOMPARE(pointAt(*scene.model, Channel::RGB, 1), moved);
        QCOMPARE(scene.entries(), entries + 2);
        QVERIFY2(scene.warnings.isEmpty(), qPrintable(scene.warnings.join('\n')));
    }

    void channelButtonsSwitchTheHandlesAndTheColour() {
        Scene scene(kWidget);
        QVERIFY(scene.shown());
        // These points go into the red curve while the widget still shows RGB, so the handle count
        // below stays at 2 until the channel is switched.
        scene.model->addCP(Channel::R, 0.3F, 0.2F);
        scene.model->addCP(Channel::R, 0.6F, 0.7F);
        auto* curve = scene.item<CurveQuickItem>(QStringLiteral("curveWidget"));
        auto* histogram =
            scene.item<ui::histogram::HistogramQuickItem>(QStringLiteral("curveHistogram"));
        QCOMPARE(curve->curveColor(), QColor("#979797"));
        QCOMPARE(curve->handleItems().size(), std::size_t(2));

        QTest::mouseClick(scene.window, Qt::LeftButton, Qt::NoModifier,
                          scene.centreOf(scene.item(QStringLiteral("channelButtonR"))));
        QCOMPARE(curve->getChannel(), Channel::R);
        QCOMPARE(histogram->channel(), Channel::R);
        QCOMPARE(scene.item(QStringLiteral("midtoneSlider"))->property("channel").toInt(),
                 int(Channel::R));
        // Qt reads eight hex digits as alpha, red, green, blue: this is red with an alpha of 0x4b,
        // or 75 of 255.
        QCOMPARE(curve->curveColor(), QColor("#4bff0000"));
        QCOMPARE(curve->handleItems().size(), std::size_t(4));
        for (std::size_t i = 0; i < 4; ++i) {
            QCOMPARE(curve->handleItems().at(i)->property("channel").toInt(), int(Channel::R));
            QCOMPARE(curve->handleItems().at(i)->property("customID").toInt(), int(i));
        }
        // The second handle sits on the point (0.3, 0.2).
        QTRY_VERIFY(std::abs(curve->handleItems().at(1)->x() - 0.3 * kAreaWidth) < 0.01);
        // The corner of a handle is offset by the same half handle as the drawing area, so the two
        // cancel out: x is 0.3 * 216 = 64.8 and y is (1 - 0.2) * 217 = 173.6.
        QVERIFY(std::abs(curve->handleItems().at(1)->y() - 0.8 * kAreaHeight) < 0.01);

        QTest::mouseClick(scene.window, Qt::LeftButton, Qt::NoModifier,
                          scene.centreOf(scene.item(QStringLiteral("channelButtonB"))));
        QCOMPARE(curve->curveColor(), QColor("#4b0000ff"));
        // The blue curve has no middle points, so the surplus handles of the red one must leave
        // the tree of visual items as well as the list.
        QCOMPARE(curve->handleItems().size(), std::size_t(2));
        QVERIFY(!scene.item(QStringLiteral("cpHandle2")));
        QTest::mouseClick(scene.window, Qt::LeftButton, Qt::NoModifier,
                          scene.centreOf(scene.item(QStringLiteral("channelButtonRGB"))));
        QCOMPARE(curve->curveColor(), QColor("#979797"));
        QVERIFY2(scene.warnings.isEmpty(), qPrintable(scene.warnings.join('\n')));
    }

    void handlesFollowTheModel() {
        Scene scene(kWidget);
        QVERIFY(scene.shown());
        auto* curve = scene.item<CurveQuickItem>(QStringLiteral("curveWidget"));
        // Replaces the middle points as a whole and leaves the two ends, so three points give five
        // handles and the empty list further down gives two.
        scene.model->updateMiddlePoints({{0.25F, 0.5F}, {0.5F, 0.25F}, {0.75F, 0.9F}},
                                        Channel::RGB);
        QCOMPARE(curve->handleItems().size(), std::size_t(5));
        for (int i = 0; i < 5; ++i) {
            QQuickItem* handle = scene.item(QStringLiteral("cpHandle%1").arg(i));
            QVERIFY2(handle, qPrintable(QString::number(i)));
            QCOMPARE(handle->property("customID").toInt(), i);
            QCOMPARE(handle->property("handleSize").toInt(), 13);
        }
        // Handle 0 is the low end, so handle 3 is the third middle point, (0.75, 0.9): x = 162 and
        // y = 0.1 * 217 = 21.7.
        QTRY_VERIFY(std::abs(scene.item(QStringLiteral("cpHandle3"))->x() - 0.75 * kAreaWidth) <
                    0.01);
        QVERIFY(std::abs(scene.item(QStringLiteral("cpHandle3"))->y() - 0.1 * kAreaHeight) < 0.01);
        scene.model->updateMiddlePoints({}, Channel::RGB);
        QCOMPARE(curve->handleItems().size(), std::size_t(2));
        QVERIFY(!scene.item(QStringLiteral("cpHandle2")));
    }

    void draggingAndDoubleClickingAHandle() {
        Scene scene(kWidget);
        QVERIFY(scene.shown());
        auto* curve = scene.item<CurveQuickItem>(QStringLiteral("curveWidget"));
        QVERIFY(scene.curves->addCP(Channel::RGB, QPointF(0.5, 0.5)));
        QQuickItem* handle = scene.item(QStringLiteral("cpHandle1"));
        QVERIFY(handle);
        QTRY_VERIFY(std::abs(handle->x() - 108) < 0.01);
        const std::size_t entries = scene.entries();

        const QPoint from = scene.centreOf(handle);
        // The handle starts at x = 108 and y = 108.5, so the shift leads to 135 and 87.5. The
        // tolerance of 0.005 is just over one pixel and absorbs the rounding of the press and of
        // that half pixel.
        scene.drag(from, from + QPoint(27, -21), 6);
        // A drag that starts on a handle is recorded by its release, with no call to
        // applyPendingHistoryCommand as in the drag that starts on the curve.
        QCOMPARE(scene.entries(), entries + 1);
        QCOMPARE(scene.lastEntry(), QStringLiteral("Move curve point: RGB channel"));
        QVERIFY(near(
            pointAt(*scene.model, Channel::RGB, 1),
            Point{static_cast<float>(135 / kAreaWidth), static_cast<float>(1.0 - 88 / kAreaHeight)},
            0.005F));

        // The double click is aimed at the handle's current centre, so the handle has to have
        // arrived first.
        QTRY_VERIFY(std::abs(handle->x() - 135) < 1);
        QTest::mouseDClick(scene.window, Qt::LeftButton, Qt::NoModifier, scene.centreOf(handle));
        QCOMPARE(pointCount(*scene.model, Channel::RGB), 2);
        QCOMPARE(scene.lastEntry(), QStringLiteral("Delete curve point: RGB channel"));
        QCOMPARE(curve->handleItems().size(), std::size_t(2));
        QVERIFY2(scene.warnings.isEmpty(), qPrintable(scene.warnings.join('\n')));
    }

    void midtoneSliderMovesBlackPointWhitePointAndGamma() {
        Scene scene(kWidget);
        QVERIFY(scene.shown());
        QQuickItem* shadows = scene.item(QStringLiteral("ShadowsSlider"));
        QQuickItem* highlights = scene.item(QStringLiteral("HighlightsSlider"));
        QQuickItem* midtones = scene.item(QStringLiteral("MidtonesSlider"));
        QVERIFY(shadows && highlights && midtones);
        const std::size_t entries = scene.entries();

        // 54 pixels of 216 are 0.25. The tolerance of 0.01 allows for about two pixels of
        // rounding.
        scene.drag(scene.centreOf(shadows), scene.centreOf(shadows) + QPoint(54, 0));
        QVERIFY(std::abs(scene.model->getXLowPoint(Channel::RGB) - 0.25F) < 0.01F);
        QCOMPARE(scene.entries(), entries + 1);
        QCOMPARE(scene.lastEntry(),
                 QStringLiteral("Adjust curve highlights and shadows: RGB channel"));
        // 30 / 216 is about 0.14, which takes the white point from 1 to about 0.86.
        scene.drag(scene.centreOf(highlights), scene.centreOf(highlights) - QPoint(30, 0));
        QVERIFY(scene.model->getXHighPoint(Channel::RGB) < 0.9F);
        QCOMPARE(scene.entries(), entries + 2);

        // The next press is aimed at the midtone handle's centre, so it must already lie to the
        // right of the moved black point.
        QTRY_VERIFY(midtones->mapToScene(QPointF()).x() > shadows->mapToScene(QPointF()).x());
        scene.drag(scene.centreOf(midtones), scene.centreOf(midtones) + QPoint(20, 0));
        const float gamma = scene.model->getGamma(Channel::RGB);
        QVERIFY2(gamma > 0.1F, qPrintable(QString::number(gamma)));
        QCOMPARE(scene.entries(), entries + 3);

        // Keyboard steps of 0.01 are one entry when the key is released.
        QTest::keyClick(scene.window, Qt::Key_Left);
        // No item is clicked before the key, so it goes to the midtone handle that was dragged
        // last.
        QVERIFY(std::abs(scene.model->getGamma(Channel::RGB) - (gamma - 0.01F)) < 1e-4F);
        QCOMPARE(scene.entries(), entries + 4);

        // A double click puts the black point back to 0 and records it. (The first click of it
        // may already move the handle by the rounding of the pointer to a whole pixel.)
        QTest::mouseDClick(scene.window, Qt::LeftButton, Qt::NoModifier, scene.centreOf(shadows));
        QCOMPARE(scene.model->getXLowPoint(Channel::RGB), 0.0F);
        QVERIFY(scene.entries() > entries + 4);
        QCOMPARE(scene.lastEntry(),
                 QStringLiteral("Adjust curve highlights and shadows: RGB channel"));
        // Takes back the double click's entry only, so the black point returns to about 0.25 and
        // not to its value before the first drag.
        scene.rig.history->undo();
        QVERIFY(scene.model->getXLowPoint(Channel::RGB) > 0.2F);
        QVERIFY2(scene.warnings.isEmpty(), qPrintable(scene.warnings.join('\n')));
    }

    // Not larger than its handles: nothing to draw on, and presses are not taken.
    void smallItemTakesNoPresses() {
        // The width equals the handle size, so 13 - 13 = 0 pixels are left to draw on, although
        // the height would do. The mouse area lies underneath and counts the presses that the item
        // lets through.
        Scene scene(R"(
            CurveQuickItem {
                objectName: "small"; x: 20; y: 20; width: 13; height: 200
                lacController: LACController; curveModel: LACModel
                handle: Component { KavLevelAndCurvesHandle {} }
            }
            MouseArea { objectName: "below"; anchors.fill: parent; z: -1
                        property int presses: 0; onPressed: presses++ })");
        QVERIFY2(scene.shown(), qPrintable(scene.warnings.join('\n')));
        auto* small = scene.item<CurveQuickItem>(QStringLiteral("small"));
        QVERIFY(small);
        const std::size_t entries = scene.entries();
        scene.drag(scene.at(small, QPointF(6, 100)), scene.at(small, QPointF(8, 50)));
        QCOMPARE(pointCount(*scene.model, Channel::RGB), 2);
        QCOMPARE(scene.entries(), entries);
        // Exactly one press reached the area below, which shows that the event was passed on and
        // not swallowed without effect.
        QCOMPARE(scene.item(QStringLiteral("below"))->property("presses").toInt(), 1);
        QVERIFY2(scene.warnings.isEmpty(), qPrintable(scene.warnings.join('\n')));
    }
};

QTEST_MAIN(CurveWidgetTest)
#include "CurveWidgetTest.moc"
