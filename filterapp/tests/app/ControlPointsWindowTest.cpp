// The control points in the window, in process on an X server of the test's own, edited with the
// mouse and the keys as a user edits them: added with a click on the preview at two zoom levels
// and drawn where they were placed, a point's slider edited from the right panel, undone,
// grouped, ungrouped and deleted through the panel's buttons; copied by an Alt-drag, selected by
// a band on the preview and by Shift-clicks in the list, switched off and inked all at once,
// sized with the point's own slider, marked where selected points differ, and edited with the
// keys of the Edit menu. Pictures of the window at each gesture are kept in the build folder
// ("control-points-*.png").
//
// Arguments: <quillon|palvex>, then QtTest's own.

#include <QAbstractItemModel>
#include <QColor>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QUuid>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <functional>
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
constexpr const char* kDiameter = "cp_diameter";
constexpr const char* kActive = "cp_active";
constexpr const char* kCenter = "cp_center";
constexpr const char* kDiameterUi = "cp_diameter_ui";
constexpr const char* kInking = "cp_inking";
constexpr const char* kColor = "cp_color";
constexpr const char* kSelected = "cp_selected";
constexpr const char* kType = "cp_type";
// Roles of the slider rows and of the history list.
constexpr const char* kSliderName = "name";
constexpr const char* kSliderCurrentValue = "currentValue";
constexpr const char* kSliderDiverges = "valueDiverges";
constexpr const char* kCommandId = "cmd_id";
constexpr const char* kCommandActive = "cmd_active";

// Kinds of history entries: values of HistoryCommandController::CommandID, whose header brings
// Qt Widgets, which this program keeps out.
constexpr unsigned kResize = 0;
constexpr unsigned kParameterEdit = 1;
constexpr unsigned kMove = 2;
constexpr unsigned kColour = 3;
constexpr unsigned kAddition = 5;
constexpr unsigned kDeletion = 6;
constexpr unsigned kDuplicate = 7;
constexpr unsigned kActivation = 8;
constexpr unsigned kActivationOfAll = 9;
constexpr unsigned kGrouping = 10;
constexpr unsigned kDeactivation = 48;
constexpr unsigned kDeactivationOfAll = 49;
constexpr unsigned kDragCopy = 50;
constexpr unsigned kUngrouping = 11;
constexpr unsigned kRenaming = 12;
constexpr unsigned kPreset = 16;

// The kind of switching every point on or off.
unsigned switchedTo(bool on) { return on ? kActivationOfAll : kDeactivationOfAll; }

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

// A drag with the left button, in steps, the modifiers held for the press and the release;
// `during` runs before the release.
void drag(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers modifiers = {},
          const std::function<void()>& during = {}) {
    QTest::mousePress(mainWindow(), Qt::LeftButton, modifiers, from);
    for (int step = 1; step <= 5; ++step)
        QTest::mouseMove(mainWindow(), from + (to - from) * step / 5);
    if (during) during();
    QTest::mouseRelease(mainWindow(), Qt::LeftButton, modifiers, to);
}

// Where the window shows the centre of a point.
QPointF drawnCentre(int id) {
    QQuickItem* drawn = item(QStringLiteral("controlPoint_%1").arg(id));
    return drawn ? drawn->mapToScene(QPointF(0, 0)) : QPointF(-1, -1);
}

QList<int> pointIds() {
    QList<int> ids;
    for (int row = 0; row < points()->rowCount(); ++row)
        ids.append(cell("ControlPointsModel", row, kPointId).toInt());
    return ids;
}

// The ids of the selected points, in row order.
QList<int> selectedIds() {
    QList<int> ids;
    for (const int id : pointIds())
        if (pointValue(id, kSelected).toBool()) ids.append(id);
    return ids;
}

// Each point as one line: its id, type, whether it is selected and its name.
QStringList pointsState() {
    QStringList lines;
    for (const int id : pointIds()) {
        lines.append(QStringLiteral("%1 %2 %3 %4")
                         .arg(id)
                         .arg(pointValue(id, kType).toInt())
                         .arg(pointValue(id, kSelected).toBool())
                         .arg(pointValue(id, kName).toString()));
    }
    return lines;
}

// Keeps a picture of the window in the build folder as control-points-<what>-<filter>.png, the
// words of `what` in lower case joined by hyphens.
void keepPicture(const QString& what) {
    const QString words =
        what.toLower()
            .replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"))
            .remove(QRegularExpression(QStringLiteral("^-|-$")));
    const QString path = QStringLiteral("control-points-%1-%2.png")
                             .arg(words, QLatin1String(palvex ? "palvex" : "quillon"));
    if (!mainWindow()->grabWindow().save(path)) qFatal("could not save %s", qPrintable(path));
    qInfo("%s kept in %s", qPrintable(what), qPrintable(QFileInfo(path).absoluteFilePath()));
}

