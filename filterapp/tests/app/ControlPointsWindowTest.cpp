// The control points in the window, in process on an X server of the test's own, edited with the
// mouse as a user edits them: added with a click on the preview at two zoom levels and drawn
// where they were placed, a point's slider edited from the right panel, undone, grouped,
// ungrouped and deleted through the panel's buttons. A picture of the window with two points is
// kept in the build folder.
//
// Arguments: <quillon|palvex>, then QtTest's own.

#include <QAbstractItemModel>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QUuid>
#include <QtTest>
#include <optional>

#include "TestHome.h"
#include "VirtualDisplay.h"
#include "WindowDriver.h"
#include "app/UiController.h"
#include "common/ApplicationConfiguration.h"
#include "filter/controlPoint/ControlPoint.h"
#include "image/NavigatorUIController.h"
#include "image/ZoomUIController.h"

namespace {

using kavtest::window::centreOf;
using kavtest::window::evaluate;
using kavtest::window::evaluateWithEnums;
using kavtest::window::findItem;
using kavtest::window::item;
using kavtest::window::mainWindow;
using kavtest::window::published;
using ui::common::ApplicationConfiguration;

// Roles of the control points' model, by the names QML reads them by.
constexpr const char* kPointId = "cp_id";
constexpr const char* kName = "cp_name";
constexpr const char* kActive = "cp_active";
constexpr const char* kCenter = "cp_center";
constexpr const char* kDiameterUi = "cp_diameter_ui";
constexpr const char* kInking = "cp_inking";
constexpr const char* kSelected = "cp_selected";
constexpr const char* kType = "cp_type";
// Roles of the slider rows and of the history list.
constexpr const char* kSliderName = "name";
constexpr const char* kSliderCurrentValue = "currentValue";
constexpr const char* kCommandId = "cmd_id";
constexpr const char* kCommandActive = "cmd_active";

// Kinds of history entries: values of HistoryCommandController::CommandID, whose header brings
// Qt Widgets, which this program keeps out.
constexpr unsigned kResize = 0;
constexpr unsigned kParameterEdit = 1;
constexpr unsigned kMove = 2;
constexpr unsigned kAddition = 5;
constexpr unsigned kDeletion = 6;
constexpr unsigned kCopy = 7;
constexpr unsigned kActivation = 8;
constexpr unsigned kGrouping = 10;
constexpr unsigned kUngrouping = 11;
constexpr unsigned kRenaming = 12;
constexpr unsigned kPreset = 16;

constexpr int kRegular = ui::controlPoint::ControlPoint::REGULAR;
constexpr int kGroup = ui::controlPoint::ControlPoint::GROUP;
constexpr int kGroupMain = ui::controlPoint::ControlPoint::GROUP_MAIN;

bool palvex = false;

QAbstractItemModel* model(const char* name) {
    return qobject_cast<QAbstractItemModel*>(published(name));
}

// The value of the role that QML reads by `roleName`.
QVariant cell(const char* modelName, int row, const char* roleName) {
    QAbstractItemModel* list = model(modelName);
    const int role = list->roleNames().key(roleName, -1);
    if (role < 0) qFatal("%s has no role %s", modelName, roleName);
    return list->data(list->index(row, 0), role);
}

QAbstractItemModel* points() { return model("ControlPointsModel"); }

int rowOf(int id) {
    for (int row = 0; row < points()->rowCount(); ++row) {
        if (cell("ControlPointsModel", row, kPointId).toInt() == id) return row;
    }
    return -1;
}

QVariant pointValue(int id, const char* role) {
    return cell("ControlPointsModel", rowOf(id), role);
}

// The kinds of the history entries not undone, oldest first.
QList<unsigned> historyKinds() {
    QList<unsigned> kinds;
    QAbstractItemModel* history = model("HistoryCommandControllerModel");
    for (int row = 0; row < history->rowCount(); ++row) {
        if (cell("HistoryCommandControllerModel", row, kCommandActive).toBool())
            kinds.append(cell("HistoryCommandControllerModel", row, kCommandId).toUInt());
    }
    return kinds;
}

QQuickItem* output() { return item(QStringLiteral("ImagePreviewOutputSection")); }

// A point on the output image, as fractions of its shown size, in the window's coordinates.
QPoint onOutput(double x, double y) {
    return output()->mapToScene(QPointF(output()->width() * x, output()->height() * y)).toPoint();
}

// The first visible item of that name below `root`.
QQuickItem* visibleItem(QQuickItem* root, const QString& name) {
    for (QQuickItem* child : root->childItems()) {
        if (!child->isVisible()) continue;
        if (child->objectName() == name) return child;
        if (QQuickItem* found = visibleItem(child, name)) return found;
    }
    return nullptr;
}

const ui::image::ZoomUIController* zoomController() {
    return published<ui::image::ZoomUIController>("ZoomController");
}

const ui::image::NavigatorUIController* navigatorController() {
    return published<ui::image::NavigatorUIController>("NavigatorController");
}

// A drag with the left button, in steps.
void drag(const QPoint& from, const QPoint& to) {
    QTest::mousePress(mainWindow(), Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 5; ++step)
        QTest::mouseMove(mainWindow(), from + (to - from) * step / 5);
    QTest::mouseRelease(mainWindow(), Qt::LeftButton, Qt::NoModifier, to);
}

// Where the window shows the centre of a point.
QPointF drawnCentre(int id) {
    QQuickItem* drawn = item(QStringLiteral("controlPoint_%1").arg(id));
    return drawn ? drawn->mapToScene(QPointF(0, 0)) : QPointF(-1, -1);
}

}  // namespace

