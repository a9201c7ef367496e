// The list of control points and the slider rows of the selection, under
// QAbstractItemModelTester: rows and roles, adding, clearing and restoring, selection by point,
// group, rectangle and all, hover, grouping, ungrouping and removal, with the notifications each
// sends.

#include <QAbstractItemModelTester>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QtTest>

#include "ControlPointTestSupport.h"
#include "filter/controlPoint/ControlPointSliderParametersModel.h"
#include "filter/controlPoint/ControlPointsModel.h"

namespace {

using cptest::placementDescriptors;
using cptest::pointWith;
using ui::controlPoint::ControlPoint;
using ui::controlPoint::ControlPointID;
using ui::controlPoint::ControlPointSliderParametersModel;
using ui::controlPoint::ControlPointsModel;

// The notifications of a model, one line each.
class Log {
public:
    // Writes the signals of a model into one list in the order they arrive, so a test can check
    // the order across different signals as well as their number. What the model sent before the
    // log was built is not in it.
    explicit Log(QAbstractItemModel& model) {
        QObject::connect(
            &model, &QAbstractItemModel::dataChanged,
            [this](const QModelIndex& top, const QModelIndex& bottom, const QVector<int>& roles) {
                // A change of row 3 alone reads "changed 3", one of rows 0 to 2 "changed 0-2". "
                // roles" is added when the signal names particular roles, so an expected line
                // without it also demands an empty role list, which in Qt means that all roles may
                // have changed.
                lines.append(QStringLiteral("changed %1").arg(top.row()) +
                             (bottom.row() != top.row() ? QStringLiteral("-%1").arg(bottom.row())
                                                        : QString()) +
                             (roles.isEmpty() ? QString() : QStringLiteral(" roles")));
            });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                         [this](const QModelIndex&, int first, int last) {
                             lines.append(QStringLiteral("inserted %1-%2").arg(first).arg(last));
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved,
                         [this](const QModelIndex&, int first, int last) {
                             lines.append(QStringLiteral("removed %1-%2").arg(first).arg(last));
                         });
        QObject::connect(&model, &QAbstractItemModel::modelReset,
                         [this] { lines.append(QStringLiteral("reset")); });
        // Only the list of points has a selection signal. For the slider rows the cast gives null
        // and this part is skipped.
        if (auto* points = qobject_cast<ControlPointsModel*>(&model)) {
            QObject::connect(points, &ControlPointsModel::selectionChanged,
                             [this](std::size_t size) {
                                 lines.append(QStringLiteral("selection %1").arg(size));
                             });
        }
    }
    // The lines since the last call.
    QStringList take() { return std::exchange(lines, QStringList()); }

private:
    QStringList lines;
};

// Looks a role number up by the name QML uses. An unpublished name gives -1, which is no role, so
// a misspelt name shows up as a failed comparison.
int roleOf(const QAbstractItemModel& model, const char* name) {
    return model.roleNames().key(name, -1);
}

// Sixteen descriptors named p0 ... p15.
ControlPoint::ParameterInfos manyDescriptors() {
    ControlPoint::ParameterInfos descriptors;
    for (int i = 0; i < 16; ++i)
        descriptors.push_back(std::make_shared<const KavParameterInfo>(
            QStringLiteral("p%1").arg(i), QStringLiteral("P %1").arg(i), -100, 100, 0,
            QStringLiteral("%")));
    return descriptors;
}

// Each value equals its row number, so row 3 holds 3. `count` must not exceed the number of
// descriptors, since the index is not checked.
ControlPoint::Sliders slidersOf(const ControlPoint::ParameterInfos& descriptors, int count) {
    ControlPoint::Sliders sliders;
    for (int i = 0; i < count; ++i) sliders.emplace_back(descriptors[std::size_t(i)], i);
    return sliders;
}

// The list of control points published as QML sees it, with a model tester on both models.
struct Points {
    // The order of the members matters: the testers come after the models they watch and are
    // destroyed before the list model is.
    ControlPoint::ParameterInfos descriptors = placementDescriptors();
    QQmlApplicationEngine engine;
    ControlPointsModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};
    QAbstractItemModel* sliders = nullptr;
    // Held by pointer because the slider model can be reached only after the constructor has
    // registered the properties, too late for a member initialiser.
    std::unique_ptr<QAbstractItemModelTester> sliderTester;

