#pragma once

// Support of the preset tests: a home folder of the test's own with the filter selected, the
// real history and processing side, a filter controller that records what it is asked, files
// written and read back, and Python's json module as the independent reader of preset files.

#include <QSettings>
#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "HistoryTestSupport.h"
#include "TestHome.h"
#include "common/ApplicationConfiguration.h"
#include "history/HistoryCommandController.h"
#include "logic/IKavPlugin.h"
#include "preset/IPresetCorrectionController.h"
#include "preset/MaskPresetManager.h"
#include "preset/PresetsController.h"

namespace presettest {

namespace fs = boost::filesystem;

void writeFile(const fs::path& file, const std::string& content);
std::string readFile(const fs::path& file);
// The names of the entries directly in a folder; none when it is no folder.
std::set<std::string> fileNames(const fs::path& folder);

// Corrections of a preset of the Quillon filter.
inline constexpr const char* kQuillonCorrections =
    R"({"QuillonActive": true, "QuillonParams": {"n": 1}})";

// The names of the model's presets of one kind, in row order.
QStringList presetNamesOfKind(const ui::preset::PresetsModel& model, ui::preset::Preset::Type type);

// A preset file in the layout the program writes, with optional tags.
std::string presetText(const std::string& name, const std::string& correctionsJson,
                       const std::vector<std::string>& tags = {});

// Python's json module: the JSON form (json.dumps, keys sorted) of `expression` evaluated with
// `d` bound to the file's object, or the error text when the file is no JSON or the expression
// fails.
std::string pythonJson(const fs::path& file, const std::string& expression);

// The filter controller as the presets use it: applying a tree makes it the current one.
// getCorrections(false) leaves the control points out and sets "LocalParametersActive" false, as
// the filter controller does.
class RecordingFilter : public ui::preset::IPresetCorrectionController {
public:
    void applyCorrections(const Qel::Dictionary& corrections,
                          const std::shared_ptr<Qel::Progress>& progress,
                          bool updateEngine) override;
    Qel::Dictionary getCorrections(bool withControlPoints) const override;
    QVariant getParameterFieldById(const QString&, unsigned, int) const override;
    std::string getPluginActivationKey() const override;

    std::string activationKey = "QuillonActive";
    Qel::Dictionary current;
    std::vector<Qel::Dictionary> applied;
    // Runs for each applied tree after it is recorded.
    std::function<void(const Qel::Dictionary&, const std::shared_ptr<Qel::Progress>&)> forward;
};

// One run of the program as far as the presets see it: a home of its own, the filter selected,
// a user settings file, the real history with one open file, a processing side without a GUI
// thread, the real list store and popups switched off unless a test switches them on.
class PresetWorld {
public:
    // With `builtInFolder` the filter's built-in presets are read from that folder instead of
    // the compiled-in ones.
    explicit PresetWorld(ui::common::ApplicationConfiguration::ApplicationType type =
                             ui::common::ApplicationConfiguration::Quillon,
                         const std::string& builtInFolder = std::string());
    ~PresetWorld();

    std::unique_ptr<ui::preset::PresetsController> makeController();

    fs::path userPresets() const;
    fs::path importedPresets() const;
    fs::path favoritesFile() const;
    fs::path recentFile() const;
    // A folder of the test's own, outside the program's folders.
    fs::path scratch(const std::string& name) const;

    kavtest::TestHome home;
    std::unique_ptr<QSettings> settings;
    std::shared_ptr<RecordingFilter> filter = std::make_shared<RecordingFilter>();
    std::shared_ptr<historytest::RecordingEngine> engine =
        std::make_shared<historytest::RecordingEngine>();
    std::shared_ptr<ui::history::HistoryCommandController> history;
    std::shared_ptr<kav::plugin::logic::IKavPlugin> plugin;
    kav::preset::mask::MaskPresetManager store;
};

}  // namespace presettest
