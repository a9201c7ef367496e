#pragma once

// Stand-ins for the history's two neighbours: a filter controller that records every tree it is
// asked to apply, and a processing engine that records the comparison renders it is asked for.

#include <spdlog/spdlog.h>

#include <QJsonDocument>
#include <QString>
#include <QVariant>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "IdleProcessingEngine.h"
#include "history/ICorrectionController.h"

namespace historytest {

// A parameter tree that stands for the state after edit `step`.
Qel::Dictionary state(int step);
// The step a tree made by state() stands for; -1 for any other tree (the empty one included).
int stepOf(const Qel::Dictionary& tree);
// The compiled-in history-categories document.
QJsonDocument shippedCategories();

// Routes the default logger into a text for as long as it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    // Everything logged so far, one "[level] message" a line.
    std::string text() const;

private:
    std::shared_ptr<spdlog::logger> previous;
    std::ostringstream log;
};

class RecordingFilterController : public ui::history::ICorrectionController {
public:
    void applyCorrections(const Qel::Dictionary& corrections,
                          const std::shared_ptr<Qel::Progress>& progress,
                          bool updateEngine) override;
    Qel::Dictionary getCorrections(bool withControlPoints) const override;
    // Role 257 reads the tree last applied: the double under the model's name. Roles 260 and
    // 264 answer from `uiNames` and `units`.
    QVariant getParameterFieldById(const QString& modelName, unsigned row, int role) const override;

    // The steps of the trees applied, in order (-1 for a tree that stands for no step).
    std::vector<int> appliedSteps() const;

    // The steps applied; shared, so that it can be read after the controller is gone.
    std::shared_ptr<std::vector<int>> journal = std::make_shared<std::vector<int>>();
    // Per applied tree: it came with a progress and the engine update switched on.
    std::vector<bool> withEngineUpdate;
    Qel::Dictionary current;
    std::map<std::tuple<QString, unsigned>, QString> uiNames;
    std::map<std::tuple<QString, unsigned>, QString> units;
};

class RecordingEngine : public filterapptest::IdleProcessingEngine {
public:
    void requestInputImageUpdate(Qel::Dictionary parameters,
                                 const std::shared_ptr<Qel::Progress>& progress) override;

    std::vector<Qel::Dictionary> inputUpdates;
};

}  // namespace historytest