    Points() {
        model.registerProperties(engine);
        // Fetches the slider model by the name QML uses, which also checks that it is published
        // under that name. It has to follow `registerProperties`, which sets the property.
        sliders = qobject_cast<QAbstractItemModel*>(
            engine.rootContext()->contextProperty("ControlPointsSlidersModel").value<QObject*>());
        sliderTester = std::make_unique<QAbstractItemModelTester>(
            sliders, QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    // Unselected regular points with these ids, centred along the diagonal (0.1 apart) and with
    // "brightness" equal to the id.
    void add(std::initializer_list<ControlPointID> ids) {
        for (const ControlPointID id : ids) {
            // Id 4 gives a point at (0.4, 0.4) with brightness 4. The values follow the order of
            // the descriptors, where brightness is the third, so tests read it as slider row 2.
            ControlPoint point =
                pointWith(id, QPointF(0.1 * id, 0.1 * id), descriptors, {50, 0, double(id)});
            // `pointWith` returns a selected point, and adding one of those changes the selection.
            // Clearing the flag keeps the selection as it was.
            point.selected = false;
            model.add(point);
        }
    }
    // The points with their groups restored from a table, nothing selected.
    void restoreGroup(const ControlPointsModel::Groups& groups) {
        // Hands the model its own rows back, so only the groups and the selection change. The two
        // empty arguments are the selection and the stored names.
        model.reset(model.getData(), {}, groups, {});
    }
    QVariant role(ControlPointID id, const char* name) const {
        return model.data(model.index(model.rowOf(id)), roleOf(model, name));
    }
    // A reference into the model's own rows, to be used before the rows change next. Tests that
    // edit a point copy it first and hand the copy to `refreshElem`. The id has to be in the list.
    const ControlPoint& row(ControlPointID id) const {
        return model.getData()[std::size_t(model.rowOf(id))];
    }
    // The ids in the order they were selected, with the main point first. `selectedRows` below
    // reads the flags of the points instead, in row order; comparing both shows whether the two
    // records of the selection agree.
    std::vector<ControlPointID> selection() const {
        const auto& ids = model.getSelectedControlPoints();
        return std::vector<ControlPointID>(ids.begin(), ids.end());
    }
    QVariant slider(int row, const char* name) const {
        return sliders->data(sliders->index(row, 0), roleOf(*sliders, name));
    }
    std::vector<ControlPointID> selectedRows() const {
        std::vector<ControlPointID> ids;
        for (const ControlPoint& point : model.getData())
            if (point.selected) ids.push_back(point.id);
        return ids;
    }
    // A list, not a single id, so that a second point wrongly marked as main would show up in the
    // comparison.
    std::vector<ControlPointID> mains() const {
        std::vector<ControlPointID> ids;
        for (const ControlPoint& point : model.getData())
            if (role(point.id, "cp_selected_as_main").toBool()) ids.push_back(point.id);
        return ids;
    }
};

using cptest::Ids;

}  // namespace

class ControlPointModelsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once, before the first test and its data rows.
    void initTestCase() {
        filtertest::useFilter(QStringLiteral("Quillon"));
        cptest::registerControlPointTypes();
    }

    // ---- Slider rows
    // -----------------------------------------------------------------------------

    void sliderRowsChangeOnlyWhatDiffers_data() {
        // `from` and `to` are the row counts before and after. `change` names an edit made to the
        // new list before it is handed over, with an empty string for none.
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("equal list") << 4 << "" << 4 << QStringList();
        QTest::newRow("value of row 3") << 4 << "value" << 4 << QStringList{"changed 3"};
        QTest::newRow("diverging flag of row 1")
            << 4 << "diverges" << 4 << QStringList{"changed 1"};
        // Descriptors at new addresses with the same content count as equal, so the model must
        // compare what they hold and not their pointers.
        QTest::newRow("descriptors copied") << 4 << "copies" << 4 << QStringList();
        // The first 12 rows are equal in both lists, so only the tail is announced, as rows 12 to
        // 15.
        QTest::newRow("12 to 16") << 12 << "" << 16 << QStringList{"inserted 12-15"};
        QTest::newRow("16 to 0") << 16 << "" << 0 << QStringList{"removed 0-15"};
    }

