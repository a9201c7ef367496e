#pragma once

#include <QSettings>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "HistoryTestSupport.h"
#include "history/HistoryCommandController.h"

namespace statisticstest {

// Writes a configuration file ("KavCollection.cfg" format) holding exactly these "group/key"
// values: bool values as bool keys, everything else as string keys.
void writeConfiguration(const QString& path, const QSettings::SettingsMap& values);

// Points the home and XDG folders into `folder` and selects the Palvex filter from a configuration
// written there (the filter's own documents are not needed for usage events).
void selectTestFilter(const QString& folder);

// The history of one freshly loaded file: the original image and the initial state (state 0) of
// the filter stand-in.
std::shared_ptr<ui::history::HistoryCommandController> startedHistory(
    const std::shared_ptr<historytest::RecordingFilterController>& filter);

// Runs a shell command; its standard output, or the empty text when it fails.
std::string commandOutput(const std::string& command);

// Whether `condition` holds within a minute, checked every 20 ms.
bool eventually(const std::function<bool()>& condition);

}  // namespace statisticstest
