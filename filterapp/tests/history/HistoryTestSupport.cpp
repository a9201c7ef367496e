/*
 * Supplies the recording neighbours and helper values of the history tests. Each edit state is a
 * tree holding one step number, so a test can compare plain integers instead of whole trees.
 * state() writes the number and stepOf() reads it back, also when the filter controller notes an
 * applied tree in its journal.
 */
#include "HistoryTestSupport.h"

#include <spdlog/sinks/ostream_sink.h>

#include "common/ApplicationConfiguration.h"

namespace historytest {

Qel::Dictionary state(int step) { return Qel::Dictionary{{"step", Qel::Value(step)}}; }

// The ok flag decides, not the number, because step 0 is a valid state.
int stepOf(const Qel::Dictionary& tree) {
    bool ok = false;
    const int step = tree.GetValueForKey("step").AsInt(&ok);
    return ok ? step : -1;
}

QJsonDocument shippedCategories() {
    return ui::common::ApplicationConfiguration::readJsonDocument(
        QStringLiteral(":/res/history/quillon/HistoryCategories.json"));
}

// The sink keeps a reference to the log member, and at level info, debug and trace messages are
// not captured.
LogCapture::LogCapture() : previous(spdlog::default_logger()) {
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(log);
    sink->set_pattern("[%l] %v");
    auto logger = std::make_shared<spdlog::logger>("capture", sink);
    logger->set_level(spdlog::level::info);
    spdlog::set_default_logger(logger);
}

// Runs before the members are destroyed, so the default logger stops writing to the log text while
// that still exists.
LogCapture::~LogCapture() { spdlog::set_default_logger(previous); }

std::string LogCapture::text() const { return log.str(); }

void RecordingFilterController::applyCorrections(const Qel::Dictionary& corrections,
                                                 const std::shared_ptr<Qel::Progress>& progress,
                                                 bool updateEngine) {
    journal->push_back(stepOf(corrections));
    // True only if both came with the call; an update without a progress is recorded as false.
    withEngineUpdate.push_back(updateEngine && progress != nullptr);
    // Later getCorrections() calls and reads of role 257 see this tree.
    current = corrections;
}

Qel::Dictionary RecordingFilterController::getCorrections(bool) const { return current; }

QVariant RecordingFilterController::getParameterFieldById(const QString& modelName, unsigned row,
                                                          int role) const {
    const auto text = [&](const std::map<std::tuple<QString, unsigned>, QString>& table) {
        const auto found = table.find({modelName, row});
        return found == table.end() ? QVariant() : QVariant(found->second);
    };
    switch (role) {
        case 257:
            // The row plays no part here. The number is returned as text, so 25.0 reads as "25".
            return QString::number(current.GetValueForKey(modelName.toStdString()).AsDouble());
        case 260:
            return text(uiNames);
        case 264:
            return text(units);
        default:
            return QVariant();
    }
}

std::vector<int> RecordingFilterController::appliedSteps() const { return *journal; }

void RecordingEngine::requestInputImageUpdate(Qel::Dictionary parameters,
                                              const std::shared_ptr<Qel::Progress>&) {
    inputUpdates.push_back(std::move(parameters));
}

}  // namespace historytest