    void sliderRowsChangeOnlyWhatDiffers() {
        QFETCH(int, from);
        QFETCH(QString, change);
        QFETCH(int, to);
        QFETCH(QStringList, expected);
        const ControlPoint::ParameterInfos descriptors = manyDescriptors();
        ControlPointSliderParametersModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Filled before the log is attached, so the first insertion is not among the lines
        // compared below.
        model.reset(slidersOf(descriptors, from));
        Log log(model);
        // Made from the same descriptors as the first list, so that the two differ only in length
        // and in the edit that follows.
        ControlPoint::Sliders next = slidersOf(descriptors, to);
        // Row 3 held 3 before. The edits to rows 1 and 3 need a list of at least four rows, which
        // the data rows that ask for them provide.
        if (change == "value") next[3].value = 3.5;
        if (change == "diverges") next[1].valueDiverges = true;
        if (change == "copies")
            for (auto& slider : next)
                slider.info = std::make_shared<const KavParameterInfo>(*slider.info);
        model.reset(next);
        QCOMPARE(log.take(), expected);
        QCOMPARE(model.rowCount(), to);
    }

    void sliderRolesAndInvalidRequests() {
        const ControlPoint::ParameterInfos descriptors = placementDescriptors();
        ControlPointSliderParametersModel model;
        // The ten roles run from 257 to 266, starting one above `Qt::UserRole`, which is 256. That
        // is why 256 and 267 are the numbers just outside that are tried below.
        QCOMPARE(model.roleNames().size(), 10);
        QCOMPARE(model.roleNames().value(257), QByteArray("name"));
        QCOMPARE(model.roleNames().value(266), QByteArray("groupTitle"));
        ControlPoint::Sliders sliders = slidersOf(descriptors, 3);
        sliders[2].valueDiverges = true;
        model.reset(sliders);
        const QModelIndex last = model.index(2, 0);
        QCOMPARE(model.data(last, roleOf(model, "name")), QVariant("brightness"));
        QCOMPARE(model.data(last, roleOf(model, "UIname")), QVariant("Brightness"));
        QCOMPARE(model.data(last, roleOf(model, "minValue")), QVariant(-100.0));
        QCOMPARE(model.data(last, roleOf(model, "maxValue")), QVariant(100.0));
        QCOMPARE(model.data(last, roleOf(model, "units")), QVariant("%"));
        // `slidersOf` gave row 2 the value 2.
        QCOMPARE(model.data(last, roleOf(model, "currentValue")), QVariant(2.0));
        QCOMPARE(model.data(last, roleOf(model, "valueDiverges")), QVariant(true));
        QVERIFY(!model.data(last, 256).isValid());
        QVERIFY(!model.data(last, 267).isValid());
        // Three rows end at index 2, so row 3 does not exist. Neither this request nor one with an
        // empty index may read past the list; both answer an invalid value.
        QVERIFY(!model.data(model.index(3, 0), 257).isValid());
        QVERIFY(!model.data(QModelIndex(), 257).isValid());
    }

    // ---- Rows
    // ------------------------------------------------------------------------------------

    void rolesOfANewAndAFilledList() {
        Points points;
        QCOMPARE(points.model.rowCount(), 0);
        // In the order of the role numbers: the sixteen names take 257 to 272, so 256 and 273
        // below lie just outside. A role inserted in the middle would shift the later ones and
        // fail here.
        const QList<QByteArray> names{"cp_name",           "cp_id",
                                      "cp_active",         "cp_visible",
                                      "cp_center",         "cp_center_ui",
                                      "cp_diameter",       "cp_diameter_ui",
                                      "cp_inking",         "cp_selected",
                                      "cp_color",          "cp_hovered",
                                      "cp_type",           "cp_selected_as_main",
                                      "cp_parent_hovered", "cp_unreached_color"};
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(points.model.roleNames().value(257 + i), names[i]);
        // The loop would not notice an extra role after the last name; the size does.
        QCOMPARE(points.model.roleNames().size(), names.size());
        points.add({4});
        QCOMPARE(points.role(4, "cp_name"), QVariant("Control Point 4"));
        QCOMPARE(points.role(4, "cp_center"), QVariant(QPointF(0.4, 0.4)));
        QCOMPARE(points.role(4, "cp_type").value<ControlPoint::Type>(), ControlPoint::REGULAR);
        QVERIFY(!points.model.data(points.model.index(0), 256).isValid());
        QVERIFY(!points.model.data(points.model.index(0), 273).isValid());
        QVERIFY(!points.model.data(points.model.index(1), 257).isValid());
    }

