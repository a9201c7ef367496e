/*
 * Connects the QML preset panel with the preset files, the list model and the filter. Loading
 * merges three kinds of presets into one model, in which presets are found by name and then
 * handled by row. Actions that change a preset touch the file first and the model afterwards, so a
 * failed file operation leaves the list as it was. Questions to the user go through popups whose
 * callbacks run later and look everything up again. Per-kind counters and the row of the applied
 * preset are kept beside the model and have to follow its changes.
 */
#include "preset/PresetsController.h"

#include <spdlog/spdlog.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <boost/filesystem/operations.hpp>
#include <exception>
#include <set>

#include "common/ApplicationConfiguration.h"
#include "history/HistoryCommandController.h"
#include "history/PresetCommand.h"
#include "logic/ValueJson.h"
#include "platform/FileUtils.h"
#include "platform/Locations.h"
#include "preset/PresetConvertor.h"
#include "preset/PresetFile.h"
#include "preset/PresetName.h"
#include "qelframework/PixelData.h"
#include "window/PopupController.h"
#include "window/PopupKeys.h"

namespace fs = boost::filesystem;
namespace convertor = kav::plugin::logic::presetConvertor;

using ui::common::ApplicationConfiguration;
using ui::window::PopupContent;
using ui::window::PopupController;
using ui::window::PopupInfo;

