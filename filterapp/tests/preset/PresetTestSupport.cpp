/*
 * Gives preset tests an isolated run of the program and plain helpers to write, read and inspect
 * its files. Constructing a PresetWorld sets up the process-wide configuration and popup
 * controller, and its destructor resets both, so two worlds must not be alive at once. Controllers
 * made by one world share its filter, history, store and settings, which lets a test destroy one
 * and build another as the next run. The preset and list paths are worked out from the
 * configuration at each call, so they follow the filter the world selected.
 */
#include "PresetTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <fstream>
#include <iterator>

#include "ProgramRun.h"
#include "logic/KavPlugin.h"
#include "logic/ValueJson.h"
#include "platform/Locations.h"
#include "window/PopupController.h"

namespace presettest {
namespace {

// Makes one shell word of any text. Nothing can be escaped inside single quotes, so a quote in the
// text closes the word, adds an escaped quote and opens it again: a'b becomes 'a'\''b'.
std::string shellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

// Both the base for a changed configuration and what the destructor goes back to.
const QString kShippedConfiguration =
    QStringLiteral(":/res/correctionModels/ApplicationConfigurations.json");

std::string title() { return ui::common::ApplicationConfiguration::get().appTitle().toStdString(); }

}  // namespace

// Creates the parent folders first, because an output stream does not. Binary mode keeps the bytes
// as given, and the stream is closed on return, so the file can be read at once.
void writeFile(const fs::path& file, const std::string& content) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file.string(), std::ios::binary | std::ios::trunc);
    out << content;
}