    void addingClearingAndRestoringNotify() {
        Points points;
        Log log(points.model);
        // The point comes in unselected, so only the row is announced and the slider rows stay
        // empty.
        points.add({1});
        QCOMPARE(log.take(), QStringList{"inserted 0-0"});
        QCOMPARE(points.sliders->rowCount(), 0);

        // This point arrives selected. The row is announced first and the selection after it, so a
        // listener that reacts to the selection already finds the row.
        points.model.add(pointWith(2, QPointF(0.5, 0.5), points.descriptors, {50, 0, 7}));
        QCOMPARE(log.take(), (QStringList{"inserted 1-1", "selection 1"}));
        QCOMPARE(points.selection(), Ids{2});
        QCOMPARE(points.slider(2, "currentValue"), QVariant(7.0));

        // Restoring the rows as they are announces none of them.
        points.model.reset(points.model.getData(), {2}, {}, {});
        QCOMPARE(log.take(), QStringList{"selection 1"});

        points.model.reset();
        // Clearing removes the rows first and then reports the empty selection.
        QCOMPARE(log.take(), (QStringList{"removed 0-1", "selection 0"}));
        points.add({3});
        // Drops the line of the insertion, so that the next comparison holds only what the
        // clearing sends. With nothing selected beforehand, that is the removal alone.
        log.take();
        points.model.reset();
        QCOMPARE(log.take(), QStringList{"removed 0-0"});
    }

    // What the menus and the panel's switches for all points read: the number of rows, and
    // whether every point is on or inked, each with its signal when it changes.
    void theCountAndTheSwitchesForAllPointsFollowTheRows() {
        Points points;
        QSignalSpy count(&points.model, &ControlPointsModel::countChanged);
        QSignalSpy active(&points.model, &ControlPointsModel::allActiveChanged);
        QSignalSpy inking(&points.model, &ControlPointsModel::allInkingChanged);
        // The flags are printed as 0 or 1, so "2 1 0" means two points, all on, not all inked.
        const auto read = [&points] {
            return QStringLiteral("%1 %2 %3")
                .arg(points.model.property("count").toInt())
                .arg(points.model.property("allActive").toBool())
                .arg(points.model.property("allInking").toBool());
        };
        // An empty list answers false to both questions, although "every point is on" would hold
        // for no points at all. The same is checked again after the last clearing.
        QCOMPARE(read(), QStringLiteral("0 0 0"));
        points.add({1, 2});
        QCOMPARE(read(), QStringLiteral("2 1 0"));
        // The points are added one by one, so the count changes twice. `allActive` turns true with
        // the first point and the second leaves it so, hence a single signal.
        QCOMPARE(count.count(), 2);
        QCOMPARE(active.count(), 1);

        // Edits a copy of the point and writes it back to its row, so the model can compare the
        // old and the new state.
        const auto setSwitches = [&points](ControlPointID id, bool on, bool inked) {
            ControlPoint point = points.row(id);
            point.active = on;
            point.inking = inked;
            points.model.refreshElem(std::size_t(points.model.rowOf(id)), point);
        };
        // One point switched off is enough to make `allActive` false. Inking one of two points
        // leaves `allInking` false, so that signal stays silent.
        setSwitches(1, false, true);
        QCOMPARE(read(), QStringLiteral("2 0 0"));
        QCOMPARE(active.count(), 2);
        QCOMPARE(inking.count(), 0);
        // Now both points are inked and `allInking` turns true. Point 1 is still off, so switching
        // on point 2, which was on anyway, changes nothing for `allActive`.
        setSwitches(2, true, true);
        QCOMPARE(read(), QStringLiteral("2 0 1"));
        QCOMPARE(inking.count(), 1);
        // A change that keeps both answers sends neither signal.
        setSwitches(2, true, true);
        QCOMPARE(active.count(), 2);
        QCOMPARE(inking.count(), 1);

        // Restoring replaces rows in place; clearing leaves nothing to be on.
        points.model.reset({pointWith(3, QPointF(0.3, 0.3), points.descriptors, {})}, {}, {}, {});
        QCOMPARE(read(), QStringLiteral("1 1 0"));
        QCOMPARE(count.count(), 3);
        points.model.reset();
        QCOMPARE(read(), QStringLiteral("0 0 0"));
        QCOMPARE(count.count(), 4);
        // The four changes: on with the first point, off when point 1 was switched off, on again
        // with the restored point 3, and off when the list was emptied.
        QCOMPARE(active.count(), 4);
    }