namespace ui::preset {
namespace {

// Settings key for the checkbox of the save popup: showSavePopup reads it as the initial state
// (ticked when nothing is stored) and writes it back with the answer.
const QString kExportWithControlPointsKey = QStringLiteral("ExportPresetWithCP");

int majorVersion() {
    return ApplicationConfiguration::get().getProductVersionNumber().majorVersion();
}

fs::path favoritesFile() {
    return dav::getFavoriteConfigFilePath(
        ApplicationConfiguration::get().getProductName().toStdString(), majorVersion());
}

fs::path recentFile() {
    return dav::getRecentConfigFilePath(
        ApplicationConfiguration::get().getProductName().toStdString(), majorVersion());
}

QString displayPath(const fs::path& path) { return QString::fromStdString(path.string()); }

}  // namespace

// The plugin is used just to fetch the image container and the coordinate converter. The settings
// are held by reference, since QSettings cannot be copied, so they must outlive the controller.
PresetsController::PresetsController(
    std::shared_ptr<kav::plugin::logic::IKavPlugin> plugin,
    std::shared_ptr<IPresetCorrectionController> filter,
    std::shared_ptr<ui::history::HistoryCommandController> historyController,
    kav::preset::mask::IMaskPresetManager& maskStore, QSettings& settingsStore, QObject* parent)
    : QObject(parent),
      imageContainer(plugin->getImageContainer()),
      coordinateConverter(plugin->getCoordinateConverter()),
      filterController(std::move(filter)),
      history(std::move(historyController)),
      settings(settingsStore),
      storedLists(maskStore, favoritesFile(), recentFile()) {
    const ApplicationConfiguration& configuration = ApplicationConfiguration::get();
    const std::string title = configuration.appTitle().toStdString();
    // Has to come before the fetches below, so that converted files already show up in this
    // session.
    convertor::convertLegacyPresets(title, configuration.legacyAppTitle().toStdString());

    // The three kinds are loaded one by one because the counters need the size of each. Files that
    // fail to load are not counted. The rows start in the order default, custom, imported.
    std::vector<Preset> presets = fetchAllPresetsParams(Preset::DEFAULT);
    defaultPresetsCount = static_cast<uint>(presets.size());
    std::vector<Preset> custom = fetchAllPresetsParams(Preset::CUSTOM);
    customPresetsCount = static_cast<uint>(custom.size());
    std::vector<Preset> imported = fetchAllPresetsParams(Preset::IMPORTED);
    importedPresetsCount = static_cast<uint>(imported.size());
    presets.insert(presets.end(), custom.begin(), custom.end());
    presets.insert(presets.end(), imported.begin(), imported.end());

    // Favourites are marked in the plain vector before the model takes it over; the recently used
    // list is replayed on the model and so has to wait until it exists.
    storedLists.markFavorites(presets);
    presetsModel = std::make_unique<PresetsModel>(std::move(presets));
    storedLists.replayRecents(*presetsModel);
    panelModel = std::make_unique<PresetsPanelModel>(*presetsModel);
    userPresetsFolder = dav::getUserPresetsLocation(title);
    importedPresetsFolder = dav::getImportedPresetsLocation(title);

    // A new preset also changes the count. Through these two connections the code that adds one
    // needs to emit just the "added" signal, and the count signal follows.
    connect(this, &PresetsController::customPresetAdded, this,
            &PresetsController::customPresetCountChanged);
    connect(this, &PresetsController::importedPresetAdded, this,
            &PresetsController::importedPresetCountChanged);
    // After a step in the history the image may no longer show the preset applied last, so the
    // marker is cleared. The direct connection makes this happen inside the emitting call; a
    // queued one could arrive after applyPresetNow has set the new row and wipe it out.
    connect(
        history.get(), &ui::history::HistoryCommandController::currentIndexChanged, this,
        [this] { currentPresetIndex = -1; }, Qt::DirectConnection);
}

PresetsController::~PresetsController() {
    // The model is still alive in the destructor's body, since members are destroyed after it.
    // Favourites and recents changed during the session are handed to the store here.
    storedLists.storeFavorites(*presetsModel);
    storedLists.storeRecents(*presetsModel);
}

void PresetsController::registerProperties(QQmlApplicationEngine& engine) {
    // The QML context does not take ownership of these objects, so the controller and its models
    // must outlive the QML that uses them.
    engine.rootContext()->setContextProperty(QStringLiteral("PresetsController"), this);
    presetsModel->registerProperties(engine, QStringLiteral("PresetsModel"));
    engine.rootContext()->setContextProperty(QStringLiteral("PresetsPanelModel"), panelModel.get());
}

const PresetsModel& PresetsController::model() const { return *presetsModel; }

PresetsPanelModel& PresetsController::panelRows() { return *panelModel; }

// ---- Loading ------------------------------------------------------------------------------------

std::vector<Preset> PresetsController::fetchAllPresetsParams(Preset::Type type) const {
    std::vector<Preset> presets;
    for (const std::string& path : ApplicationConfiguration::get().fetchPresetsList(type)) {
        QString problem;
        const QJsonDocument document =
            ApplicationConfiguration::readJsonDocument(QString::fromStdString(path), problem);
        // A file that cannot be read costs just its own entry; the loop goes on with the others.
        if (document.isNull()) {
            spdlog::error("Preset file {} was not loaded: {}", path, problem.toStdString());
            continue;
        }
        Preset preset = fetchPresetParams(document, type);
        if (!checkPresetFormat(preset.corrections, preset.name)) continue;
        // Updating, renaming, deleting and exporting work on this path. Built-in presets keep
        // none, and those operations turn them away by their type.
        if (type != Preset::DEFAULT) preset.file = path;
        presets.push_back(std::move(preset));
    }
    return presets;
}

Preset PresetsController::fetchPresetParams(const QJsonDocument& document,
                                            Preset::Type type) const {
    // The parameters take the same way through Qt's text as in readPresetFileTree, so numbers get
    // the same types as there. Name and tags are read straight from the Qt document.
    const Qel::Dictionary tree =
        kav::ValueFromJson(document.toJson(QJsonDocument::Indented).toStdString()).AsDictionary();
    const QJsonObject info = document.object().value(QStringLiteral("Info")).toObject();
    const QString name = info.value(QStringLiteral("name")).toString();
    QStringList tags;
    for (const QJsonValue& tag : info.value(QStringLiteral("tags")).toArray())
        tags.append(tr(tag.toString().toUtf8().constData()));
    // For built-in presets the name in the file is also the translation key: the untranslated text
    // stays the identifier and only the displayed name is translated. Names given by users are
    // shown as they are.
    const QString uiName = type == Preset::DEFAULT ? tr(name.toUtf8().constData()) : name;
    return Preset(name, uiName, tree.GetValueForKey("Corrections").AsDictionary(), type, tags);
}

// Gives the reason without logging it, so that importPresets can word its own message;
// checkPresetFormat adds the log line.
PresetsController::FormatProblem PresetsController::presetFormatProblem(
    const Qel::Dictionary& corrections, const QString& name) const {
    if (corrections.Count() == 0 || name.isEmpty()) return FormatProblem::Empty;
    // A preset belongs to this filter when its corrections hold true under the filter's activation
    // key.
    const Qel::Value active =
        corrections.GetValueForKey(filterController->getPluginActivationKey());
    return active.AsBool() ? FormatProblem::None : FormatProblem::OtherFilter;
}

bool PresetsController::checkPresetFormat(const Qel::Dictionary& corrections,
                                          const QString& name) const {
    switch (presetFormatProblem(corrections, name)) {
        case FormatProblem::None:
            return true;
        case FormatProblem::Empty:
            spdlog::error("Incorrect file format, failed to load povided preset!");
            return false;
        case FormatProblem::OtherFilter:
            spdlog::warn("Selected preset has incorrect file format for {} plugin!",
                         ApplicationConfiguration::get().getProductName().toStdString());
            return false;
    }
    return false;
}

// ---- Applying -----------------------------------------------------------------------------------

void PresetsController::applyPreset(const QString& name) {
    const int row = presetsModel->getIndexForPresetName(name);
    if (row < 0) {
        spdlog::error("Provided preset does not exist!");
        return;
    }
    // Applying the same preset twice would add a history step without need. The marker is cleared
    // when the history moves, so the preset can be applied again after an undo.
    if (row == currentPresetIndex) {
        spdlog::debug("Preset {} already applied!", name.toStdString());
        return;
    }
    // The pointer turns null when the controller is destroyed, so a late answer is dropped. The
    // name is captured instead of the row because rows can shift while the popup waits.
    const QPointer<PresetsController> self(this);
    PopupController::instance().displayPopup(PopupContent(
        PopupContent::SHOW_AGAIN_POPUP, tr("Warning"), QString(),
        tr("Adding a preset will replace all parameters currently applied to your image. Would "
           "you like to continue?"),
        ui::window::popupKeys::kApplyPreset, {tr("Yes"), tr("No")},
        [self, name](const PopupInfo&) {
            if (self) self->applyPresetNow(name);
        },
        QString(), QString(), true, false));
}

// Applies without asking. The corrections are taken before and after the change, and both go into
// one history command, which needs them to step back and forth.
void PresetsController::applyPresetNow(const QString& name) {
    // Popups wait in a queue: the preset may have gone, or moved to another row, meanwhile.
    const int row = presetsModel->getIndexForPresetName(name);
    if (row < 0) {
        spdlog::error("Preset {} no longer exists; nothing was applied", name.toStdString());
        return;
    }
    const Qel::Dictionary before = filterController->getCorrections(true);
    Qel::Dictionary tree;
    // The parameters are fetched before the filter is touched, so a failure here leaves the image
    // and the history unchanged.
    try {
        tree = presetsModel->getPresetParameters(name);
    } catch (const std::exception& error) {
        spdlog::error("Preset {} was not applied: {}", name.toStdString(), error.what());
        return;
    }
    filterController->applyCorrections(tree, std::make_shared<Qel::Progress>(), true);
    // The row is used again below for the displayed name, the category and the marker, which
    // relies on the row order staying the same during this call.
    presetsModel->makeRecentlyUsed(row, presetsModel->getPresetType(row));
    const QString displayName =
        presetsModel->getItem(row).value(QStringLiteral("preset_ui_name")).toString();
    const QString category = getPresetCategoryForMixpanel(row);
    const Qel::Dictionary after = filterController->getCorrections(true);
    history->addHistoryCommand(new ui::history::PresetCommand(displayName, category, after, before,
                                                              filterController, *history));
    // Must stay last: if adding the command changes the history index, the handler connected in
    // the constructor sets the marker to -1, and a value stored earlier would be lost.
    currentPresetIndex = row;
}

// Built-in presets report their last tag, so the tags "A" and "B" give "B", and no tags give an
// empty text. An item without a type is read as -1 and ends in the warning.
QString PresetsController::getPresetCategoryForMixpanel(int row) const {
    const QVariantMap item = presetsModel->getItem(row);
    const int type = item.value(QStringLiteral("preset_type"), -1).toInt();
    switch (type) {
        case Preset::DEFAULT: {
            const QStringList tags = item.value(QStringLiteral("preset_tags")).toStringList();
            return tags.isEmpty() ? QString() : tags.back();
        }
        case Preset::CUSTOM:
            return QStringLiteral("Custom");
        case Preset::IMPORTED:
            return QStringLiteral("Imported");
        default:
            spdlog::warn(
                "Unknown Preset Type ({}) for sending statistic. Must be fixed if new Type was "
                "added.",
                type);
            return QString();
    }
}

// Turns an exception from the model into an empty tree, so that callers need no handler of their
// own.
Qel::Dictionary PresetsController::getPresetParameters(const QString& presetName) const {
    try {
        return presetsModel->getPresetParameters(presetName);
    } catch (const std::exception& error) {
        spdlog::error("No parameters for preset {}: {}", presetName.toStdString(), error.what());
        return {};
    }
}

// Width divided by height of the input image after automatic rotation, kept between 0.5 and 2.4.
// An image of 6000 x 2000 gives 3.0 and is reported as 2.4; 2000 x 3000 stays at about 0.67.
// Without an image the result is 1.5.
float PresetsController::getImageProportion() const {
    const std::shared_ptr<Qel::PixelData> input =
        imageContainer->getPixelData(kav::plugin::logic::ImageType::Input);
    if (!input || input->IsEmpty()) return 1.5f;
    const Qel::Size size = coordinateConverter->getAutoRotatedInputImageSize();
    const float proportion = static_cast<float>(size.width) / static_cast<float>(size.height);
    if (proportion > 2.4f) return 2.4f;
    if (proportion < 0.5f) return 0.5f;
    return proportion;
}

// The limit is inclusive: 3000 x 4000 gives 0.75 and counts as portrait, 4000 x 5000 gives 0.8 and
// does not. Without an image the answer is false.
bool PresetsController::isPortrait() const { return getImageProportion() <= 0.75f; }

// ---- Properties and panel filters ---------------------------------------------------------------

uint PresetsController::getDefaultPresetsCount() const { return defaultPresetsCount; }

// An unchanged value sends no signal, which keeps QML bindings from being evaluated again for
// nothing. This setter and the two for the other kinds change just the counter, not the model.
void PresetsController::setDefaultPresetsCount(uint count) {
    if (count == defaultPresetsCount) return;
    defaultPresetsCount = count;
    Q_EMIT defaultPresetCountChanged();
}

uint PresetsController::getCustomPresetsCount() const { return customPresetsCount; }

void PresetsController::setCustomPresetsCount(uint count) {
    if (count == customPresetsCount) return;
    customPresetsCount = count;
    Q_EMIT customPresetCountChanged();
}

uint PresetsController::getImportedPresetsCount() const { return importedPresetsCount; }

void PresetsController::setImportedPresetsCount(uint count) {
    if (count == importedPresetsCount) return;
    importedPresetsCount = count;
    Q_EMIT importedPresetCountChanged();
}

int PresetsController::getCurrentPresetIndex() const { return currentPresetIndex; }

// Moves the marker only: nothing is applied and no signal is sent. The next change of the history
// index sets it back to -1.
void PresetsController::setCurrentPresetIndex(int index) { currentPresetIndex = index; }

void PresetsController::makeFavorite(const QString& presetName) {
    presetsModel->makeFavorite(presetName);
}

bool PresetsController::isPresetNameUnique(const QString& name) const {
    return presetsModel->isPresetNameUnique(name);
}

// Covers characters and length, 1 to 100 units; whether the name is still free is a separate
// question for isPresetNameUnique.
bool PresetsController::isPresetNameValid(const QString& name) const {
    return isPresetNameCharacterRuleMet(name);
}

void PresetsController::applyMask(PresetMask appliedMask, bool applied) {
    presetsModel->applyMask(appliedMask, applied);
}

bool PresetsController::isMaskApplied(PresetMask appliedMask) const {
    return presetsModel->isMaskApplied(appliedMask);
}

void PresetsController::selectPresetSection(Preset::Type sectionType) {
    presetsModel->updateCurrentPresetSection(sectionType);
}

// ---- The user's own and imported presets --------------------------------------------------------

fs::path PresetsController::folderOf(int type) const {
    // An empty path stands for a kind whose files must not be changed. Renaming, deleting and
    // exporting test for it first, which keeps built-in presets and unknown type numbers out.
    if (type == Preset::CUSTOM) return userPresetsFolder;
    if (type == Preset::IMPORTED) return importedPresetsFolder;
    return {};
}

// Looks at the model and at the disk, because the folder can hold files the model does not list,
// such as presets of another filter that were skipped on loading. A name without a valid path
// counts as taken too, so callers that count upwards with uniquePresetName must pass a name made
// safe before; with "a/b" the search would never end.
bool PresetsController::isNameTaken(const fs::path& folder, const QString& name) const {
    if (!presetsModel->isPresetNameUnique(name)) return true;
    const std::optional<fs::path> file = presetFileIn(folder, name);
    return !file || isFileSystemEntry(*file);
}

// Finds a preset only if it is also of the expected kind, so a built-in preset's name cannot lead
// to an operation meant for the user's own files. Callers have to test for -1 before using the row
// as an index.
int PresetsController::rowOf(const QString& name, int type) const {
    const int row = presetsModel->getIndexForPresetName(name);
    if (row < 0 || presetsModel->getPresetType(row) != type) {
        spdlog::error("There is no preset {} of kind {}", name.toStdString(), type);
        return -1;
    }
    return row;
}

void PresetsController::tellUser(const QString& title, const QString& text) const {
    PopupController::instance().displayPopup(PopupContent(title, text, {tr("OK")}));
}

QString PresetsController::nameProblemText(PresetNameProblem problem) const {
    switch (problem) {
        case PresetNameProblem::Empty:
            return tr("The name is empty.");
        case PresetNameProblem::DotName:
            return tr("\".\" and \"..\" can not be used as names.");
        case PresetNameProblem::InvalidText:
            return tr("The name is not valid text.");
        case PresetNameProblem::None:
            break;
    }
    return QString();
}

void PresetsController::showSavePopup() {
    const QPointer<PresetsController> self(this);
    PopupController::instance().displayPopup(PopupContent(
        PopupContent::INPUT_TEXT_POPUP, tr("Custom Preset"), QString(),
        tr("Enter name for new preset"), QString(), {tr("Save"), tr("Cancel")},
        [self](const PopupInfo& info) {
            if (!self) return;
            self->saveCustomPreset(info.userText, info.checkBoxState, false);
            // The choice is remembered whether or not the preset could be saved, since
            // saveCustomPreset reports failures to the user itself and returns nothing.
            self->settings.setValue(kExportWithControlPointsKey, info.checkBoxState);
        },
        tr("Save with Control Points"), QString(), false,
        settings.value(kExportWithControlPointsKey, true).toBool()));
}

// Asks before overwriting. Unlike in the save popup, the checkbox starts unticked each time and
// its state is not stored.
void PresetsController::updateCustomPreset(const QString& name) {
    const QPointer<PresetsController> self(this);
    PopupController::instance().displayPopup(PopupContent(
        PopupContent::MESSAGE_POPUP, tr("Warning"), QString(),
        tr("Are you sure you want to replace this preset?"), ui::window::popupKeys::kUpdatePreset,
        {tr("Yes"), tr("No")},
        [self, name](const PopupInfo& info) {
            if (self) self->saveCustomPreset(name, info.checkBoxState, true);
        },
        tr("Update with Control Points"), QString(), false, false));
}

// Serves two cases. An update rewrites the file of an existing custom preset under the same name;
// otherwise a new file and a new row are created. In both, the settings come from the filter at
// the moment of the call, not from when the popup opened.
void PresetsController::saveCustomPreset(const QString& name, bool withControlPoints, bool update) {
    if (update) {
        const int row = rowOf(name, Preset::CUSTOM);
        if (row < 0) return;
        // The path comes from the model instead of being built from the name, because a preset's
        // file may lie in a subfolder.
        const fs::path file = presetsModel->getCurrentPresetData()[static_cast<size_t>(row)].file;
        const Qel::Dictionary corrections = filterController->getCorrections(withControlPoints);
        // The file is built anew with just the name in "Info", unlike renaming, which carries the
        // old tree over.
        const std::optional<std::string> text =
            presetFileText(presetFileTree(corrections, name.toStdString()));
        if (!text || !replacePresetFile(file, *text)) {
            spdlog::debug("Custom preset {} was not created!", name.toStdString());
            tellUser(tr("Custom Preset"),
                     window::popupText(tr("The preset %1 could not be written to %2."),
                                       {name, displayPath(file)}));
            return;
        }
        presetsModel->update(Preset(name, corrections, Preset::CUSTOM, {}));
        return;
    }

    PresetNameProblem problem;
    const std::optional<QString> safeName = safePresetName(name, problem);
    if (!safeName) {
        spdlog::error("Custom preset was not created: the name can not be used");
        tellUser(tr("Custom Preset"), nameProblemText(problem));
        return;
    }
    // Tested with the safe form, because different input can end in the same name: "a/b" becomes
    // "a_b" and clashes with an existing "a_b". A clash with a listed preset is refused here, not
    // numbered.
    if (!presetsModel->isPresetNameUnique(*safeName)) {
        spdlog::error("Custom preset {} was not created: the name is taken",
                      safeName->toStdString());
        tellUser(tr("Custom Preset"),
                 window::popupText(tr("A preset named %1 already exists."), {*safeName}));
        return;
    }
    // After the test above, what can still be in the way is an entry on disk that the model does
    // not list. With such a leftover Soft.json, the preset "Soft" is stored as "Soft(1)", and the
    // list shows that name too.
    const QString fileName = uniquePresetName(*safeName, [this](const QString& candidate) {
        return isNameTaken(userPresetsFolder, candidate);
    });
    const Qel::Dictionary corrections = filterController->getCorrections(withControlPoints);
    if (!convertor::createPreset(corrections, fileName.toStdString(), userPresetsFolder)) {
        spdlog::debug("Custom preset {} was not created!", fileName.toStdString());
        tellUser(tr("Custom Preset"),
                 window::popupText(tr("The preset %1 could not be saved in %2."),
                                   {fileName, displayPath(userPresetsFolder)}));
        return;
    }
    Preset preset(fileName, corrections, Preset::CUSTOM, {});
    // The optional holds a path here, because isNameTaken accepts a name only when presetFileIn
    // gives one. Later updates, renames and exports need this path.
    preset.file = *presetFileIn(userPresetsFolder, fileName);
    presetsModel->insert(preset);
    ++customPresetsCount;
    // Sent after the row and the counter are in place, so that listeners find both up to date.
    Q_EMIT customPresetAdded();
}

// `fileName` is the preset's current name, not the name of a file. All checks come before the disk
// is touched, and the model follows only when the file has its new name.
void PresetsController::renamePreset(const QString& fileName, const QString& newName, int type) {
    if (folderOf(type).empty()) return;
    const int row = rowOf(fileName, type);
    if (row < 0) return;
    PresetNameProblem problem;
    const std::optional<QString> safeName = safePresetName(newName, problem);
    if (!safeName) {
        spdlog::error("Custom preset file was not renamed!");
        tellUser(tr("Rename Preset"), nameProblemText(problem));
        return;
    }
    // Compared after cleaning, so typing "a/b" for the preset "a_b" changes nothing and shows no
    // message.
    if (*safeName == fileName) return;
    // Another letter case of the preset's own name is no clash.
    if (!presetsModel->isPresetNameUnique(*safeName) &&
        safeName->compare(fileName, Qt::CaseInsensitive) != 0) {
        spdlog::error("Custom preset file was not renamed! The name {} is taken",
                      safeName->toStdString());
        tellUser(tr("Rename Preset"),
                 window::popupText(tr("A preset named %1 already exists."), {*safeName}));
        return;
    }
    const fs::path file = presetsModel->getCurrentPresetData()[static_cast<size_t>(row)].file;
    // The new path stays in the folder of the old file, so a preset from a subfolder is not moved
    // out of it.
    const std::optional<fs::path> newFile = presetFileIn(file.parent_path(), *safeName);
    // The uniqueness test above knows the listed presets only; this one catches other entries in
    // the folder, whatever they are.
    if (!newFile || isFileSystemEntry(*newFile)) {
        spdlog::error("Custom preset file was not renamed! {} exists",
                      newFile ? newFile->string() : safeName->toStdString());
        tellUser(tr("Rename Preset"),
                 window::popupText(
                     tr("A file named %1 already exists in %2. The preset keeps "
                        "its name."),
                     {*safeName + QStringLiteral(".json"), displayPath(file.parent_path())}));
        return;
    }
    if (!renamePresetFile(file, *newFile, *safeName)) {
        tellUser(tr("Rename Preset"),
                 window::popupText(tr("The preset %1 could not be renamed."), {fileName}));
        return;
    }
    // The model gets the new path along with the name; with the old one, the next update or
    // deletion would go to a file that is gone.
    presetsModel->rename(fileName, *safeName, *newFile);
}

void PresetsController::showDeletePopup(const QString& name, int type) {
    const QPointer<PresetsController> self(this);
    PopupController::instance().displayPopup(PopupContent(
        PopupContent::SHOW_AGAIN_POPUP, tr("Warning"), QString(),
        tr("Are you sure you want to delete this preset?"), ui::window::popupKeys::kDeletePreset,
        {tr("Yes"), tr("No")},
        [self, name, type](const PopupInfo&) {
            if (self) self->deletePreset(name, type);
        },
        QString(), QString(), false, false));
}

void PresetsController::deletePreset(const QString& name, int type) {
    if (folderOf(type).empty()) return;
    const int row = rowOf(name, type);
    if (row < 0) return;
    const fs::path file = presetsModel->getCurrentPresetData()[static_cast<size_t>(row)].file;
    boost::system::error_code error;
    // Removing a file that no longer exists is not an error for this call, so a preset whose file
    // was deleted by other means can still be taken off the list.
    fs::remove(file, error);
    if (error) {
        spdlog::debug("Preset file was not removed from disk! {}: {}", file.string(),
                      error.message());
        tellUser(tr("Delete Preset"),
                 window::popupText(tr("The file %1 could not be removed: %2"),
                                   {displayPath(file), QString::fromStdString(error.message())}));
        return;
    }
    presetsModel->remove(name, static_cast<Preset::Type>(type));
    // Rows below the deleted one move up by one. With the marker at 5, deleting row 3 makes it 4,
    // deleting row 5 clears it, and deleting row 7 leaves it at 5.
    if (currentPresetIndex == row) {
        currentPresetIndex = -1;
    } else if (currentPresetIndex > row) {
        --currentPresetIndex;
    }
    // The other branch can only mean imported presets, because folderOf has turned away the
    // remaining types at the top.
    if (type == Preset::CUSTOM) {
        --customPresetsCount;
        Q_EMIT customPresetCountChanged();
    } else {
        --importedPresetsCount;
        Q_EMIT importedPresetCountChanged();
    }
}

// Handles each file on its own: a refused one is noted with its reason and the loop goes on, so
// the good files of a selection are still imported. The reasons appear together in one message at
// the end.
void PresetsController::importPresets(const QList<QUrl>& urls) {
    QStringList refused;
    const auto refuse = [&refused](const QString& file, const QString& reason) {
        refused.append(window::popupText(QStringLiteral("%1: %2"), {file, reason}));
    };
    for (const QUrl& url : urls) {
        const QString path = url.toLocalFile();
        // A URL that is not a local file has an empty path; the message then shows the whole URL
        // instead of a file name.
        const QString fileName = path.isEmpty() ? url.toString() : QFileInfo(path).fileName();
        Qel::Dictionary corrections;
        std::string name;
        QString problem;
        const QJsonDocument document = ApplicationConfiguration::readJsonDocument(path, problem);
        if (document.isNull()) {
            // Not JSON: perhaps a preset file of the previous version.
            convertor::extractLegacyPreset(path.toStdWString(), corrections, name);
            // Empty corrections are how extractLegacyPreset reports failure. `problem` still holds
            // what the JSON reader said and is shown as the reason.
            if (corrections.Count() == 0) {
                refuse(fileName, tr("not a preset file (%1)").arg(problem));
                continue;
            }
        } else {
            const Qel::Dictionary tree =
                kav::ValueFromJson(document.toJson(QJsonDocument::Indented).toStdString())
                    .AsDictionary();
            corrections = tree.GetValueForKey("Corrections").AsDictionary();
            name = document.object()
                       .value(QStringLiteral("Info"))
                       .toObject()
                       .value(QStringLiteral("name"))
                       .toString()
                       .toStdString();
        }
        switch (presetFormatProblem(corrections, QString::fromStdString(name))) {
            case FormatProblem::None:
                // Leaves only the switch and goes on to the name check, while `continue` in the
                // other cases moves to the next file.
                break;
            case FormatProblem::Empty:
                // Called for its log line alone; the outcome is known from the switch.
                checkPresetFormat(corrections, QString::fromStdString(name));
                // This case covers a missing name as well as missing settings. The name is tested
                // first, so a file lacking both is reported as having no name.
                refuse(fileName, name.empty() ? tr("the preset has no name")
                                              : tr("the preset holds no settings"));
                continue;
            case FormatProblem::OtherFilter:
                checkPresetFormat(corrections, QString::fromStdString(name));
                refuse(fileName, tr("the preset was made for another filter than %1")
                                     .arg(ApplicationConfiguration::get().getProductName()));
                continue;
        }
        PresetNameProblem nameProblem;
        // Uses the overload for UTF-8 bytes, which also rejects text that does not decode.
        const std::optional<QString> safeName = safePresetName(name, nameProblem);
        if (!safeName) {
            spdlog::error("Preset {} was not imported: its name can not be used",
                          path.toStdString());
            refuse(fileName, nameProblemText(nameProblem));
            continue;
        }
        if (!createImportedPreset(corrections, *safeName))
            refuse(fileName, tr("the preset could not be stored"));
    }
    if (!refused.isEmpty()) {
        tellUser(tr("Import Presets"), tr("These files were not imported:") +
                                           QStringLiteral("<br>") +
                                           refused.join(QStringLiteral("<br>")));
    }
}

bool PresetsController::createImportedPreset(const Qel::Dictionary& corrections,
                                             const QString& name) {
    PresetNameProblem problem;
    // A name that is already safe passes through unchanged, so the second pass after importPresets
    // does no harm and callers with a raw name are covered as well.
    const std::optional<QString> safeName = safePresetName(name, problem);
    if (!safeName) {
        spdlog::error("Imported preset was not created: the name can not be used");
        return false;
    }
    // A clash is solved by numbering instead of a refusal, unlike in saveCustomPreset: importing
    // "Soft" a second time gives "Soft(1)".
    const QString uniqueName = uniquePresetName(*safeName, [this](const QString& candidate) {
        return isNameTaken(importedPresetsFolder, candidate);
    });
    if (!convertor::createPreset(corrections, uniqueName.toStdString(), importedPresetsFolder))
        return false;
    Preset preset(uniqueName, corrections, Preset::IMPORTED, {});
    preset.file = *presetFileIn(importedPresetsFolder, uniqueName);
    presetsModel->insert(preset);
    ++importedPresetsCount;
    Q_EMIT importedPresetAdded();
    return true;
}

// `url` names the target folder. An empty `name` exports every preset of the given kind, any other
// name just that one.
void PresetsController::exportPresets(const QUrl& url, int type, const QString& name) {
    const fs::path target = url.toLocalFile().toStdString();
    if (folderOf(type).empty() || target.empty()) {
        spdlog::debug("Export preset(s) failed!");
        return;
    }
    if (name.isEmpty()) {
        exportAll(target, type);
        return;
    }
    const int row = rowOf(name, type);
    if (row < 0) {
        spdlog::debug("Export preset(s) failed!");
        return;
    }
    const fs::path file = presetsModel->getCurrentPresetData()[static_cast<size_t>(row)].file;
    const QString fileName = QString::fromStdString(file.filename().string());
    // A single export never replaces a file, it only reports the clash; exportAll asks the user
    // instead.
    if (isFileSystemEntry(target / file.filename())) {
        spdlog::debug("Export preset(s) failed! {} exists in {}", fileName.toStdString(),
                      target.string());
        tellUser(tr("Export Presets"),
                 window::popupText(tr("%1 already exists in %2. The preset was not exported."),
                                   {fileName, displayPath(target)}));
        return;
    }
    if (!dav::file::copyFileTo(file.filename().string(), file.parent_path(), target)) {
        spdlog::debug("Export preset(s) failed!");
        tellUser(tr("Export Presets"),
                 window::popupText(tr("The preset %1 could not be exported to %2."),
                                   {name, displayPath(target)}));
    }
}

// Collects the files and the clashes first and copies afterwards, so the user is asked once for
// the whole set and nothing has been copied if the answer is no.
void PresetsController::exportAll(const fs::path& target, int type) {
    std::vector<fs::path> files;
    std::set<fs::path> fileNames;
    QStringList existing;
    for (const Preset& preset : presetsModel->getCurrentPresetData()) {
        if (preset.type != type) continue;
        // Presets of subfolders may share a file name; the first keeps it.
        if (!fileNames.insert(preset.file.filename()).second) {
            spdlog::warn("Preset file {} was not exported: another one has its name",
                         preset.file.string());
            continue;
        }
        files.push_back(preset.file);
        if (isFileSystemEntry(target / preset.file.filename()))
            existing.append(QString::fromStdString(preset.file.filename().string()));
    }
    const QPointer<PresetsController> self(this);
    // Everything is captured by value, because the copy may run after this method has returned.
    // The answer then applies to the files listed when the question was asked. The controller is
    // needed only for the error message, so copying works without it.
    const auto copyAll = [self, files, target](bool replace) {
        for (const fs::path& file : files) {
            if (!dav::file::copyFileTo(
                    file.filename().string(), file.parent_path(), target,
                    replace ? fs::copy_options::overwrite_existing : fs::copy_options::none)) {
                spdlog::debug("Export preset(s) failed!");
                if (self) {
                    self->tellUser(tr("Export Presets"),
                                   window::popupText(tr("%1 could not be exported to %2."),
                                                     {QString::fromStdString(file.string()),
                                                      displayPath(target)}));
                }
                // The first failure ends the export with a single message; files copied before it
                // stay in the target folder.
                return;
            }
        }
    };
    if (existing.isEmpty()) {
        copyAll(false);
        return;
    }
    QStringList names;
    for (const QString& fileName : existing)
        names.append(window::popupText(QStringLiteral("%1"), {fileName}));
    // Agreeing runs the whole copy with replacement switched on, for the files named in the
    // question and the others alike.
    PopupController::instance().displayPopup(PopupContent(
        PopupContent::MESSAGE_POPUP, tr("Export Presets"), QString(),
        window::popupText(tr("The folder %1 already holds these files:"), {displayPath(target)}) +
            QStringLiteral("<br>") + names.join(QStringLiteral("<br>")) + QStringLiteral("<br>") +
            tr("Replace them?"),
        QString(), {tr("Replace"), tr("Cancel")}, [copyAll](const PopupInfo&) { copyAll(true); },
        QString(), QString(), false, false));
}

}  // namespace ui::preset
