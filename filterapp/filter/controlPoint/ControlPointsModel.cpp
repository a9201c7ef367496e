/*
 * Serves a flat list of control points to Qt views, with one role for a field and a few roles
 * derived from the selection and the groups. The rows sit in a generic container that is handed
 * this model with each change; selection and groups are kept beside it as lists of ids, so a
 * change there must also reach the rows' flags. Inserted, removed or changed rows lead through the
 * model's own signals to the count and the two switches. The slider rows are not tied to those
 * signals: refreshSliderParametersModel has to run once rows and selection are in place.
 */
#include "filter/controlPoint/ControlPointsModel.h"

#include <QDebug>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace ui::controlPoint {

namespace {

using Rows = ui::common::AbstractListModel<std::vector<ControlPoint>>;

// The getter's result goes through a QVariant constructor, so this suits field types that have
// one; the enum role uses QVariant::fromValue instead.
template <typename Field>
Rows::Role field(const char* name, Field getter) {
    // The getter is captured by copy, because the role outlives the call that builds it.
    return {name, [getter](const ControlPoint& point) { return QVariant(getter(point)); }};
}

}  // namespace

// The role lambdas that capture `this` read selection and groups, which are constructed after
// `rows`, so they may run only once construction is done.
ControlPointsModel::ControlPointsModel()
    : rows(
          {field("cp_name", [](const ControlPoint& p) { return p.name; }),
           field("cp_id", [](const ControlPoint& p) { return p.id; }),
           field("cp_active", [](const ControlPoint& p) { return p.active; }),
           field("cp_visible", [](const ControlPoint& p) { return p.visible; }),
           field("cp_center", [](const ControlPoint& p) { return p.center; }),
           field("cp_center_ui", [](const ControlPoint& p) { return p.centerUi; }),
           field("cp_diameter", [](const ControlPoint& p) { return p.diameter; }),
           field("cp_diameter_ui", [](const ControlPoint& p) { return p.diameterUi; }),
           field("cp_inking", [](const ControlPoint& p) { return p.inking; }),
           field("cp_selected", [](const ControlPoint& p) { return p.selected; }),
           field("cp_color", [](const ControlPoint& p) { return p.color; }),
           field("cp_hovered", [](const ControlPoint& p) { return p.hovered; }),
           {"cp_type", [](const ControlPoint& p) { return QVariant::fromValue(p.type); }},
           field("cp_selected_as_main",
                 [this](const ControlPoint& p) {
                     // No row stores which point is the main one, so a change of the selection's
                     // front has to be announced for the row separately.
                     return !selection.empty() && selection.front() == p.id;
                 }),
           field("cp_parent_hovered", [this](const ControlPoint& p) { return parentHovered(p); }),
           field("cp_unreached_color", [](const ControlPoint& p) { return p.unreachedColor(); })}) {
    connect(this, &QAbstractItemModel::rowsInserted, this, &ControlPointsModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &ControlPointsModel::countChanged);
    connect(this, &QAbstractItemModel::rowsInserted, this, &ControlPointsModel::refreshSwitches);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &ControlPointsModel::refreshSwitches);
    // A changed row may flip a switch, so each dataChanged scans the rows again; a switch signal
    // follows only if its result differs.
    connect(this, &QAbstractItemModel::dataChanged, this, &ControlPointsModel::refreshSwitches);
}

void ControlPointsModel::registerProperties(QQmlApplicationEngine& engine) {
    // A context property does not take ownership, so the model has to outlive its use in QML.
    engine.rootContext()->setContextProperty(QStringLiteral("ControlPointsModel"), this);
    engine.rootContext()->setContextProperty(QStringLiteral("ControlPointsSlidersModel"),
                                             &sliderModel);
}

int ControlPointsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows.rowCount();
}

QVariant ControlPointsModel::data(const QModelIndex& index, int role) const {
    return rows.data(index, role);
}

QHash<int, QByteArray> ControlPointsModel::roleNames() const { return rows.roleNames(); }

