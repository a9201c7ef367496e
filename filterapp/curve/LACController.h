#pragma once

#include <QJsonObject>
#include <QObject>
#include <QPointF>
#include <QString>
#include <array>
#include <atomic>
#include <boost/optional.hpp>
#include <memory>

#include "curve/LACModel.h"
#include "history/ICorrectionController.h"
#include "history/LACHistoryCommand.h"
#include "qelframework/Dictionary.h"

class QQmlApplicationEngine;

namespace ui::history {
class HistoryCommandController;
}

namespace ui::curve {

// The editing side of levels and curves: reads from the correction-model file which channels the
// filter has and under which engine keys their curves are stored, turns the curve model into the
// engine's dictionary form and back, and carries out every edit of a curve with its limits, each
// recorded as a history entry. Drags and slider movements keep one pending entry that
// applyPendingHistoryCommand records. QML reaches it as "LACController". GUI thread only.
class LACController : public QObject {
    Q_OBJECT
public:
    enum LACHandleType : int { LOW_POINT = 0, MIDTONE = 1, HIGH_POINT = 2 };
    Q_ENUM(LACHandleType)

    using Point = LACModel::Point;

    // `configuration` is the "LAC_channels" object of the correction-model file; an empty
    // `model` makes the controller create its own.
    LACController(const QJsonObject& configuration,
                  std::shared_ptr<ui::history::HistoryCommandController> history,
                  std::shared_ptr<LACModel> model = nullptr, QObject* parent = nullptr);
    ~LACController() override;

    void processEngineConfiguration(const QJsonObject& configuration);
    // Writes the engine form of every configured channel under its group key.
    void populateDictionary(Qel::Dictionary& dictionary) const;
    Qel::Dictionary getCurrentState() const;
    // Reads the engine form back into the model; parts the dictionary lacks stay as they are.
    // Emits no dataUpdated: the caller updates the engine.
    void setParameters(const Qel::Dictionary& dictionary);
    void setKavCorrectionController(
        const std::weak_ptr<ui::history::ICorrectionController>& controller);
    // Publishes the controller as "LACController" and its model as "LACModel".
    void registerProperties(QQmlApplicationEngine& engine);
    std::shared_ptr<LACModel> getModel() const;

    // The limits of the end points and of a middle point, applied to point `index` of `channel`.
    void moveLowPoint(Point position, int index, int channel);
    void moveMidPoint(Point position, int index, int channel);
    void moveHighPoint(Point position, int index, int channel);

    // Adds a middle point at a normalised position; nothing when the position lies outside the
    // low-high range or within 0.02 (curve x) of a point.
    Q_INVOKABLE boost::optional<int> addCP(int channel, QPointF pos);
    Q_INVOKABLE void applyPendingHistoryCommand();
    Q_INVOKABLE void moveCP(int channel, int index, QPointF pos);
    // An end point goes back to its corner; a middle point is removed.
    Q_INVOKABLE void doubleClickCP(int channel, int index);
    Q_INVOKABLE void moveMidtoneHandle(int channel, ui::curve::LACController::LACHandleType type,
                                       double x);
    // Makes every channel neutral; with `report` false silently (no history, no dataUpdated).
    Q_INVOKABLE void reset(bool report = true);
    Q_INVOKABLE void reset(int channel);

Q_SIGNALS:
    // A curve changed through an edit; the filter controller renders.
    void dataUpdated();

private:
    // The engine keys of one channel's curve; a channel with an empty group is not configured.
    struct ChannelRecord {
        QString name;
        QString lowX;
        QString lowY;
        QString highX;
        QString highY;
        QString points;
        QString gamma;
        QString group;
    };
    using Operation = ui::history::LACHistoryCommand::LACHistoryOperationType;

    void relayModelChange();
    std::shared_ptr<ui::history::ICorrectionController> lockFilterController() const;
    // False, after a warning, for a channel outside 0 to 4.
    static bool checkChannel(int channel, const char* operation);
    void pushCommand(Operation operation, const Qel::Dictionary& before, int channel,
                     const ui::history::ICorrectionController& filter);
    // Creates the pending command or gives it the current state as its after state.
    void extendPendingCommand(Operation operation, const Qel::Dictionary& before, int channel,
                              const ui::history::ICorrectionController& filter);
    // The state before a move: taken only when no command is pending.
    Qel::Dictionary stateBeforeMove(const ui::history::ICorrectionController& filter) const;

    std::atomic<bool> reportChanges{true};
    std::atomic<bool> applyingParameters{false};
    std::shared_ptr<LACModel> model;
    std::array<ChannelRecord, 4> channels;
    std::shared_ptr<ui::history::HistoryCommandController> history;
    std::unique_ptr<ui::history::LACHistoryCommand> pendingCommand;
    std::weak_ptr<ui::history::ICorrectionController> filterController;
};

}  // namespace ui::curve