class ControlPointsWindowTest : public QObject {
    Q_OBJECT

    // An item of the right panel, its sections scrolled to show it at the top.
    static QQuickItem* shownInPanel(QQuickItem* found) {
        QQuickItem* sections = item(QStringLiteral("RightPanelSections"));
        QQuickItem* column = item(QStringLiteral("RightPanelColumn"));
        if (!found || !sections) return nullptr;
        const double top = found->mapToItem(column, QPointF(0, 0)).y();
        const double last = sections->property("contentHeight").toDouble() - sections->height();
        sections->setProperty("contentY", std::max(0.0, std::min(top, last)));
        return found;
    }
    static QQuickItem* shownInPanel(const QString& name) {
        QQuickItem* sections = item(QStringLiteral("RightPanelSections"));
        return shownInPanel(sections ? visibleItem(sections, name) : nullptr);
    }

    static bool clickInPanel(QQuickItem* target, Qt::KeyboardModifiers modifiers = {}) {
        if (!shownInPanel(target) || !target->isVisible() || !target->isEnabled()) return false;
        QTest::qWait(50);
        kavtest::window::click(target, modifiers);
        return true;
    }
    static bool clickInPanel(const QString& name, Qt::KeyboardModifiers modifiers = {}) {
        QQuickItem* sections = item(QStringLiteral("RightPanelSections"));
        return clickInPanel(sections ? visibleItem(sections, name) : nullptr, modifiers);
    }

    // Chooses a zoom level with the toolbar and waits for the output render at that level (whose
    // size the engine may round to the other side).
    static bool zoomWith(const char* button, const char* level) {
        if (!item(QLatin1String(button))) return false;
        kavtest::window::click(item(QLatin1String(button)));
        const auto* zoom = zoomController();
        const auto* navigator = navigatorController();
        return QTest::qWaitFor(
            [&] {
                const QSize shown = navigator->enabled() ? navigator->zoomedImageRectSize()
                                                         : zoom->zoomedImageSize();
                return evaluateWithEnums(QStringLiteral("ZoomController.zoomLevel === %1")
                                             .arg(QLatin1String(level)))
                           .toBool() &&
                       std::abs(output()->width() - shown.width()) <= 1 &&
                       std::abs(output()->height() - shown.height()) <= 1;
            },
            30000);
    }