    void restoringSetsTypesAndSelection() {
        Points points;
        points.add({7, 3, 5, 9});
        // Typed as a group member but listed in no group, to show that restoring sets the types of
        // listed points only.
        ControlPoint stray = points.row(9);
        stray.type = ControlPoint::GROUP;
        points.model.refreshElem(std::size_t(points.model.rowOf(9)), stray);
        // The arguments are the rows, the selection, the groups and the stored names. The key of a
        // group is its main point, which is also the first id in its list.
        points.model.reset(points.model.getData(), {3}, {{7, {7, 3, 5}}}, {{7, "Sky"}});
        QCOMPARE(points.row(7).type, ControlPoint::GROUP_MAIN);
        QCOMPARE(points.row(3).type, ControlPoint::GROUP);
        QCOMPARE(points.row(5).type, ControlPoint::GROUP);
        QCOMPARE(points.row(9).type, ControlPoint::GROUP);  // in no group: kept as it came
        // A restored selection is taken as given: point 3 belongs to a group, yet the group is not
        // added, as `selectControlPoint` would do.
        QCOMPARE(points.selectedRows(), Ids{3});
        QCOMPARE(points.model.getGroupRealNames().at(7), std::string("Sky"));
    }

    void restoringKeepsOnlyWhatNamesARow() {
        Points points;
        std::vector<ControlPoint> rows{pointWith(1, QPointF(0.1, 0.1), points.descriptors, {}),
                                       pointWith(2, QPointF(0.2, 0.2), points.descriptors, {}),
                                       pointWith(1, QPointF(0.9, 0.9), points.descriptors, {})};
        // Has to be announced before the call that prints it. A message announced but never
        // printed fails the test, so this also checks that the warning is sent.
        QTest::ignoreMessage(QtWarningMsg, "Dropped a second control point with id 1");
        // In the selection, 8 names no row and the second 2 is a repeat, which leaves 2 and 1. The
        // group of 1 loses 8, the group of 6 goes because 6 is no row, and so does the empty group
        // of 4.
        points.model.reset(rows, {2, 8, 2, 1}, {{1, {1, 8, 2}}, {6, {6, 2}}, {4, {}}}, {});
        QCOMPARE(cptest::ids(points.model.getData()), (Ids{1, 2}));
        // Of two rows with the same id the first one stays, so the centre is (0.1, 0.1) and not
        // (0.9, 0.9).
        QCOMPARE(points.row(1).center, QPointF(0.1, 0.1));
        QCOMPARE(points.selection(), (Ids{2, 1}));
        QCOMPARE(points.model.getGroupsInfo().size(), std::size_t(1));
        QCOMPARE(points.model.getGroupsInfo().at(1), (std::deque<ControlPointID>{1, 2}));
        QCOMPARE(points.row(2).type, ControlPoint::GROUP);
        // The main point of the selection is the one selected first, here 2, although 2 is only a
        // member of the group whose main point is 1.
        QCOMPARE(points.mains(), Ids{2});
    }

    void slidersShowTheMainPointAndMarkDisagreement_data() {
        QTest::addColumn<double>("other");
        QTest::addColumn<bool>("diverges");
        QTest::newRow("0.2 against 0.5") << 0.5 << true;
        QTest::newRow("equal") << 0.2 << false;
        // NaN is unequal to every number, so it has to count as a disagreement.
        QTest::newRow("NaN") << std::nan("") << true;
    }

    void slidersShowTheMainPointAndMarkDisagreement() {
        QFETCH(double, other);
        QFETCH(bool, diverges);
        Points points;
        // Both points arrive selected, and the first one added becomes the main point. The sliders
        // therefore show its 0.2 whatever the other holds.
        points.model.add(pointWith(1, QPointF(0.1, 0.1), points.descriptors, {10, 0, 0.2}));
        points.model.add(pointWith(2, QPointF(0.2, 0.2), points.descriptors, {10, 0, other}));
        QCOMPARE(points.slider(2, "currentValue"), QVariant(0.2));
        QCOMPARE(points.slider(2, "valueDiverges"), QVariant(diverges));
        QCOMPARE(points.slider(0, "valueDiverges"), QVariant(false));
        // The mark belongs to the slider rows. The point's own sliders stay unmarked, so it cannot
        // travel with the data of the point.
        QVERIFY(!points.row(1).sliders[2].valueDiverges);
    }

    // ---- Selection
    // -------------------------------------------------------------------------------

    void selectingOnePoint() {
        Points points;
        points.add({1, 2, 3});
        // The second argument selects or deselects, the third clears the selection first.
        points.model.selectControlPoint(2, true, false);
        points.model.selectControlPoint(3, true, false);
        Log log(points.model);
        points.model.selectControlPoint(1, true, true);
        QCOMPARE(points.selection(), Ids{1});
        QCOMPARE(points.selectedRows(), Ids{1});
        QCOMPARE(points.mains(), Ids{1});
        // Clearing is a complete step of its own: the rows of points 2 and 3 change and an empty
        // selection is announced. Only then does row 0 change and the new selection follow.
        QCOMPARE(log.take(), (QStringList{"changed 1", "changed 2", "selection 0", "changed 0",
                                          "selection 1"}));
    }