// The mean grey of the 9 × 9 pixels around `at` in a picture of the window.
double meanGrey(const QImage& picture, const QPoint& at) {
    double sum = 0;
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx) sum += qGray(picture.pixel(at + QPoint(dx, dy)));
    return sum / 81;
}

// Where the grey inside a point's circle is read: below its handle, clear of it.
QPoint insideCircle(int id) { return drawnCentre(id).toPoint() + QPoint(0, 16); }

// The picture of the window once the renders have stopped: no new render for half a second.
// Alone it does not prove the last change is shown (a render may take longer than that); after
// freshPoints it does, since those renders are of the look it leaves.
QImage settledPicture() {
    QSignalSpy renders(published("PreviewZoneController"), SIGNAL(outputImageUpdated()));
    while (renders.wait(500)) {
    }
    QTest::qWait(100);
    return mainWindow()->grabWindow();
}

// The name of the local parameter that brightens, in either filter.
QString brightnessParameter() {
    for (int row = 0; row < model("ControlPointsSlidersModel")->rowCount(); ++row) {
        const QString name = cell("ControlPointsSlidersModel", row, kSliderName).toString();
        if (name.endsWith(QLatin1String("rightness"))) return name;
    }
    return {};
}

// A key pressed and released on the window, as the keyboard gives it. The window is made the
// active one first, as a click on it would: keys reach only the active window, and no window
// manager gives the activation back when a popup window closes.
void key(Qt::Key which, Qt::KeyboardModifiers modifiers = {}) {
    if (!mainWindow()->isActive()) {
        mainWindow()->requestActivate();
        if (!QTest::qWaitForWindowActive(mainWindow())) qWarning("the window did not activate");
    }
    QTest::keyClick(mainWindow(), which, modifiers);
}