// A file that cannot be opened reads as an empty string, just like an empty file; a test that must
// tell them apart has to check for existence itself.
std::string readFile(const fs::path& file) {
    std::ifstream in(file.string(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::set<std::string> fileNames(const fs::path& folder) {
    std::set<std::string> names;
    if (!fs::is_directory(folder)) return names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

QStringList presetNamesOfKind(const ui::preset::PresetsModel& model,
                              ui::preset::Preset::Type type) {
    QStringList names;
    for (const ui::preset::Preset& preset : model.getCurrentPresetData())
        if (preset.type == type) names.append(preset.name);
    return names;
}

// Name and tags are inserted without JSON escaping, so they must not contain quotes or
// backslashes, and the corrections must be a complete JSON value. Without tags the key is left out
// rather than written as an empty array.
std::string presetText(const std::string& name, const std::string& correctionsJson,
                       const std::vector<std::string>& tags) {
    std::string tagList;
    // The first tag opens without a comma: tags a and b give "a", "b".
    for (const std::string& tag : tags) tagList += (tagList.empty() ? "\"" : ", \"") + tag + "\"";
    return "{\"Corrections\": " + correctionsJson + ", \"Info\": {\"name\": \"" + name + "\"" +
           (tags.empty() ? std::string() : ", \"tags\": [" + tagList + "]") + "}}";
}

std::string pythonJson(const fs::path& file, const std::string& expression) {
    const std::string script =
        "import json, sys\n"
        "d = json.load(open(sys.argv[1], encoding='utf-8'))\n"
        "print(json.dumps(" +
        expression + ", sort_keys=True), end='')\n";
    std::string output =
        kavtest::runTool("python3 -c " + shellQuoted(script) + " " + shellQuoted(file.string()));
    return output;
}

void RecordingFilter::applyCorrections(const Qel::Dictionary& corrections,
                                       const std::shared_ptr<Qel::Progress>& progress, bool) {
    // Recorded and made current before the callback runs, so a callback that asks for the
    // corrections gets the new tree.
    applied.push_back(corrections);
    current = corrections;
    if (forward) forward(corrections, progress);
}

Qel::Dictionary RecordingFilter::getCorrections(bool withControlPoints) const {
    if (withControlPoints) return current;
    Qel::Dictionary withoutPoints = current;
    withoutPoints.RemoveValueForKey("LocalParameters");
    // Set even when the tree had no control points, so the result can differ from the applied tree
    // by this key alone.
    withoutPoints.SetValueForKey("LocalParametersActive", Qel::Value(false));
    return withoutPoints;
}

QVariant RecordingFilter::getParameterFieldById(const QString&, unsigned, int) const {
    return QVariant();
}

std::string RecordingFilter::getPluginActivationKey() const { return activationKey; }

PresetWorld::PresetWorld(ui::common::ApplicationConfiguration::ApplicationType type,
                         const std::string& builtInFolder) {
    auto& configuration = ui::common::ApplicationConfiguration::get();
    if (!builtInFolder.empty()) {
        // The shipped configuration with another built-in preset folder.
        QJsonObject root =
            ui::common::ApplicationConfiguration::readJsonDocument(kShippedConfiguration).object();
        QJsonArray applications = root.value(QStringLiteral("applications")).toArray();
        // Every application gets the folder, so it applies whichever type is selected. Qt's JSON
        // objects are values: the changed entry must be put back into the array, and the array
        // into the root.
        for (int i = 0; i < applications.size(); ++i) {
            QJsonObject entry = applications[i].toObject();
            entry.insert(QStringLiteral("presetsDir"), QString::fromStdString(builtInFolder));
            applications[i] = entry;
        }
        root.insert(QStringLiteral("applications"), applications);
        const fs::path file = scratch("configuration.json");
        writeFile(file, QJsonDocument(root).toJson().toStdString());
        configuration.reset(QString::fromStdString(file.string()));
    }
    configuration.setApplicationType(type);
    // Created before the popup controller, which is given this object as its storage.
    settings = std::make_unique<QSettings>(QString::fromStdString(scratch("settings.ini").string()),
                                           QSettings::IniFormat);
    ui::window::PopupController& popups = ui::window::PopupController::instance();
    popups.reset();
    popups.setStorage(*settings);
    popups.enablePopup(false);
    history = std::make_shared<ui::history::HistoryCommandController>(
        engine, historytest::shippedCategories());
    history->createStacks(1);
    plugin = kav::plugin::logic::createTestConfigKavPlugin();
    // Has to fit the selected type: kQuillonCorrections, for example, carries "QuillonActive".
    filter->activationKey =
        type == ui::common::ApplicationConfiguration::Quillon ? "QuillonActive" : "PalvexActive";
}

// Runs while the members still exist, so the popups are reset before the settings they were given
// are destroyed. The configuration is restored for the next world, also when no other folder was
// set.
PresetWorld::~PresetWorld() {
    ui::window::PopupController::instance().reset();
    ui::common::ApplicationConfiguration::get().reset(kShippedConfiguration);
}

// QSettings cannot be copied, so each controller works on the world's own settings object.
std::unique_ptr<ui::preset::PresetsController> PresetWorld::makeController() {
    return std::make_unique<ui::preset::PresetsController>(plugin, filter, history, store,
                                                           *settings);
}

fs::path PresetWorld::userPresets() const { return dav::getUserPresetsLocation(title()); }

fs::path PresetWorld::importedPresets() const { return dav::getImportedPresetsLocation(title()); }

fs::path PresetWorld::favoritesFile() const {
    const auto& configuration = ui::common::ApplicationConfiguration::get();
    return dav::getFavoriteConfigFilePath(configuration.getProductName().toStdString(),
                                          configuration.getProductVersionNumber().majorVersion());
}

fs::path PresetWorld::recentFile() const {
    const auto& configuration = ui::common::ApplicationConfiguration::get();
    return dav::getRecentConfigFilePath(configuration.getProductName().toStdString(),
                                        configuration.getProductVersionNumber().majorVersion());
}

// The constructor keeps settings.ini, and sometimes configuration.json, here too, so tests should
// choose other names.
fs::path PresetWorld::scratch(const std::string& name) const {
    return fs::path(home.path("scratch").string()) / name;
}

}  // namespace presettest