    void selectingRefusesWhatIsDoneAlready() {
        Points points;
        points.add({1, 2});
        points.model.selectControlPoint(1, true, false);
        Log log(points.model);
        QTest::ignoreMessage(QtCriticalMsg, "Error! trying to select control point, that selected");
        points.model.selectControlPoint(1, true, false);
        // A refused request leaves no trace in the model: no row changes and no selection signal
        // is sent.
        QCOMPARE(log.take(), QStringList());
        // With the clear-first flag the point is no longer selected when the request is examined.
        QTest::ignoreMessage(QtCriticalMsg,
                             "Error! trying to unselect control point, that unselected");
        // The clearing has already taken place when the request is refused, so the selection ends
        // up empty all the same.
        points.model.selectControlPoint(1, false, true);
        QCOMPARE(points.selection(), Ids{});
        QTest::ignoreMessage(QtWarningMsg, "can not find control point 42");
        points.model.selectControlPoint(42, true, false);
        points.model.processSelections({42}, true);
        QCOMPARE(points.selection(), Ids{});
    }

    void selectingAMemberSelectsItsGroup() {
        Points points;
        points.add({5, 3, 8, 1});
        points.restoreGroup({{5, {5, 3, 8}}});
        points.model.selectControlPoint(8, true, false);
        // The ids come in the order of the group, with its main point first, not with the clicked
        // member 8 in front.
        QCOMPARE(points.selection(), (Ids{5, 3, 8}));
        QCOMPARE(points.mains(), Ids{5});
        points.model.selectControlPoint(1, true, false);
        // Deselecting works on the whole group too: taking away member 3 removes 5 and 8 with it,
        // which leaves point 1.
        points.model.selectControlPoint(3, false, false);
        QCOMPARE(points.selection(), Ids{1});
    }

    void deselectingTheMainPointPromotesTheNext() {
        Points points;
        points.add({4, 9});
        points.model.selectControlPoint(4, true, false);
        points.model.selectControlPoint(9, true, false);
        QCOMPARE(points.slider(2, "currentValue"), QVariant(4.0));
        Log log(points.model);
        points.model.selectControlPoint(4, false, false);
        QCOMPARE(points.selection(), Ids{9});
        // Row 0 changes because point 4 is deselected, row 1 because point 9 becomes the main
        // point and its role "cp_selected_as_main" turns true. The sliders then show the
        // brightness of 9.
        QCOMPARE(log.take(), (QStringList{"changed 0", "changed 1", "selection 1"}));
        QCOMPARE(points.mains(), Ids{9});
        QCOMPARE(points.slider(2, "currentValue"), QVariant(9.0));
    }

    void selectingAndDeselectingAll() {
        Points points;
        Log log(points.model);
        // With no points and nothing selected there is nothing to announce.
        points.model.setAllCpsSelection(false);
        QCOMPARE(log.take(), QStringList());
        points.add({1, 2});
        log.take();
        points.model.setAllCpsSelection(true);
        QCOMPARE(points.selection(), (Ids{1, 2}));
        log.take();
        points.model.setAllCpsSelection(true);
        // Selecting all when all are selected changes no row, yet the selection is announced again
        // with its size. A listener has to accept a repeat.
        QCOMPARE(log.take(), QStringList{"selection 2"});
        points.model.setAllCpsSelection(false);
        QCOMPARE(points.selectedRows(), Ids{});
        QCOMPARE(points.mains(), Ids{});
    }

    void selectingByRectangle_data() {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<bool>("clearFirst");
        QTest::addColumn<Ids>("before");
        QTest::addColumn<Ids>("expected");
        // Points 1 to 6 lie on the diagonal at 0.1 × id; group { 5: [5, 3, 6] }.
        QTest::newRow("regular points, edges included")
            << QRectF(0.1, 0.1, 0.1, 0.1) << true << Ids{4} << Ids{1, 2};
        // The rectangle runs from 0.45 to 0.55 and holds only point 5. As the main point of its
        // group it brings 3 and 6, which lie outside.
        QTest::newRow("main point brings its members")
            << QRectF(0.45, 0.45, 0.1, 0.1) << true << Ids{} << Ids{5, 3, 6};
        // Only point 3 lies between 0.25 and 0.35. It is a member and not the main point, so
        // neither it nor its group is selected.
        QTest::newRow("members alone select nothing")
            << QRectF(0.25, 0.25, 0.1, 0.1) << true << Ids{} << Ids{};
        // Points 1 to 4 lie between 0.05 and 0.45. Point 3 is a mere member and is left out, 4 and
        // 2 are selected already and keep their places, so only 1 is appended.
        QTest::newRow("adding keeps the selection, once each")
            << QRectF(0.05, 0.05, 0.4, 0.4) << false << Ids{4, 2} << Ids{4, 2, 1};
        // Negative width and height: the rectangle covers 0.1 to 0.2, as in the first row, and has
        // to select the same points.
        QTest::newRow("drawn from the far corner")
            << QRectF(0.2, 0.2, -0.1, -0.1) << true << Ids{} << Ids{1, 2};
    }