void ControlPointsModel::add(ControlPoint point) {
    const bool selected = point.selected;
    // The id joins the selection before the row is inserted, so whoever reacts to the insertion
    // already reads the right cp_selected_as_main.
    if (selected && !contains(selection, point.id)) selection.push_back(point.id);
    rows.appendElem(std::move(point), *this);
    if (!selected) return;
    refreshSliderParametersModel();
    Q_EMIT selectionChanged(selection.size());
}

// Selection and groups do not follow the new content, so `point` has to keep the row's id and its
// `selected` flag.
void ControlPointsModel::refreshElem(std::size_t row, const ControlPoint& point) {
    rows.updateElem(static_cast<int>(row), point, *this);
    refreshSliderParametersModel();
}

void ControlPointsModel::reset() {
    const bool hadSelection = !selection.empty();
    // The lists go before the rows, so that no role is worked out from ids whose rows are already
    // gone.
    selection.clear();
    groups.clear();
    realNames.clear();
    rows.setItems({}, *this);
    if (hadSelection) Q_EMIT selectionChanged(0);
}

void ControlPointsModel::reset(std::vector<ControlPoint> points, const Selection& newSelection,
                               const Groups& newGroups, const RealNames& newRealNames) {
    std::unordered_set<ControlPointID> ids;
    // This pass also fills `ids`, which the filters below rely on. It is captured by reference
    // because the algorithm may copy its predicate.
    std::erase_if(points, [&ids](const ControlPoint& point) {
        if (ids.insert(point.id).second) return false;
        qWarning().nospace() << "Dropped a second control point with id " << point.id;
        return true;
    });
    const auto names = [&ids](ControlPointID id) { return ids.count(id) != 0; };

    selection.clear();
    std::unordered_set<ControlPointID> selected;
    // Order is kept, as the front is the main point: a selection of 7, 3, 7, 9 with rows 3 and 7
    // becomes 7, 3.
    for (const ControlPointID id : newSelection)
        if (names(id) && selected.insert(id).second) selection.push_back(id);
    groups.clear();
    for (const auto& [key, members] : newGroups) {
        if (!names(key)) continue;
        // Members without a row drop out and the rest keep their order: 4, 5, 6 without a row 5
        // becomes 4, 6.
        std::deque<ControlPointID> kept;
        std::copy_if(members.begin(), members.end(), std::back_inserter(kept), names);
        if (!kept.empty()) groups.emplace(key, std::move(kept));
    }
    realNames = newRealNames;

    // A member of several groups takes its role in the last of them, in the order of `groups`.
    std::unordered_map<ControlPointID, ControlPoint::Type> roles;
    // Collecting the roles first spares a search through the groups for each point. Members 4, 6
    // make 4 the GROUP_MAIN and 6 a GROUP.
    for (const auto& [key, members] : groups)
        for (const ControlPointID member : members)
            roles[member] =
                members.front() == member ? ControlPoint::GROUP_MAIN : ControlPoint::GROUP;
    for (ControlPoint& point : points) {
        point.selected = selected.count(point.id) != 0;
        if (const auto role = roles.find(point.id); role != roles.end()) point.type = role->second;
    }
    // The lists are complete before the rows are published, since roles read them; the slider rows
    // come afterwards, because findRow needs the new rows.
    rows.setItems(std::move(points), *this);
    Q_EMIT selectionChanged(selection.size());
    refreshSliderParametersModel();
}

// Shows the main point's sliders and marks those on which another selected point disagrees. With A
// 10, B 5 on the main point and A 10, B 7, C 1 on another, B is marked and C is not shown.
void ControlPointsModel::refreshSliderParametersModel() {
    const ControlPoint* main = selection.empty() ? nullptr : findRow(selection.front());
    if (!main) {
        sliderModel.reset({});
        return;
    }
    // A copy, so that the divergence marks never reach the row itself.
    ControlPoint::Sliders shown = main->sliders;
    for (const ControlPointID id : selection) {
        const ControlPoint* point = findRow(id);
        if (!point) continue;
        for (const ControlPoint::Slider& slider : point->sliders) {
            // Sliders are matched by name, not position, as points may carry different sets; each
            // slider needs its `info` set.
            const auto same = std::find_if(shown.begin(), shown.end(), [&](const auto& candidate) {
                return candidate.info->name == slider.info->name;
            });
            // NaN differs from every value, itself included.
            if (same != shown.end() && !(same->value == slider.value)) same->valueDiverges = true;
        }
    }
    sliderModel.reset(shown);
}