void undoWithTheKey() { key(Qt::Key_Z, Qt::ControlModifier); }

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

    // Scrolls the panel until the target's middle shows and stays where it is: the panel lays
    // its sections out again after a change, over several frames. False when it does not show.
    static bool showInPanel(QQuickItem* target) {
        QQuickItem* sections = item(QStringLiteral("RightPanelSections"));
        if (!target || !sections) return false;
        QPoint last(-1, -1);
        return QTest::qWaitFor([&] {
            if (!shownInPanel(target)) return false;
            const QPoint middle = centreOf(target);
            const bool settled = middle == last;
            last = middle;
            QTest::qWait(50);
            return settled && sections->contains(sections->mapFromScene(middle));
        });
    }

    static bool clickInPanel(QQuickItem* target, Qt::KeyboardModifiers modifiers = {}) {
        if (!showInPanel(target) || !target->isVisible() || !target->isEnabled()) return false;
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

    // Waits until the colour reads asked for before are answered, for the dropper of an earlier
    // test may still wait for its colour, which would then be recorded for the points that a
    // later test has selected: a dropper's read asked for now is answered after them, its colour
    // recorded for a point added for it, on the dark saucer, from the light wood.
    static bool earlierColourReadsAnswered() {
        const auto at = [](double x, double y) {
            return QStringLiteral("Qt.point(%1, %2)")
                .arg(output()->width() * x)
                .arg(output()->height() * y);
        };
        evaluate(
            QStringLiteral("ControlPointsController.addControlPoint(%1, false)").arg(at(0.5, 0.8)));
        const int before = static_cast<int>(historyKinds().size());
        evaluate(
            QStringLiteral("ControlPointsController.applyColorByDropper(%1)").arg(at(0.75, 0.15)));
        return QTest::qWaitFor([before] { return historyKinds().mid(before).contains(kColour); },
                               120000);
    }

    // Takes every point away and adds new ones, none selected, at these places of the output
    // image (fractions of its shown size); their ids, or none when a step failed.
    static QList<int> freshPoints(const QList<QPointF>& places) {
        if (!zoomWith("fitButton", "ZoomLevel.FIT")) return {};
        // Once, before the first points of these tests.
        static const bool colourReadsAnswered = earlierColourReadsAnswered();
        if (!colourReadsAnswered) return {};
        evaluate(QStringLiteral("ControlPointsController.disableAddingControlPointsMode()"));
        if (points()->rowCount() > 0) {
            evaluate(QStringLiteral("ControlPointsController.selectAllControlPoints()"));
            evaluate(QStringLiteral("ControlPointsController.removeSelectedControlPoints()"));
            if (!kavtest::window::closePopupsWithFirstButton()) return {};
            if (!QTest::qWaitFor([] { return points()->rowCount() == 0; })) return {};
        }
        QList<int> ids;
        for (const QPointF& place : places) {
            evaluate(QStringLiteral("ControlPointsController.addControlPoint(Qt.point(%1, %2), "
                                    "false)")
                         .arg(output()->width() * place.x())
                         .arg(output()->height() * place.y()));
            ids.append(cell("ControlPointsModel", points()->rowCount() - 1, kPointId).toInt());
        }
        evaluate(QStringLiteral("ControlPointsController.deselectAllControlPoints()"));
        // A new point's colour comes only with a render of the parameters that hold it: once
        // every point has one, the renders asked for before (of the points taken away, perhaps
        // edited) have all been shown, however long a render takes on a loaded machine.
        const bool rendered = QTest::qWaitFor(
            [&ids] {
                return std::all_of(ids.begin(), ids.end(), [](int id) {
                    return pointValue(id, kColor).value<QColor>().isValid();
                });
            },
            60000);
        if (!rendered) return {};
        return ids;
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
        // Keys reach the window's shortcuts only while it is the active one.
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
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
        QCOMPARE(historyKinds().last(), kDeactivation);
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
        // Half-way through, the point's row changes (its mask shown, then hidden again, as a
        // render that ends would change it): what is being typed stays.
        const qsizetype half = typed.size() / 2;
        for (const QChar character : typed.left(half))
            QTest::keyClick(mainWindow(), character.toLatin1());
        for (const bool inking : {true, false}) {
            QVERIFY(QMetaObject::invokeMethod(
                published("ControlPointsController"), "setControlPointInking",
                Q_ARG(ui::controlPoint::ControlPointID, id), Q_ARG(bool, inking)));
            QTRY_COMPARE(pointValue(id, kInking).toBool(), inking);
        }
        QCOMPARE(nameField->property("text").toString(), typed.left(half));
        for (const QChar character : typed.mid(half))
            QTest::keyClick(mainWindow(), character.toLatin1());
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
        QCOMPARE(historyKinds().last(), kDuplicate);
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

    // An Alt-press on a point copies it where it is and the drag moves the copy: two points, the
    // original in place and the copy at the release point; one copy entry, told apart from the
    // duplicate command, which one Ctrl+Z takes back. Ctrl+Alt does the same, for window managers
    // that keep Alt-drags to move windows (openbox among them).
    void anAltDragCopiesThePoint_data() {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("adding");
        QTest::newRow("Alt") << int(Qt::AltModifier) << false;
        QTest::newRow("Alt, while adding points") << int(Qt::AltModifier) << true;
        QTest::newRow("Ctrl+Alt") << int(Qt::ControlModifier | Qt::AltModifier) << false;
    }

    void anAltDragCopiesThePoint() {
        QFETCH(int, modifiers);
        QFETCH(bool, adding);
        const QList<int> ids = freshPoints({{0.3, 0.4}});
        QCOMPARE(ids.size(), 1);
        const int original = ids.first();
        const QPointF centre = pointValue(original, kCenter).toPointF();
        if (adding) QVERIFY(clickInPanel(QStringLiteral("AddCP")));
        QCOMPARE(evaluate(QStringLiteral("ControlPointsController.isAddingControlPointsEnabled"))
                     .toBool(),
                 adding);
        const QList<unsigned> kinds = historyKinds();

        const QPoint from = drawnCentre(original).toPoint();
        const QPoint to = from + QPoint(70, 40);
        drag(from, to, Qt::KeyboardModifiers(modifiers));
        QTRY_COMPARE(pointIds().size(), 2);
        const int copy = pointIds().last();
        QCOMPARE(pointValue(original, kCenter).toPointF(), centre);
        QTRY_VERIFY(near(drawnCentre(copy), QPointF(to), 1.0));
        const auto* zoom = zoomController();
        const double pixel = 1.0 / zoom->zoomFactor() / zoom->originalImageSize().width();
        QVERIFY(near(pointValue(copy, kCenter).toPointF(), imagePositionOf(to), pixel + 1e-9));
        QCOMPARE(selectedIds(), QList<int>{copy});
        QVERIFY(!evaluate(QStringLiteral("ControlPointsController.isAddingControlPointsEnabled"))
                     .toBool());
        // The copy and its drag are one entry, which one undo takes back.
        QTRY_COMPARE(historyKinds(), (kinds + QList<unsigned>{kDragCopy}));
        keepPicture(QStringLiteral("alt-drag ") + QTest::currentDataTag());

        undoWithTheKey();
        QTRY_COMPARE(pointIds(), QList<int>{original});
        QCOMPARE(historyKinds(), kinds);
    }

    // A drag on the preview's background draws a band and selects the points inside it on
    // release: in place of the selection, or added to it with Shift. It records nothing.
    void aBandSelectsThePointsInIt_data() {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QList<int>>("expected");  // as indices of the three points
        QTest::newRow("in place of the selection") << int(Qt::NoModifier) << QList<int>{0, 1};
        QTest::newRow("added with Shift") << int(Qt::ShiftModifier) << QList<int>{0, 1, 2};
    }

    void aBandSelectsThePointsInIt() {
        QFETCH(int, modifiers);
        QFETCH(QList<int>, expected);
        const QList<int> ids = freshPoints({{0.25, 0.3}, {0.4, 0.45}, {0.75, 0.7}});
        QCOMPARE(ids.size(), 3);
        evaluate(QStringLiteral("ControlPointsController.selectControlPoint(%1, true, true)")
                     .arg(ids.at(2)));
        const QList<unsigned> kinds = historyKinds();
        const QPoint from = onOutput(0.15, 0.2);
        const QPoint to = onOutput(0.5, 0.55);
        QRectF drawn;
        drag(from, to, Qt::KeyboardModifiers(modifiers), [&] {
            QQuickItem* band = item(QStringLiteral("ControlPointsRubberBand"));
            if (band && band->isVisible()) drawn = band->mapRectToScene(band->boundingRect());
            keepPicture(QStringLiteral("band ") + QTest::currentDataTag());
        });
        QVERIFY2(std::abs(drawn.left() - from.x()) <= 1 && std::abs(drawn.top() - from.y()) <= 1 &&
                     std::abs(drawn.right() - to.x()) <= 1 &&
                     std::abs(drawn.bottom() - to.y()) <= 1,
                 "the band was not drawn from the press to the pointer");
        QTRY_VERIFY(!item(QStringLiteral("ControlPointsRubberBand"))->isVisible());
        QList<int> wanted;
        for (const int index : expected) wanted.append(ids.at(index));
        QTRY_COMPARE(selectedIds(), wanted);
        QCOMPARE(historyKinds(), kinds);
    }

    // A click on an entry of the list selects it; a Shift-click then selects the entries from it
    // to the one clicked, keeping the selection. A click elsewhere ends the run: the next
    // Shift-click selects its entry alone.
    void aShiftClickSelectsARangeOfTheList_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("clickBetween");
        QTest::addColumn<QList<int>>("expected");  // as indices of the four points
        QTest::newRow("downwards") << 0 << 2 << false << QList<int>{0, 1, 2};
        QTest::newRow("upwards") << 3 << 1 << false << QList<int>{1, 2, 3};
        QTest::newRow("after a click elsewhere") << 0 << 2 << true << QList<int>{0, 2};
    }

    void aShiftClickSelectsARangeOfTheList() {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(bool, clickBetween);
        QFETCH(QList<int>, expected);
        const QList<int> ids = freshPoints({{0.2, 0.2}, {0.4, 0.3}, {0.6, 0.5}, {0.8, 0.7}});
        QCOMPARE(ids.size(), 4);
        const QList<unsigned> kinds = historyKinds();
        QVERIFY(clickInPanel(QStringLiteral("ControlPointEntry_%1").arg(ids.at(first))));
        QTRY_COMPARE(selectedIds(), QList<int>{ids.at(first)});
        // The header of the control points' section: inert, outside the list.
        if (clickBetween) QVERIFY(clickInPanel(QStringLiteral("slidersBlockHeader")));
        QVERIFY(clickInPanel(QStringLiteral("ControlPointEntry_%1").arg(ids.at(last)),
                             Qt::ShiftModifier));
        QList<int> wanted;
        for (const int index : expected) wanted.append(ids.at(index));
        QTRY_COMPARE(selectedIds(), wanted);
        QCOMPARE(historyKinds(), kinds);
        keepPicture(QStringLiteral("range ") + QTest::currentDataTag());
    }

    // The switch for all points turns every point off, and the render inside their circles
    // goes back to the unedited look, then on again: one history entry each, undone by Ctrl+Z.
    // The one for all masks shows every point's mask and records nothing.
    void theSwitchesForAllPoints_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("records");
        QTest::newRow("all on or off") << "ControlPointsAllActiveSwitch" << kActive << true;
        QTest::newRow("all masks") << "ControlPointsAllInkingSwitch" << kInking << false;
    }

    void theSwitchesForAllPoints() {
        QFETCH(QString, name);
        QFETCH(QString, role);
        QFETCH(bool, records);
        // On the wood, where brightening shows.
        const QList<int> ids = freshPoints({{0.3, 0.35}, {0.85, 0.3}});
        QCOMPARE(ids.size(), 2);
        const QByteArray flag = role.toLatin1();
        const bool initially = pointValue(ids.first(), flag.constData()).toBool();
        const auto everyPoint = [&](bool on) {
            return std::all_of(ids.begin(), ids.end(), [&](int id) {
                return pointValue(id, flag.constData()).toBool() == on;
            });
        };
        QVERIFY(everyPoint(initially));

        // The unedited look, then both points brightened.
        const QImage unedited = settledPicture();
        evaluate(QStringLiteral("ControlPointsController.selectControlPoint(%1, true, true)")
                     .arg(ids.first()));
        QTRY_VERIFY(model("ControlPointsSlidersModel")->rowCount() > 0);
        const QString brightness = brightnessParameter();
        QVERIFY(!brightness.isEmpty());
        evaluate(QStringLiteral("ControlPointsController.deselectAllControlPoints()"));
        for (const int id : ids)
            evaluate(QStringLiteral("ControlPointsController.setControlPointParameter(%1, '%2', "
                                    "100)")
                         .arg(id)
                         .arg(brightness));
        const auto greys = [&](const QImage& picture) {
            QList<double> values;
            for (const int id : ids) values.append(meanGrey(picture, insideCircle(id)));
            return values;
        };
        const QList<double> plain = greys(unedited);
        // Whether the window shows, inside every circle, the grey of `wanted` within `tolerance`,
        // or, with `apart`, one farther than that from it.
        const auto shows = [&](const QList<double>& wanted, double tolerance, bool apart = false) {
            const QList<double> now = greys(mainWindow()->grabWindow());
            for (int i = 0; i < now.size(); ++i)
                if ((std::abs(now[i] - wanted[i]) > tolerance) != apart) return false;
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(shows(plain, 8, true), 30000);
        const QList<double> edited = greys(mainWindow()->grabWindow());
        for (int i = 0; i < edited.size(); ++i) QVERIFY(edited[i] > plain[i]);
        const QList<unsigned> kinds = historyKinds();

        QQuickItem* toggle = shownInPanel(name);
        QVERIFY(showInPanel(toggle));
        QCOMPARE(toggle->property("checked").toBool(), initially);
        QVERIFY(clickInPanel(toggle));
        QTRY_VERIFY(everyPoint(!initially));
        QCOMPARE(toggle->property("checked").toBool(), !initially);
        if (records) {
            QTRY_COMPARE(historyKinds(), (kinds + QList<unsigned>{switchedTo(!initially)}));
            QTRY_VERIFY_WITH_TIMEOUT(shows(plain, 2), 30000);
        } else {
            // The masks replace the brightened look.
            QTRY_VERIFY_WITH_TIMEOUT(shows(edited, 8, true), 30000);
            QCOMPARE(historyKinds(), kinds);
        }
        keepPicture(QTest::currentDataTag());

        QVERIFY(clickInPanel(toggle));
        QTRY_VERIFY(everyPoint(initially));
        QTRY_VERIFY_WITH_TIMEOUT(shows(edited, 2), 30000);
        if (!records) {
            QCOMPARE(historyKinds(), kinds);
            return;
        }
        QTRY_COMPARE(historyKinds(),
                     (kinds + QList<unsigned>{switchedTo(!initially), switchedTo(initially)}));
        undoWithTheKey();
        QTRY_VERIFY(everyPoint(!initially));
        QTRY_VERIFY_WITH_TIMEOUT(shows(plain, 2), 30000);
        undoWithTheKey();
        QTRY_VERIFY(everyPoint(initially));
        QTRY_VERIFY_WITH_TIMEOUT(shows(edited, 2), 30000);
        QTRY_COMPARE(historyKinds(), kinds);
    }

    // The size slider of the main selected point sets its diameter, as a share of the image's
    // diagonal, and the ring on the preview follows; a drag is one entry, undone by Ctrl+Z.
    void theSizeSliderSetsTheDiameter_data() {
        QTest::addColumn<double>("at");  // where on the track the handle goes
        QTest::newRow("larger") << 0.6;
        QTest::newRow("smaller") << 0.05;
    }

    void theSizeSliderSetsTheDiameter() {
        QFETCH(double, at);
        const QList<int> ids = freshPoints({{0.5, 0.5}});
        QCOMPARE(ids.size(), 1);
        const int id = ids.first();
        evaluate(
            QStringLiteral("ControlPointsController.selectControlPoint(%1, true, true)").arg(id));
        const double before = pointValue(id, kDiameter).toDouble();
        const QList<unsigned> kinds = historyKinds();
        QQuickItem* slider = shownInPanel(QStringLiteral("ControlPointSizeSlider"));
        QVERIFY(showInPanel(slider));
        QCOMPARE(slider->property("value").toDouble(), before * 100);
        QTest::qWait(100);
        QQuickItem* handle = findItem(slider, QStringLiteral("handle"));
        QQuickItem* track = findItem(slider, QStringLiteral("slider"));
        QVERIFY(handle && track);
        drag(centreOf(handle),
             track->mapToScene(QPointF(track->width() * at, track->height() / 2)).toPoint());
        QTRY_COMPARE(historyKinds(), kinds + QList<unsigned>{kResize});
        const double after = pointValue(id, kDiameter).toDouble();
        QVERIFY2(std::abs(after - at) <= 0.05, qPrintable(QString::number(after)));
        QCOMPARE(slider->property("value").toDouble(), after * 100);
        // The ring drawn on the preview has the new diameter.
        QQuickItem* ring =
            findItem(item(QStringLiteral("controlPoint_%1").arg(id)), QStringLiteral("ring"));
        QVERIFY(ring);
        QTRY_VERIFY(std::abs(ring->width() - pointValue(id, kDiameterUi).toDouble()) < 0.5);
        const auto* zoom = zoomController();
        const QSize image = zoom->originalImageSize();
        QVERIFY(std::abs(ring->width() - after * std::hypot(image.width(), image.height()) *
                                             zoom->zoomFactor()) < 0.5);
        keepPicture(QStringLiteral("size ") + QTest::currentDataTag());

        undoWithTheKey();
        QTRY_COMPARE(pointValue(id, kDiameter).toDouble(), before);
        QCOMPARE(historyKinds(), kinds);
    }

    // With two points selected, the slider rows where their values differ carry the mark; where
    // they agree, none does.
    void slidersWhereSelectedPointsDifferAreMarked_data() {
        QTest::addColumn<double>("second");
        QTest::addColumn<bool>("marked");
        QTest::newRow("different values") << 0.0 << true;
        QTest::newRow("equal values") << 40.0 << false;
    }

    void slidersWhereSelectedPointsDifferAreMarked() {
        QFETCH(double, second);
        QFETCH(bool, marked);
        const QList<int> ids = freshPoints({{0.3, 0.3}, {0.6, 0.6}});
        QCOMPARE(ids.size(), 2);
        evaluate(QStringLiteral("ControlPointsController.selectControlPoint(%1, true, true)")
                     .arg(ids.first()));
        QTRY_VERIFY(model("ControlPointsSlidersModel")->rowCount() > 0);
        const QString brightness = brightnessParameter();
        evaluate(QStringLiteral("ControlPointsController.deselectAllControlPoints()"));
        const double values[] = {40.0, second};
        for (int i = 0; i < 2; ++i)
            evaluate(QStringLiteral("ControlPointsController.setControlPointParameter(%1, '%2', "
                                    "%3)")
                         .arg(ids.at(i))
                         .arg(brightness)
                         .arg(values[i]));
        QVERIFY(clickInPanel(QStringLiteral("ControlPointEntry_%1").arg(ids.at(0))));
        QVERIFY(clickInPanel(QStringLiteral("ControlPointEntry_%1").arg(ids.at(1)),
                             Qt::ControlModifier));
        QTRY_COMPARE(selectedIds(), ids);

        QQuickItem* row = shownInPanel(QStringLiteral("cpSlider_") + brightness);
        QVERIFY(showInPanel(row));
        QQuickItem* mark = findItem(row, QStringLiteral("valueDivergesMark"));
        QVERIFY(mark);
        QTRY_COMPARE(mark->isVisible(), marked);
        // The row shows the main point's value.
        QCOMPARE(row->property("value").toDouble(), 40.0);
        // Every other row agrees.
        QAbstractItemModel* sliders = model("ControlPointsSlidersModel");
        for (int i = 0; i < sliders->rowCount(); ++i) {
            const QString parameter = cell("ControlPointsSlidersModel", i, kSliderName).toString();
            QCOMPARE(cell("ControlPointsSlidersModel", i, kSliderDiverges).toBool(),
                     marked && parameter == brightness);
        }
        keepPicture(QStringLiteral("marks ") + QTest::currentDataTag());
    }

    // Each key of the Edit menu's control-point entries does what the entry does, while the
    // preview or the control-point panel holds the keyboard; what records history is undone by
    // Ctrl+Z.
    void theEditMenuKeys_data() {
        QTest::addColumn<int>("keyCode");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("before");    // "two", "group" or "none" selected
        QTest::addColumn<QString>("keyboard");  // "preview" or "panel"
        QTest::addColumn<bool>("records");
        QTest::newRow("Ctrl+D") << int(Qt::Key_D) << int(Qt::ControlModifier)
                                << "copyControlPointsAction"
                                << "two"
                                << "preview" << true;
        QTest::newRow("Ctrl+G") << int(Qt::Key_G) << int(Qt::ControlModifier)
                                << "groupControlPointsAction"
                                << "two"
                                << "panel" << true;
        QTest::newRow("Ctrl+Shift+G")
            << int(Qt::Key_G) << int(Qt::ControlModifier | Qt::ShiftModifier)
            << "ungroupControlPointsAction"
            << "group"
            << "preview" << true;
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << int(Qt::ControlModifier)
                                << "selectAllControlPointsAction"
                                << "none"
                                << "preview" << false;
        QTest::newRow("Ctrl+A, the panel holding the keyboard")
            << int(Qt::Key_A) << int(Qt::ControlModifier) << "selectAllControlPointsAction"
            << "none"
            << "panel" << false;
    }

    void theEditMenuKeys() {
        QFETCH(int, keyCode);
        QFETCH(int, modifiers);
        QFETCH(QString, action);
        QFETCH(QString, before);
        QFETCH(QString, keyboard);
        QFETCH(bool, records);
        QVERIFY(zoomWith("fitButton", "ZoomLevel.FIT"));
        QObject* entry = mainWindow()->findChild<QObject*>(action);
        QVERIFY(entry);
        const QList<int> ids = freshPoints({{0.2, 0.25}, {0.5, 0.5}, {0.8, 0.75}});
        QCOMPARE(ids.size(), 3);
        const auto prepare = [&] {
            evaluate(QStringLiteral("ControlPointsController.deselectAllControlPoints()"));
            if (before == QLatin1String("none")) return;
            for (const int id : ids.mid(0, 2))
                evaluate(QStringLiteral("ControlPointsController.selectControlPoint(%1, true, "
                                        "false)")
                             .arg(id));
        };
        prepare();
        if (before == QLatin1String("group")) {
            evaluate(QStringLiteral("ControlPointsController.groupSelectedControlPoints()"));
            QTRY_COMPARE(pointValue(ids.at(1), kType).toInt(), kGroup);
        }
        const QStringList start = pointsState();
        const QList<unsigned> kinds = historyKinds();

        // The key, with the keyboard where the row says: the pointer over the preview gives it
        // the keyboard; a click on an entry of the list, the keyboard being elsewhere (in the
        // presets panel), gives it the panel. The click toggles its entry: twice on the last
        // one, which the selection leaves alone.
        if (keyboard == QLatin1String("preview")) {
            QTest::mouseMove(mainWindow(), onOutput(0.05, 0.95));
            QTest::mouseMove(mainWindow(), onOutput(0.06, 0.95));
            QTRY_VERIFY(item(QStringLiteral("PreviewZoneObjectName"))->hasActiveFocus());
        } else {
            kavtest::window::click(item(QStringLiteral("sectionDefault")));
            QTRY_VERIFY(item(QStringLiteral("sectionDefault"))->hasActiveFocus());
            QVERIFY(clickInPanel(QStringLiteral("ControlPointEntry_%1").arg(ids.at(2)),
                                 Qt::ControlModifier));
            QVERIFY(clickInPanel(QStringLiteral("ControlPointEntry_%1").arg(ids.at(2)),
                                 Qt::ControlModifier));
            QTRY_COMPARE(pointsState(), start);
            QTRY_VERIFY(item(QStringLiteral("ControlPointsPanel"))->hasActiveFocus());
        }
        key(Qt::Key(keyCode), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(pointsState() != start);
        const QStringList byKey = pointsState();
        keepPicture(QStringLiteral("key ") + QTest::currentDataTag());
        if (records) {
            QTRY_COMPARE(historyKinds().size(), kinds.size() + 1);
            undoWithTheKey();
            QTRY_COMPARE(pointsState(), start);
            QCOMPARE(historyKinds(), kinds);
        } else {
            QCOMPARE(historyKinds(), kinds);
            prepare();
            QCOMPARE(pointsState(), start);
        }

        // The menu's entry, from the same points, gives the same points.
        QVERIFY(entry->property("enabled").toBool());
        QVERIFY(QMetaObject::invokeMethod(entry, "trigger"));
        QTRY_COMPARE(pointsState(), byKey);
        if (records) {
            undoWithTheKey();
            QTRY_COMPARE(pointsState(), start);
        }
    }

    // A click on the list while the preview holds the keyboard leaves it there, and with it the
    // preview's tool: the adding mode, or the dropper.
    void aClickOnTheListKeepsThePreviewsTool_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("tool");
        QTest::newRow("adding points") << "AddCP"
                                       << "ControlPointsController.isAddingControlPointsEnabled";
        QTest::newRow("the dropper") << "ColorDropperCP"
                                     << "ColorPickerController.colorDropperMode === 1";
    }

    void aClickOnTheListKeepsThePreviewsTool() {
        QFETCH(QString, button);
        QFETCH(QString, tool);
        const QList<int> ids = freshPoints({{0.3, 0.3}, {0.6, 0.6}});
        QCOMPARE(ids.size(), 2);
        evaluate(QStringLiteral("ControlPointsController.selectControlPoint(%1, true, true)")
                     .arg(ids.first()));
        QVERIFY(clickInPanel(button));
        QTRY_VERIFY(evaluate(tool).toBool());
        QTest::mouseMove(mainWindow(), onOutput(0.05, 0.95));
        QTest::mouseMove(mainWindow(), onOutput(0.06, 0.95));
        QTRY_VERIFY(item(QStringLiteral("PreviewZoneObjectName"))->hasActiveFocus());
        QVERIFY(clickInPanel(QStringLiteral("ControlPointEntry_%1").arg(ids.last())));
        QTRY_COMPARE(selectedIds(), QList<int>{ids.last()});
        QVERIFY(item(QStringLiteral("PreviewZoneObjectName"))->hasActiveFocus());
        QVERIFY(evaluate(tool).toBool());
        evaluate(QStringLiteral("ControlPointsController.disableAddingControlPointsMode()"));
        evaluate(QStringLiteral("ColorPickerController.changeColorDropperMode(0)"));
    }

    // In a name field Ctrl+A selects the field's text and no point; with the keyboard outside
    // the preview and the panel, or while a popup asks, the keys do nothing.
    void theKeysRestElsewhere_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("a name field") << "name";
        QTest::newRow("the presets panel") << "presets";
        QTest::newRow("a popup") << "popup";
    }

    void theKeysRestElsewhere() {
        QFETCH(QString, where);
        const QList<int> ids = freshPoints({{0.3, 0.3}, {0.6, 0.6}});
        QCOMPARE(ids.size(), 2);
        evaluate(QStringLiteral("ControlPointsController.selectControlPoint(%1, true, true)")
                     .arg(ids.first()));
        QQuickItem* nameField = nullptr;
        if (where == QLatin1String("name")) {
            QQuickItem* entry = item(QStringLiteral("ControlPointEntry_%1").arg(ids.last()));
            nameField = findItem(entry, QStringLiteral("name"));
            QVERIFY(showInPanel(nameField));
            QTest::mouseDClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, centreOf(nameField));
            QTRY_VERIFY(nameField->hasActiveFocus());
        } else if (where == QLatin1String("presets")) {
            kavtest::window::click(item(QStringLiteral("sectionDefault")));
            QTRY_VERIFY(item(QStringLiteral("sectionDefault"))->hasActiveFocus());
        } else {
            QVERIFY(clickInPanel(QStringLiteral("DeleteCP")));
            QTRY_VERIFY(evaluate(QStringLiteral("PopupController.visible")).toBool());
        }
        const QStringList start = pointsState();
        const QList<unsigned> kinds = historyKinds();
        if (nameField) {
            // The double-click selected the name: the cursor to its end first.
            key(Qt::Key_End);
            QCOMPARE(nameField->property("selectedText").toString(), QString());
        }
        key(Qt::Key_A, Qt::ControlModifier);
        if (nameField) {
            QCOMPARE(nameField->property("selectedText").toString(),
                     pointValue(ids.last(), kName).toString());
            keepPicture(QStringLiteral("ctrl-a-in-a-name"));
        }
        key(Qt::Key_D, Qt::ControlModifier);
        key(Qt::Key_G, Qt::ControlModifier);
        QTest::qWait(200);
        // The name, kept as it was, is taken back.
        if (nameField) key(Qt::Key_Return);
        if (where == QLatin1String("popup")) {
            keepPicture(QStringLiteral("keys-under-a-popup"));
            QVERIFY(kavtest::window::closePopupsWithButton(1));
        }
        QCOMPARE(pointsState(), start);
        QCOMPARE(historyKinds(), kinds);
    }

    // The Edit menu's entry that selects every point is there only while there are points.
    void selectingAllNeedsPoints() {
        QObject* entry =
            mainWindow()->findChild<QObject*>(QStringLiteral("selectAllControlPointsAction"));
        QVERIFY(entry);
        QVERIFY(!freshPoints({{0.5, 0.5}}).isEmpty());
        QTRY_VERIFY(entry->property("enabled").toBool());
        freshPoints({});
        QTRY_VERIFY(!entry->property("enabled").toBool());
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