    void selectingByRectangle() {
        QFETCH(QRectF, rect);
        QFETCH(bool, clearFirst);
        QFETCH(Ids, before);
        QFETCH(Ids, expected);
        Points points;
        points.add({1, 2, 3, 4, 5, 6});
        points.restoreGroup({{5, {5, 3, 6}}});
        for (const ControlPointID id : before) points.model.selectControlPoint(id, true, false);
        points.model.selectControlPointsByRect(rect, clearFirst);
        QCOMPARE(points.selection(), expected);
        // `selectedRows` follows the rows, which were added in the order of their ids, while
        // `expected` follows the order of selection. Sorting makes the two comparable.
        Ids sorted = expected;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(points.selectedRows(), sorted);
    }

    // ---- Hover
    // -----------------------------------------------------------------------------------

    void hoveringAMainPointAnnouncesItsMembers() {
        Points points;
        points.add({5, 3, 8, 1});
        points.restoreGroup({{5, {5, 3, 8}}});
        Log log(points.model);
        points.model.setHoverState(5, true);
        // The hovered row is announced first, then each id in the group's list. That list starts
        // with the main point, so row 0 appears twice.
        QCOMPARE(log.take(), (QStringList{"changed 0", "changed 0", "changed 1", "changed 2"}));
        QCOMPARE(points.role(3, "cp_parent_hovered"), QVariant(true));
        QCOMPARE(points.role(8, "cp_parent_hovered"), QVariant(true));
        // The hovered main point is not its own parent, and point 1 is in no group, so neither is
        // marked.
        QCOMPARE(points.role(5, "cp_parent_hovered"), QVariant(false));
        QCOMPARE(points.role(1, "cp_parent_hovered"), QVariant(false));
        points.model.setHoverState(5, false);
        QCOMPARE(points.role(3, "cp_parent_hovered"), QVariant(false));
        points.model.setHoverState(1, true);
        // Only the last line is compared, since the log still holds those from the end of the
        // hover on point 5.
        QCOMPARE(log.take().last(), QStringLiteral("changed 3"));
        // An id without a row is ignored, with no signal.
        points.model.setHoverState(42, true);
        QCOMPARE(log.take(), QStringList());
    }

    // ---- Groups
    // ----------------------------------------------------------------------------------