const std::vector<ControlPoint>& ControlPointsModel::getData() const { return rows.items(); }

const ControlPointsModel::Selection& ControlPointsModel::getSelectedControlPoints() const {
    return selection;
}

const ControlPointsModel::Groups& ControlPointsModel::getGroupsInfo() const { return groups; }

const ControlPointsModel::RealNames& ControlPointsModel::getGroupRealNames() const {
    return realNames;
}

// Tries the remembered row first and rebuilds the table on a miss, so an unknown id costs a full
// pass on each call. With ids 5, 8, 9, removing 5 leaves 8 remembered at row 1, which now holds 9;
// the rebuild finds 8 at row 0.
int ControlPointsModel::rowOf(ControlPointID id) const {
    const std::vector<ControlPoint>& points = rows.items();
    // The range is checked before the id, because a remembered row may lie past the end after a
    // removal.
    const auto holds = [&points, id](int row) {
        return row >= 0 && static_cast<std::size_t>(row) < points.size() &&
               points[static_cast<std::size_t>(row)].id == id;
    };
    if (const auto known = rowsById.find(id); known != rowsById.end() && holds(known->second))
        return known->second;
    rowsById.clear();
    // emplace keeps the first row of an id that occurs twice.
    for (std::size_t row = 0; row < points.size(); ++row)
        rowsById.emplace(points[row].id, static_cast<int>(row));
    const auto found = rowsById.find(id);
    return found == rowsById.end() ? -1 : found->second;
}

bool ControlPointsModel::allActive() const { return everyActive; }

bool ControlPointsModel::allInking() const { return everyInking; }

bool ControlPointsModel::everyRow(bool ControlPoint::*field) const {
    const std::vector<ControlPoint>& points = rows.items();
    // std::all_of is true for an empty range, hence the separate test.
    return !points.empty() &&
           std::all_of(points.begin(), points.end(),
                       [field](const ControlPoint& point) { return point.*field; });
}

void ControlPointsModel::refreshSwitches() {
    const bool active = everyRow(&ControlPoint::active);
    const bool inking = everyRow(&ControlPoint::inking);
    // std::exchange stores the new value before the signal goes out, so a handler reading the
    // property gets the new one.
    if (std::exchange(everyActive, active) != active) Q_EMIT allActiveChanged();
    if (std::exchange(everyInking, inking) != inking) Q_EMIT allInkingChanged();
}

bool ControlPointsModel::contains(const std::deque<ControlPointID>& ids, ControlPointID id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The pointer leads into the row storage: use it only until rows are next added, removed or
// replaced.
const ControlPoint* ControlPointsModel::findRow(ControlPointID id) const {
    const int row = rowOf(id);
    return row < 0 ? nullptr : &rows.items()[static_cast<std::size_t>(row)];
}

// Used when a derived role changes though the row itself does not. An empty role list tells views
// that any role may have changed.
void ControlPointsModel::announce(ControlPointID id) {
    const int row = rowOf(id);
    if (row < 0) return;
    const QModelIndex changed = index(row, 0);
    Q_EMIT dataChanged(changed, changed, {});
}

// Sets only the row's flag; the caller keeps the selection list in step.
void ControlPointsModel::setSelected(ControlPointID id, bool selected) {
    const int row = rowOf(id);
    if (row < 0) return;
    rows.modifyElem(
        row, [selected](ControlPoint& point) { point.selected = selected; }, *this);
}

// Looks for the group that lists the point and reads the hover flag of its main row. A main point
// itself yields false.
bool ControlPointsModel::parentHovered(const ControlPoint& point) const {
    if (point.type != ControlPoint::GROUP) return false;
    for (const auto& [key, members] : groups) {
        if (!contains(members, point.id)) continue;
        const ControlPoint* main = findRow(key);
        return main && main->hovered;
    }
    return false;
}

}  // namespace ui::controlPoint
