/*
 * Applies edits of curve points and gamma to the model and records them for undo with the filter's
 * corrections before and after. Single actions hand their command to the history at once, while
 * moves gather in one pending command until applyPendingHistoryCommand. Edits need a living filter
 * controller and otherwise leave the model as it was. Model changes are passed on as dataUpdated
 * unless one of two flags holds them back. The configuration supplies the keys under which curves
 * are written to and read from dictionaries.
 */
#include "curve/LACController.h"

#include <QDebug>
#include <QJsonArray>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <cmath>
#include <utility>
#include <vector>

#include "common/UICommon.h"
#include "history/HistoryCommandController.h"
#include "qelframework/Curves.h"
#include "qelframework/ValueArray.h"

namespace ui::curve {

namespace {

// The smallest distance, in x, between two points of a curve, and the smallest distance between
// the y of the low and of the high point.
constexpr float kMinimumPointDistance = 0.02F;
// The end points are kept this far apart in x as well, by moveLowPoint and moveHighPoint.
constexpr float kMinimumEndDistance = 0.2F;
// Limits for the x of a dragged middle point, applied after its conversion to curve coordinates.
constexpr float kMiddleMin = 0.02F;
constexpr float kMiddleMax = 0.98F;
// Channels 0 to 3, which are R, G, B and RGB in UICommon, can have a record here; L and TOTAL
// cannot.
constexpr int kConfiguredChannels = 4;

std::string key(const QString& text) { return text.toStdString(); }

// A number stored under `name`; nothing when absent.
bool readNumber(const Qel::Dictionary& dictionary, const QString& name, float& out) {
    // The invalid default tells an absent key from a stored zero; when absent, `out` keeps its
    // value.
    const Qel::Value value = dictionary.GetValueForKey(key(name), Qel::Value::InvalidValue());
    if (!value.IsValid()) return false;
    out = static_cast<float>(value.AsDouble());
    return true;
}

}  // namespace

LACController::LACController(const QJsonObject& configuration,
                             std::shared_ptr<ui::history::HistoryCommandController> history,
                             std::shared_ptr<LACModel> model, QObject* parent)
    : QObject(parent),
      model(model ? std::move(model) : std::make_shared<LACModel>()),
      history(std::move(history)) {
    // Written with `this->` because the constructor parameter of the same name hides the member
    // and may have been moved from.
    connect(this->model.get(), &QAbstractItemModel::dataChanged, this,
            &LACController::relayModelChange);
    processEngineConfiguration(configuration);
}

LACController::~LACController() = default;

void LACController::processEngineConfiguration(const QJsonObject& configuration) {
    const QJsonArray rows = configuration.value(QStringLiteral("parameters")).toArray();
    // Quillon configures its one luminance curve only: fewer rows than channels are by design.
    if (rows.size() != kConfiguredChannels)
        qDebug() << "LAC channels configuration does not match underlying data, only matched "
                    "subset will be used";
    // The id, not the row's position, picks the channel, so rows may come in any order. A row
    // without an id counts as channel 0, the later of two rows with the same id wins, and rows
    // after the fourth are not read.
    for (int i = 0; i < std::min<int>(static_cast<int>(rows.size()), kConfiguredChannels); ++i) {
        const QJsonObject row = rows.at(i).toObject();
        const int id = row.value(QStringLiteral("id")).toInt(0);
        if (id < 0 || id >= kConfiguredChannels) {
            qWarning() << "LAC channel configuration with an unknown id skipped:" << id;
            continue;
        }
        const auto text = [&row](const char* name) {
            return row.value(QLatin1String(name)).toString();
        };
        // Absent texts become empty strings. An empty group marks the channel as not configured,
        // and both writing and reading a state skip it.
        channels[static_cast<std::size_t>(id)] =
            ChannelRecord{text("name"),   text("low_x"),  text("low_y"), text("high_x"),
                          text("high_y"), text("points"), text("gamma"), text("group")};
    }
}

void LACController::populateDictionary(Qel::Dictionary& dictionary) const {
    for (int channel = 0; channel < kConfiguredChannels; ++channel) {
        const ChannelRecord& record = channels[static_cast<std::size_t>(channel)];
        if (record.group.isEmpty()) continue;
        const QModelIndex parent = model->index(0, channel);
        const int count = model->rowCount(parent);
        Qel::Dictionary curve;
        Qel::ValueArray middle;
        for (int row = 0; row < count; ++row) {
            const QModelIndex index = model->index(row, channel);
            const double x = model->data(index, LACModel::XRole).toDouble();
            const double y = model->data(index, LACModel::YRole).toDouble();
            // Row 0 is the low point, the last row the high point, and those between go to the
            // list: of four rows, 1 and 2 are middle points. A lone row is written as the low
            // point only.
            if (row == 0) {
                curve.SetValueForKey(key(record.lowX), Qel::Value(x));
                curve.SetValueForKey(key(record.lowY), Qel::Value(y));
            } else if (row == count - 1) {
                curve.SetValueForKey(key(record.highX), Qel::Value(x));
                curve.SetValueForKey(key(record.highY), Qel::Value(y));
            } else {
                middle.Append(
                    Qel::Value(Qel::Dictionary{{"X", Qel::Value(x)}, {"Y", Qel::Value(y)}}));
            }
        }
        // Written even without middle points, so that setParameters finds the key and passes the
        // model an empty list.
        curve.SetValueForKey(key(record.points), Qel::Value(middle));
        curve.SetValueForKey(key(record.gamma),
                             Qel::Value(model->data(parent, LACModel::GammaRole).toDouble()));
        dictionary.SetValueForKey(key(record.group), Qel::Value(curve));
    }
}

Qel::Dictionary LACController::getCurrentState() const {
    Qel::Dictionary state;
    populateDictionary(state);
    return state;
}

void LACController::setParameters(const Qel::Dictionary& dictionary) {
    // While this is set, relayModelChange emits nothing, so taking over a stored state is not
    // reported as a change made here.
    applyingParameters.store(true);
    for (int channel = 0; channel < kConfiguredChannels; ++channel) {
        const ChannelRecord& record = channels[static_cast<std::size_t>(channel)];
        if (record.group.isEmpty()) continue;
        const Qel::Value stored =
            dictionary.GetValueForKey(key(record.group), Qel::Value::InvalidValue());
        // A dictionary may hold only some of the curves: an absent group leaves that channel as it
        // is, and so does an absent part within a group.
        if (!stored.IsValid()) continue;
        const Qel::Dictionary curve = stored.AsDictionary();
        Point low;
        // Both coordinates must be present; with only one of them the point stays where it is.
        if (readNumber(curve, record.lowX, low.first) && readNumber(curve, record.lowY, low.second))
            model->setLowPoint(channel, low.first, low.second);
        const Qel::Value points =
            curve.GetValueForKey(key(record.points), Qel::Value::InvalidValue());
        if (points.IsValid()) {
            std::vector<Point> middle;
            for (const Qel::Value& element : points.AsValueArray()) {
                const Qel::Dictionary point = element.AsDictionary();
                middle.emplace_back(static_cast<float>(point.GetValueForKey("X").AsDouble()),
                                    static_cast<float>(point.GetValueForKey("Y").AsDouble()));
            }
            model->updateMiddlePoints(middle, channel);
        }
        Point high;
        if (readNumber(curve, record.highX, high.first) &&
            readNumber(curve, record.highY, high.second))
            model->setHighPoint(channel, high.first, high.second);
        float gamma = 0.0F;
        if (readNumber(curve, record.gamma, gamma)) model->updateGamma(channel, gamma);
    }
    applyingParameters.store(false);
}

void LACController::setKavCorrectionController(
    const std::weak_ptr<ui::history::ICorrectionController>& controller) {
    // Held weakly, so that this object does not keep the filter controller alive.
    filterController = controller;
}

void LACController::registerProperties(QQmlApplicationEngine& engine) {
    QQmlContext* context = engine.rootContext();
    // The context takes no ownership: this object and the model have to outlive the engine's use
    // of them.
    context->setContextProperty(QStringLiteral("LACController"), this);
    context->setContextProperty(QStringLiteral("LACModel"), model.get());
}

std::shared_ptr<LACModel> LACController::getModel() const { return model; }

void LACController::relayModelChange() {
    // The exchange sets the flag back as it reads it, so a false stored by reset(false) swallows
    // exactly one model change. The next change is reported again, unless parameters are being
    // applied.
    if (!reportChanges.exchange(true)) return;
    if (!applyingParameters.load()) Q_EMIT dataUpdated();
}

std::shared_ptr<ui::history::ICorrectionController> LACController::lockFilterController() const {
    // The returned pointer keeps the controller alive for the whole of the calling edit.
    return filterController.lock();
}

bool LACController::checkChannel(int channel, const char* operation) {
    if (LACModel::isChannel(channel)) return true;
    qWarning().nospace() << operation << " requested for incorrect curve channel: " << channel;
    return false;
}

void LACController::moveLowPoint(Point position, int index, int channel) {
    const auto [low, high] = model->getSidePoints(model->index(0, channel));
    // Keeps x from 0 to 0.2 left of the high point: with that at x 1, a drag to 0.9 stops at 0.8.
    const float x = position.first < 0.0F ? 0.0F : std::min(position.first, high.first - 0.2F);
    // A y closer than 0.2 to the high point's is refused by keeping the old y, while x still
    // moves. Only the distance counts, so the low point may lie above the high one.
    const float y = std::abs(high.second - position.second) < kMinimumEndDistance ? low.second
                                                                                  : position.second;
    model->moveCP(channel, static_cast<unsigned long>(index), x, y);
}

void LACController::moveHighPoint(Point position, int index, int channel) {
    const auto [low, high] = model->getSidePoints(model->index(0, channel));
    // Mirrors moveLowPoint: with the low point at x 0.3, a drag to 0.4 stops at 0.5, and one to
    // 1.2 stops at 1.
    const float x = low.first + kMinimumEndDistance > position.first
                        ? low.first + kMinimumEndDistance
                        : std::min(position.first, 1.0F);
    const float y = std::abs(low.second - position.second) < kMinimumEndDistance ? high.second
                                                                                 : position.second;
    model->moveCP(channel, static_cast<unsigned long>(index), x, y);
}

void LACController::moveMidPoint(Point position, int index, int channel) {
    const QModelIndex first = model->index(0, channel);
    const auto [low, high] = model->getSidePoints(first);
    const float gamma = model->data(first, LACModel::GammaRole).toFloat();
    // Middle points are stored relative to gamma and the end points, so the normalised position is
    // converted before it is limited and stored.
    const Point curve = Qel::NormCoordinatesToLACCoordinates(gamma, position, low, high);
    const float x = curve.first < kMiddleMin ? kMiddleMin : std::min(curve.first, kMiddleMax);
    const int count = model->rowCount(first);
    for (int j = 0; j < count; ++j) {
        // The dragged point must not be compared with itself, or small steps would be refused.
        if (j == index) continue;
        const float other = model->data(model->index(j, channel), LACModel::XRole).toFloat();
        // The stored x of the other points is compared with the converted and with the unconverted
        // position, as end points are stored unconverted. Less than 0.02 from either refuses the
        // move: a point at 0.50 blocks 0.51.
        if (std::abs(other - x) < kMinimumPointDistance ||
            std::abs(other - position.first) < kMinimumPointDistance) {
            // Refused: the views read the model again, so that the dragged handle goes back.
            model->notifyAll();
            return;
        }
    }
    model->moveCP(channel, static_cast<unsigned long>(index), x, curve.second);
}

// Returns the new point's index, which the caller can use to go on dragging it. Nothing is
// returned, and nothing changed, for a wrong channel, a missing filter, a position outside the end
// points or one too close to a point in x.
boost::optional<int> LACController::addCP(int channel, QPointF pos) {
    if (!checkChannel(channel, "Adding a curve point")) return boost::none;
    const QModelIndex first = model->index(0, channel);
    const float gamma = model->data(first, LACModel::GammaRole).toFloat();
    const auto [low, high] = model->getSidePoints(first);
    const Point position{static_cast<float>(pos.x()), static_cast<float>(pos.y())};
    const Point curve = Qel::NormCoordinatesToLACCoordinates(gamma, position, low, high);
    const auto filter = lockFilterController();
    if (!filter) return boost::none;
    // The end points are stored in normalised coordinates, so this test takes the position before
    // conversion.
    if (static_cast<double>(low.first) > pos.x() || pos.x() > static_cast<double>(high.first))
        return boost::none;
    const int count = model->rowCount(first);
    for (int row = 0; row < count; ++row) {
        const float x = model->data(model->index(row, channel), LACModel::XRole).toFloat();
        // With a point stored at 0.50, a new one at 0.51 is refused and one at 0.53 is not.
        if (std::abs(x - curve.first) < kMinimumPointDistance) return boost::none;
    }
    // Has to be read before the model changes; pushCommand reads the state after it.
    const Qel::Dictionary before = filter->getCorrections(true);
    const int index = model->addCP(channel, curve.first, curve.second);
    pushCommand(Operation::ADD_POINT, before, channel, *filter);
    return index;
}

void LACController::moveCP(int channel, int index, QPointF pos) {
    if (!checkChannel(channel, "Moving a curve point")) return;
    const auto filter = lockFilterController();
    if (!filter) return;
    const Point position{static_cast<float>(pos.x()), static_cast<float>(pos.y())};
    // The kind of point decides which limits apply, and an index without a point ends the call
    // before any state is read.
    const int type = model->getPointType(model->index(index, channel));
    if (type == LACModel::NoPoint) {
        qWarning() << "Tried to move non existing LAC CP" << index << "of channel" << channel;
        return;
    }
    // Taken ahead of the move, as the first move of a drag supplies the state that undo returns
    // to.
    const Qel::Dictionary before = stateBeforeMove(*filter);
    if (type == LACModel::LowPoint) {
        moveLowPoint(position, index, channel);
    } else if (type == LACModel::HighPoint) {
        moveHighPoint(position, index, channel);
    } else {
        moveMidPoint(position, index, channel);
    }
    extendPendingCommand(Operation::MOVE_POINT, before, channel, *filter);
}

void LACController::doubleClickCP(int channel, int index) {
    if (!checkChannel(channel, "Double click on a curve point")) return;
    const auto filter = lockFilterController();
    if (!filter) return;
    const QModelIndex point = model->index(index, channel);
    const int type = model->getPointType(point);
    if (type == LACModel::NoPoint) {
        qWarning() << "Tried to double click non existing LAC CP" << index << "of channel"
                   << channel;
        return;
    }
    const Qel::Dictionary before = filter->getCorrections(true);
    // A middle point can be removed, but a curve keeps its two ends, so those are reset instead.
    if (type == LACModel::MiddlePoint) {
        model->removeCP(point);
    } else {
        model->resetCP(point);
    }
    // Resetting an end point leaves it in place on the curve, so it is recorded as a move, not a
    // deletion.
    pushCommand(type == LACModel::MiddlePoint ? Operation::DELETE_POINT : Operation::MOVE_POINT,
                before, channel, *filter);
}

void LACController::moveMidtoneHandle(int channel, LACHandleType type, double x) {
    if (!checkChannel(channel, "Moving a midtone handle")) return;
    const auto filter = lockFilterController();
    if (!filter) return;
    const Qel::Dictionary before = stateBeforeMove(*filter);
    const QModelIndex first = model->index(0, channel);
    const auto [low, high] = model->getSidePoints(first);
    switch (type) {
        case MIDTONE:
            // For this handle x is the new gamma itself, not a position.
            model->updateGamma(channel, static_cast<float>(x));
            break;
        case HIGH_POINT:
            // The high point's own y is passed back, so only x can change, whichever way the
            // distance test in moveHighPoint goes.
            moveHighPoint(Point{static_cast<float>(x), high.second},
                          model->getHighPointIndex(first), channel);
            break;
        case LOW_POINT:
            // The low point is row 0 of its channel, so its index needs no lookup.
            moveLowPoint(Point{static_cast<float>(x), low.second}, 0, channel);
            break;
    }
    extendPendingCommand(Operation::HIGHLIGHTS_AND_SHADOWS, before, channel, *filter);
}

void LACController::reset(bool report) {
    const auto filter = lockFilterController();
    if (!filter) return;
    const Qel::Dictionary before = filter->getCorrections(true);
    // Stored before the reset, because the model's change signal arrives during it and
    // relayModelChange then reads the flag.
    reportChanges.store(report);
    model->reset(false, 0, true);
    // An unreported reset leaves no history entry either. The command needs one channel although
    // all curves were reset, and RGB is passed for it.
    if (report)
        pushCommand(Operation::RESET_ALL_CURVES, before, ui::common::UICommon::RGB, *filter);
}

// The argument's type picks the overload: reset(0) resets channel 0, whereas reset(false) resets
// all curves without reporting it.
void LACController::reset(int channel) {
    if (!checkChannel(channel, "Reset curve")) return;
    const auto filter = lockFilterController();
    if (!filter) return;
    const Qel::Dictionary before = filter->getCorrections(true);
    model->reset(true, channel, true);
    pushCommand(Operation::RESET_CURVE, before, channel, *filter);
}

void LACController::applyPendingHistoryCommand() {
    if (!pendingCommand) {
        qCritical() << "Imposible to store empty command!";
        return;
    }
    // release() leaves pendingCommand empty, so the next move starts a new command with a fresh
    // before state.
    history->addHistoryCommand(pendingCommand.release());
}

Qel::Dictionary LACController::stateBeforeMove(
    const ui::history::ICorrectionController& filter) const {
    // While a command is pending its own before state stands, and extendPendingCommand ignores the
    // empty dictionary returned here. This spares reading the corrections at each step of a drag.
    return pendingCommand ? Qel::Dictionary() : filter.getCorrections(true);
}

// To be called after the model has changed, since the after state is read from the filter here.
void LACController::pushCommand(Operation operation, const Qel::Dictionary& before, int channel,
                                const ui::history::ICorrectionController& filter) {
    history->addHistoryCommand(new ui::history::LACHistoryCommand(
        ui::history::HistoryCommandController::LAC_ADJUST, operation, filter.getCorrections(true),
        before, static_cast<ui::common::UICommon::ColorChannel>(channel), filterController,
        *history));
}

void LACController::extendPendingCommand(Operation operation, const Qel::Dictionary& before,
                                         int channel,
                                         const ui::history::ICorrectionController& filter) {
    // Later moves replace only the after state; operation, channel and before state stay those of
    // the first. Fifty steps of a drag thus make one history entry, and moves of other points join
    // it too until applyPendingHistoryCommand is called.
    if (pendingCommand) {
        pendingCommand->setAfterState(filter.getCorrections(true));
        return;
    }
    pendingCommand = std::make_unique<ui::history::LACHistoryCommand>(
        ui::history::HistoryCommandController::LAC_ADJUST, operation, filter.getCorrections(true),
        before, static_cast<ui::common::UICommon::ColorChannel>(channel), filterController,
        *history);
}

}  // namespace ui::curve