    void groupingCopiesTheMainPoint() {
        Points points;
        points.add({5, 3, 8, 1});
        ControlPoint main = points.row(5);
        // Gives the main point switches that the others do not have, so the checks below can tell
        // that they were copied from it.
        main.active = false;
        main.inking = true;
        points.model.refreshElem(0, main);
        // The order matters: the point selected first, 5, becomes the main point of the group.
        for (const ControlPointID id : {5, 3, 8}) points.model.selectControlPoint(id, true, false);
        Log log(points.model);
        points.model.groupSelectedControlPoints(QStringLiteral("Group 1"));
        // One change for each member and no selection line, because grouping leaves the selection
        // as it is.
        QCOMPARE(log.take(), (QStringList{"changed 0", "changed 1", "changed 2"}));
        QCOMPARE(points.row(5).type, ControlPoint::GROUP_MAIN);
        QCOMPARE(points.row(5).name, QStringLiteral("Group 1"));
        for (const ControlPointID id : {3, 8}) {
            QCOMPARE(points.row(id).type, ControlPoint::GROUP);
            QCOMPARE(points.row(id).name, QStringLiteral("Control Point %1").arg(id));
            QVERIFY(!points.row(id).active);
            QVERIFY(points.row(id).inking);
            QVERIFY(points.row(id).sliders == points.row(5).sliders);
        }
        QCOMPARE(points.model.getGroupsInfo().at(5), (std::deque<ControlPointID>{5, 3, 8}));
        // The group's name replaces the main point's own, which is kept here under its id so that
        // it can be given back later.
        QCOMPARE(points.model.getGroupRealNames().at(5), std::string("Control Point 5"));
        QCOMPARE(points.selection(), (Ids{5, 3, 8}));
        // The three brightness values were 5, 3 and 8. After the copy they are equal, so the mark
        // is gone.
        QCOMPARE(points.slider(2, "valueDiverges"), QVariant(false));

        // Grouping again under the former main point keeps the name it had first.
        points.model.groupSelectedControlPoints(QStringLiteral("Group 2"));
        QCOMPARE(points.row(5).name, QStringLiteral("Group 2"));
        // Storing the current name again would have kept "Group 1" and lost the point's own.
        QCOMPARE(points.model.getGroupRealNames().at(5), std::string("Control Point 5"));

        // A former main point joining another group gets its own name back.
        points.model.setAllCpsSelection(false);
        // The selection is empty at this moment, so point 1 comes first and will be the main
        // point. Selecting 5 next brings its members 3 and 8.
        points.model.selectControlPoint(1, true, false);
        points.model.selectControlPoint(5, true, false);
        QCOMPARE(points.selection(), (Ids{1, 5, 3, 8}));
        points.model.groupSelectedControlPoints(QStringLiteral("Group 3"));
        QCOMPARE(points.row(5).name, QStringLiteral("Control Point 5"));
        QCOMPARE(points.row(5).type, ControlPoint::GROUP);
        // The old group is dissolved into the new one, so no point is left in two groups.
        QCOMPARE(points.model.getGroupsInfo().size(), std::size_t(1));
        QCOMPARE(points.model.getGroupsInfo().at(1), (std::deque<ControlPointID>{1, 5, 3, 8}));
        // The stored name is dropped once it has been given back.
        QVERIFY(!points.model.getGroupRealNames().count(5));
    }

    void ungroupingRestoresNames() {
        Points points;
        points.add({5, 3, 8});
        for (const ControlPointID id : {5, 3, 8}) points.model.selectControlPoint(id, true, false);
        points.model.groupSelectedControlPoints(QStringLiteral("Group 1"));
        Log log(points.model);
        points.model.ungroupSelectedControlPoints();
        QCOMPARE(log.take(), (QStringList{"changed 0", "changed 1", "changed 2"}));
        QCOMPARE(points.row(5).name, QStringLiteral("Control Point 5"));
        for (const ControlPointID id : {5, 3, 8})
            QCOMPARE(points.row(id).type, ControlPoint::REGULAR);
        QVERIFY(points.model.getGroupsInfo().empty());
        // The stored name outlives the ungrouping, unlike above, where the main point joined
        // another group.
        QCOMPARE(points.model.getGroupRealNames().at(5), std::string("Control Point 5"));
        QCOMPARE(points.selection(), (Ids{5, 3, 8}));

        // A restored group main without a stored name keeps the group's name.
        ControlPoint named = points.row(5);
        named.name = QStringLiteral("Sky group");
        points.model.refreshElem(0, named);
        // Restores the group with no stored names, so the ungrouping that follows finds none for
        // point 5 and leaves the name on the row.
        points.model.reset(points.model.getData(), {5, 3}, {{5, {5, 3}}}, {});
        points.model.ungroupSelectedControlPoints();
        QCOMPARE(points.row(5).name, QStringLiteral("Sky group"));
    }

    void removingTheSelection() {
        Points points;
        points.add({1, 3, 8, 9});
        points.model.reset(points.model.getData(), {3, 8}, {{3, {3, 8}}}, {{3, "Old"}});
        Log log(points.model);
        points.model.removeSelectedControlPoints();
        // Point 3 is in row 1. Once it is removed, point 8 moves up into row 1, so the same line
        // appears twice. The empty selection is announced once, after both removals.
        QCOMPARE(log.take(), (QStringList{"removed 1-1", "removed 1-1", "selection 0"}));
        QCOMPARE(cptest::ids(points.model.getData()), (Ids{1, 9}));
        QCOMPARE(points.selection(), Ids{});
        QVERIFY(points.model.getGroupsInfo().empty());
        // The group goes with its points, but the name stored for its main point stays.
        QCOMPARE(points.model.getGroupRealNames().at(3), std::string("Old"));
        QCOMPARE(points.sliders->rowCount(), 0);
        // With nothing selected the call does nothing and sends no signal.
        points.model.removeSelectedControlPoints();
        QCOMPARE(log.take(), QStringList());
    }
};

QTEST_MAIN(ControlPointModelsTest)
#include "ControlPointModelsTest.moc"