    // Adds a point with the panel's tool and a click on the window; its id, or -1.
    static int addPointAt(const QPoint& position) {
        const int rows = points()->rowCount();
        if (!clickInPanel(QStringLiteral("AddCP"))) return -1;
        if (!evaluate(QStringLiteral("ControlPointsController.isAddingControlPointsEnabled"))
                 .toBool())
            return -1;
        QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, position);
        if (!QTest::qWaitFor([&] { return points()->rowCount() == rows + 1; }, 10000)) return -1;
        return cell("ControlPointsModel", rows, kPointId).toInt();
    }

    // The normalised image position of a click on the output image: the shown part's corner in
    // image pixels plus the click's distance from the output image's corner, scaled back.
    static QPointF imagePositionOf(const QPoint& position) {
        const auto* zoom = zoomController();
        const auto* navigator = navigatorController();
        const QPointF offset = output()->mapFromScene(QPointF(position));
        const QRect shown = navigator->currentImageRect();
        const QSize image = zoom->originalImageSize();
        const QPointF corner = navigator->enabled() ? QPointF(shown.topLeft()) : QPointF();
        return {(corner.x() + offset.x() / zoom->zoomFactor()) / image.width(),
                (corner.y() + offset.y() / zoom->zoomFactor()) / image.height()};
    }

    // Where the window should show a point's centre at the present zoom.
    static QPointF expectedDrawnCentre(const QPointF& normalised) {
        const auto* zoom = zoomController();
        const auto* navigator = navigatorController();
        const QSize image = zoom->originalImageSize();
        const QPointF corner =
            navigator->enabled() ? QPointF(navigator->currentImageRect().topLeft()) : QPointF();
        return output()->mapToScene(
            QPointF((normalised.x() * image.width() - corner.x()) * zoom->zoomFactor(),
                    (normalised.y() * image.height() - corner.y()) * zoom->zoomFactor()));
    }

    static bool near(const QPointF& a, const QPointF& b, double tolerance) {
        return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
    }

    QList<int> added;

private Q_SLOTS:
    void initTestCase() {
        kavtest::window::recordQmlWarnings();
        QVERIFY(mainWindow());
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(QStringLiteral("ImageContainer.imageLoaded")).toBool(),
                                 60000);
        QTRY_VERIFY_WITH_TIMEOUT(
            !evaluate(QStringLiteral("ProgressBarPopupController.visible")).toBool(), 60000);
        QVERIFY(kavtest::window::closePopupsWithFirstButton());
        QTRY_COMPARE(item(QStringLiteral("RightPanelLoader"))->property("status").toInt(), 1);
        // The size of the screen, which the program asks for (the X server has no window
        // manager that would give it).
        mainWindow()->resize(mainWindow()->screen()->size());
        QTRY_COMPARE(mainWindow()->size(), mainWindow()->screen()->size());
        // The usage events go out under the installation's random identifier, kept for later
        // runs.
        QVERIFY(!QUuid(ApplicationConfiguration::getSettingsStorage()
                           .value(QStringLiteral("usageIdentifier"))
                           .toString())
                     .isNull());
    }

    // A click with the adding tool puts a point where it was made, at the fitted zoom and at one
    // that shows only a part of the image; every point is drawn over the image where it lies.
    void aClickAddsAPointWhereItWasMade() {
        const struct {
            const char* button;
            const char* level;
            QPointF at;  // on the output image, as fractions of its shown size
        } steps[] = {{"fitButton", "ZoomLevel.FIT", {0.25, 0.3}},
                     {"fillButton", "ZoomLevel.FILL", {0.7, 0.6}}};
        for (const auto& step : steps) {
            QVERIFY2(zoomWith(step.button, step.level), step.button);
            const QPoint click = onOutput(step.at.x(), step.at.y());
            const QPointF expected = imagePositionOf(click);
            const int id = addPointAt(click);
            QVERIFY2(id > 0, step.button);
            added.append(id);
            const QPointF centre = pointValue(id, kCenter).toPointF();
            const auto* zoom = zoomController();
            // Within a pixel of the preview, in image pixels.
            const double tolerance = 1.0 / zoom->zoomFactor() / zoom->originalImageSize().width();
            QVERIFY2(near(centre, expected, tolerance + 1e-9),
                     qPrintable(QStringLiteral("%1: %2,%3 instead of %4,%5")
                                    .arg(QLatin1String(step.button))
                                    .arg(centre.x())
                                    .arg(centre.y())
                                    .arg(expected.x())
                                    .arg(expected.y())));
            // The new point alone is selected, under the pointer.
            QVERIFY(pointValue(id, kSelected).toBool());
            QTRY_VERIFY(near(drawnCentre(id), QPointF(click), 1.0));
            // Every point follows the zoom.
            for (const int each : qAsConst(added)) {
                const QPointF where = expectedDrawnCentre(pointValue(each, kCenter).toPointF());
                QTRY_VERIFY2(!item(QStringLiteral("controlPoint_%1").arg(each))->isVisible() ||
                                 near(drawnCentre(each), where, 1.0),
                             qPrintable(QString::number(each)));
            }
            evaluate(QStringLiteral("ControlPointsController.disableAddingControlPointsMode()"));
        }
        QCOMPARE(historyKinds().mid(historyKinds().size() - 2),
                 (QList<unsigned>{kAddition, kAddition}));
    }

    // Both points drawn, with their rings, over the whole image.
    void pictureWithTwoPoints() {
        QVERIFY(zoomWith("fitButton", "ZoomLevel.FIT"));
        evaluate(QStringLiteral("ControlPointsController.selectAllControlPoints()"));
        QTRY_VERIFY(item(QStringLiteral("controlPoint_%1").arg(added.at(0)))->isVisible());
        QTRY_VERIFY(item(QStringLiteral("controlPoint_%1").arg(added.at(1)))->isVisible());
        QTest::qWait(200);
        const QString path =
            QStringLiteral("control-points-%1.png").arg(palvex ? "palvex" : "quillon");
        QVERIFY(mainWindow()->grabWindow().save(path));
        qInfo("window with two points kept in %s", qPrintable(QFileInfo(path).absoluteFilePath()));
        evaluate(QStringLiteral("ControlPointsController.selectControlPoint(%1, true, true)")
                     .arg(added.at(1)));
    }

    // A drag of the selected point's first slider renders and becomes one history entry.
    void aSliderEditRendersAndEntersTheHistory() {
        const int id = added.at(1);
        QTRY_VERIFY(pointValue(id, kSelected).toBool());
        QTRY_VERIFY(model("ControlPointsSlidersModel")->rowCount() > 0);
        const QString parameter = cell("ControlPointsSlidersModel", 0, kSliderName).toString();
        const double before = cell("ControlPointsSlidersModel", 0, kSliderCurrentValue).toDouble();
        QQuickItem* slider = shownInPanel(QStringLiteral("cpSlider_") + parameter);
        QVERIFY(slider);
        QTest::qWait(100);
        QQuickItem* handle = findItem(slider, QStringLiteral("handle"));
        QQuickItem* track = findItem(slider, QStringLiteral("slider"));
        QVERIFY(handle && track);
        QSignalSpy renders(published("PreviewZoneController"), SIGNAL(outputImageUpdated()));
        const QList<unsigned> kindsBefore = historyKinds();
        drag(centreOf(handle),
             track->mapToScene(QPointF(track->width() * 0.85, track->height() / 2)).toPoint());
        QTRY_COMPARE(historyKinds(), kindsBefore + QList<unsigned>{kParameterEdit});
        QTRY_VERIFY(renders.count() >= 1);
        const double after = cell("ControlPointsSlidersModel", 0, kSliderCurrentValue).toDouble();
        QVERIFY2(after != before,
                 qPrintable(QStringLiteral("%1 stayed %2").arg(parameter).arg(after)));
    }

    // Undoing the edit and then the addition takes the point away, from the list and the image.
    void undoRemovesThePoint() {
        const int id = added.at(1);
        evaluate(QStringLiteral("HistoryCommandController.undo()"));
        evaluate(QStringLiteral("HistoryCommandController.undo()"));
        QTRY_COMPARE(rowOf(id), -1);
        QTRY_VERIFY(!item(QStringLiteral("controlPoint_%1").arg(id)));
        QVERIFY(!item(QStringLiteral("ControlPointEntry_%1").arg(id)));
        QVERIFY(rowOf(added.at(0)) >= 0);
        added.removeLast();
    }

    // The first point dragged by its handle and by its ring on the preview, switched off and on
    // and inked from the list, given a name that looks like markup, duplicated, and coloured
    // with the dropper: each one history entry, but the inking, which only renders.
    void aPointIsEditedOnThePreviewAndInTheList() {
        QVERIFY(zoomWith("fitButton", "ZoomLevel.FIT"));
        const int id = added.at(0);
        evaluate(
            QStringLiteral("ControlPointsController.selectControlPoint(%1, true, true)").arg(id));
        QTRY_VERIFY(pointValue(id, kSelected).toBool());

        const QPoint from = drawnCentre(id).toPoint();
        const QPoint to = from + QPoint(40, 30);
        const QPointF expected = imagePositionOf(to);
        drag(from, to);
        QTRY_COMPARE(historyKinds().last(), kMove);
        const auto* zoom = zoomController();
        const double pixel = 1.0 / zoom->zoomFactor() / zoom->originalImageSize().width();
        QVERIFY(near(pointValue(id, kCenter).toPointF(), expected, pixel + 1e-9));
        QTRY_VERIFY(near(drawnCentre(id), QPointF(to), 1.0));

        // Outwards from a point on the circle: the circle follows the pointer.
        const double diameter = pointValue(id, kDiameterUi).toDouble();
        const QPoint onRing = to + QPoint(qRound(diameter / 2), 0);
        drag(onRing, onRing + QPoint(25, 0));
        QTRY_COMPARE(historyKinds().last(), kResize);
        QTRY_VERIFY2(std::abs(pointValue(id, kDiameterUi).toDouble() - (diameter + 50)) <= 2,
                     qPrintable(QString::number(pointValue(id, kDiameterUi).toDouble())));

        QQuickItem* entry = item(QStringLiteral("ControlPointEntry_%1").arg(id));
        QVERIFY(entry);
        QVERIFY(clickInPanel(findItem(entry, QStringLiteral("active"))));
        QTRY_VERIFY(!pointValue(id, kActive).toBool());
        QCOMPARE(historyKinds().last(), kActivation);
        entry = item(QStringLiteral("ControlPointEntry_%1").arg(id));
        QVERIFY(clickInPanel(findItem(entry, QStringLiteral("active"))));
        QTRY_VERIFY(pointValue(id, kActive).toBool());

        const QList<unsigned> kinds = historyKinds();
        QSignalSpy renders(published("PreviewZoneController"), SIGNAL(outputImageUpdated()));
        entry = item(QStringLiteral("ControlPointEntry_%1").arg(id));
        QVERIFY(clickInPanel(findItem(entry, QStringLiteral("inking"))));
        QTRY_VERIFY(pointValue(id, kInking).toBool());
        QTRY_VERIFY(renders.count() >= 1);
        QVERIFY(clickInPanel(findItem(entry, QStringLiteral("inking"))));
        QTRY_VERIFY(!pointValue(id, kInking).toBool());
        QCOMPARE(historyKinds(), kinds);

        // A double-click edits the name; what is typed is kept and shown as it was typed.
        const QString typed = QStringLiteral("<b>Sky</b>");
        entry = item(QStringLiteral("ControlPointEntry_%1").arg(id));
        QQuickItem* nameField = findItem(entry, QStringLiteral("name"));
        QVERIFY(shownInPanel(nameField));
        QTest::qWait(50);
        QTest::mouseDClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, centreOf(nameField));
        QTRY_VERIFY(nameField->hasActiveFocus());
        for (const QChar character : typed) QTest::keyClick(mainWindow(), character.toLatin1());
        QTest::keyClick(mainWindow(), Qt::Key_Return);
        QTRY_COMPARE(pointValue(id, kName).toString(), typed);
        QCOMPARE(historyKinds().last(), kRenaming);
        // The click of the double-click toggled the selection off; selected, the point shows
        // its name.
        evaluate(
            QStringLiteral("ControlPointsController.selectControlPoint(%1, true, true)").arg(id));
        QQuickItem* shownName =
            findItem(item(QStringLiteral("controlPoint_%1").arg(id)), QStringLiteral("name"));
        QVERIFY(shownName);
        QTRY_VERIFY(shownName->isVisible());
        const QFontMetricsF metrics(shownName->property("font").value<QFont>());
        QCOMPARE(qRound(shownName->property("contentWidth").toDouble()),
                 qRound(metrics.horizontalAdvance(typed)));

        const int rows = points()->rowCount();
        QVERIFY(clickInPanel(QStringLiteral("CopyCP")));
        QTRY_COMPARE(points()->rowCount(), rows + 1);
        QCOMPARE(historyKinds().last(), kCopy);
        const int copy = cell("ControlPointsModel", rows, kPointId).toInt();
        QVERIFY(pointValue(copy, kSelected).toBool() && !pointValue(id, kSelected).toBool());
        added.append(copy);

        // The dropper takes the next click on the image for the selection's colour, once. (The
        // colour itself is read behind every render queued before it, which on a loaded machine
        // took minutes: not waited for here.)
        QVERIFY(clickInPanel(QStringLiteral("ColorDropperCP")));
        QTRY_VERIFY(
            evaluate(QStringLiteral("ColorPickerController.colorDropperMode === 1")).toBool());
        const int before = points()->rowCount();
        QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, onOutput(0.03, 0.05));
        QTRY_VERIFY(
            evaluate(QStringLiteral("ColorPickerController.colorDropperMode === 0")).toBool());
        QCOMPARE(points()->rowCount(), before);
        QVERIFY(pointValue(copy, kSelected).toBool());
    }

    // Two points selected in the list are grouped, ungrouped and deleted with the panel's
    // buttons, each one history entry.
    void groupUngroupAndDelete() {
        QVERIFY(zoomWith("fitButton", "ZoomLevel.FIT"));
        const int second = addPointAt(onOutput(0.6, 0.7));
        QVERIFY(second > 0);
        evaluate(QStringLiteral("ControlPointsController.disableAddingControlPointsMode()"));
        const int first = added.at(0);
        QVERIFY(clickInPanel(QStringLiteral("ControlPointEntry_%1").arg(first)));
        QTRY_VERIFY(pointValue(first, kSelected).toBool() &&
                    !pointValue(second, kSelected).toBool());
        QVERIFY(
            clickInPanel(QStringLiteral("ControlPointEntry_%1").arg(second), Qt::ControlModifier));
        QTRY_VERIFY(pointValue(second, kSelected).toBool() &&
                    pointValue(first, kSelected).toBool());

        // The colour that the dropper of the test before asked for may still arrive and be
        // recorded in between (it is read behind every render queued before it), so each step's
        // entry is looked for among the entries added since the step began.
        QList<unsigned> before = historyKinds();
        QVERIFY(clickInPanel(QStringLiteral("GroupCP")));
        QTRY_COMPARE(pointValue(first, kType).toInt(), kGroupMain);
        QCOMPARE(pointValue(second, kType).toInt(), kGroup);
        QTRY_VERIFY(!item(QStringLiteral("ControlPointEntry_%1").arg(second))->isVisible());
        QCOMPARE(historyKinds().mid(before.size()).count(kGrouping), 1);

        before = historyKinds();
        QVERIFY(clickInPanel(QStringLiteral("UngroupCP")));
        QTRY_COMPARE(pointValue(first, kType).toInt(), kRegular);
        QCOMPARE(pointValue(second, kType).toInt(), kRegular);
        QCOMPARE(historyKinds().mid(before.size()).count(kUngrouping), 1);

        const int rows = points()->rowCount();
        before = historyKinds();
        QVERIFY(clickInPanel(QStringLiteral("DeleteCP")));
        QVERIFY(kavtest::window::closePopupsWithFirstButton());
        QTRY_COMPARE(points()->rowCount(), rows - 2);
        QCOMPARE(rowOf(first), -1);
        QCOMPARE(rowOf(second), -1);
        QCOMPARE(historyKinds().mid(before.size()).count(kDeletion), 1);
        QTRY_VERIFY(!item(QStringLiteral("controlPoint_%1").arg(first)));
    }

    // A preset chosen with a click on its tile is applied and recorded, once the user has
    // confirmed that it replaces the present edits.
    void aPresetTileAppliesItsPreset() {
        QQuickItem* presets = item(QStringLiteral("LeftPanel"));
        QQuickItem* tile = nullptr;
        QTRY_VERIFY((tile = kavtest::window::firstVisibleItemNamed(
                         presets, QStringLiteral("presetThumbnail_"))) != nullptr);
        kavtest::window::click(tile);
        QTRY_VERIFY(evaluate(QStringLiteral("PopupController.visible")).toBool());
        QVERIFY(kavtest::window::closePopupsWithFirstButton());
        QTRY_COMPARE(historyKinds().last(), kPreset);
    }

    void noQmlWarnings() {
        const QStringList warnings = kavtest::window::qmlWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }
};

int main(int argc, char** argv) {
    const QStringList testArguments = kavtest::window::testArguments(argc, argv, palvex);

    kavtest::TestHome home;
    std::optional<kavtest::VirtualDisplay> display;
    if (!kavtest::chooseQtPlatform(true, display, "1600x1000x24")) {
        std::printf("SKIP: no Xvfb to run an X server\n");
        return 0;
    }
    const QString photograph = QString::fromStdString(home.path("coffee.jpg").string());
    QFile::copy(QStringLiteral(KAV_SAMPLES_DIR "/coffee.jpg"), photograph);

    kavtest::window::recordQmlWarnings();
    return kavtest::window::runInApplication(palvex, {QStringLiteral("filterapp"), photograph},
                                             [&](ui::UiController&) {
                                                 ControlPointsWindowTest test;
                                                 return QTest::qExec(&test, testArguments);
                                             });
}

#include "ControlPointsWindowTest.moc"
