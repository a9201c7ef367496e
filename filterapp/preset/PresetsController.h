#pragma once

#include <QList>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QUrl>
#include <boost/filesystem/path.hpp>
#include <memory>
#include <vector>

#include "image/IPresetParametersSource.h"
#include "logic/IKavPlugin.h"
#include "preset/IMaskPresetManager.h"
#include "preset/IPresetCorrectionController.h"
#include "preset/Preset.h"
#include "preset/PresetName.h"
#include "preset/PresetsModel.h"
#include "preset/PresetsPanelModel.h"
#include "preset/StoredPresetLists.h"

class QJsonDocument;
class QQmlApplicationEngine;

namespace ui::history {
class HistoryCommandController;
}

namespace ui::preset {

// The presets panel's controller: loads the built-in, the user's own and the imported presets,
// applies a preset after asking and records it in the undo history, saves, updates, renames,
// deletes, imports and exports presets, and keeps the favourite and recently used lists between
// runs. Everything runs on the GUI thread.
//
// Preset names name files: every name is made safe before a file is named after it, a new file
// never replaces an existing one, and each operation acts on the file the preset was read from or
// last written to.
class PresetsController : public QObject, public IPresetParametersSource {
    Q_OBJECT
    Q_PROPERTY(float imageProportion READ getImageProportion NOTIFY imageProportionChanged)
    Q_PROPERTY(bool portraitMode READ isPortrait NOTIFY imageProportionChanged)
    Q_PROPERTY(uint defaultPresetsCount READ getDefaultPresetsCount WRITE setDefaultPresetsCount
                   NOTIFY defaultPresetCountChanged)
    Q_PROPERTY(uint customPresetsCount READ getCustomPresetsCount WRITE setCustomPresetsCount NOTIFY
                   customPresetCountChanged)
    Q_PROPERTY(uint importedPresetsCount READ getImportedPresetsCount WRITE setImportedPresetsCount
                   NOTIFY importedPresetCountChanged)
    Q_PROPERTY(int currentPresetIndex READ getCurrentPresetIndex WRITE setCurrentPresetIndex)
public:
    PresetsController(std::shared_ptr<kav::plugin::logic::IKavPlugin> plugin,
                      std::shared_ptr<IPresetCorrectionController> filterController,
                      std::shared_ptr<ui::history::HistoryCommandController> history,
                      kav::preset::mask::IMaskPresetManager& maskStore, QSettings& settings,
                      QObject* parent = nullptr);
    // Stores the favourite list, then the recently used lists.
    ~PresetsController() override;

    // Publishes the controller as "PresetsController", its model as "PresetsModel" and the rows
    // the panel shows as "PresetsPanelModel".
    void registerProperties(QQmlApplicationEngine& engine);

    // A copy of the named preset's parameter tree; an empty tree for an unknown preset or one
    // without parameters.
    Qel::Dictionary getPresetParameters(const QString& presetName) const override;

    // The statistics category of the preset in the row: a built-in preset's last (translated)
    // tag, "Custom" or "Imported".
    QString getPresetCategoryForMixpanel(int row) const;

    float getImageProportion() const;
    bool isPortrait() const;
    uint getDefaultPresetsCount() const;
    void setDefaultPresetsCount(uint count);
    uint getCustomPresetsCount() const;
    void setCustomPresetsCount(uint count);
    uint getImportedPresetsCount() const;
    void setImportedPresetsCount(uint count);
    int getCurrentPresetIndex() const;
    void setCurrentPresetIndex(int index);

    const PresetsModel& model() const;
    PresetsPanelModel& panelRows();

    // The valid presets of one kind, in listing order.
    std::vector<Preset> fetchAllPresetsParams(Preset::Type type) const;
    // The record of a parsed preset file.
    Preset fetchPresetParams(const QJsonDocument& document, Preset::Type type) const;
    // Whether a preset may enter the system: a name, parameters, and the filter's activation key
    // set to true.
    bool checkPresetFormat(const Qel::Dictionary& corrections, const QString& name) const;

    // Writes the current settings as a preset and adds (update false) or updates its row.
    void saveCustomPreset(const QString& name, bool withControlPoints, bool update);
    void deletePreset(const QString& name, int type);
    // Writes one imported preset under a name not taken yet; false when nothing was added.
    bool createImportedPreset(const Qel::Dictionary& corrections, const QString& name);

    Q_INVOKABLE void applyPreset(const QString& name);
    Q_INVOKABLE void makeFavorite(const QString& presetName);
    Q_INVOKABLE void showSavePopup();
    Q_INVOKABLE void updateCustomPreset(const QString& name);
    Q_INVOKABLE void exportPresets(const QUrl& url, int type, const QString& name = QString());
    Q_INVOKABLE bool isPresetNameUnique(const QString& name) const;
    // Whether a typed name meets the character rule of preset names: 1 to 100 letters, digits,
    // marks, "_" and ~ ! @ # $ & + ; ' , blank ( ) [ ] -.
    Q_INVOKABLE bool isPresetNameValid(const QString& name) const;
    Q_INVOKABLE void renamePreset(const QString& fileName, const QString& newName, int type);
    Q_INVOKABLE void importPresets(const QList<QUrl>& urls);
    Q_INVOKABLE void showDeletePopup(const QString& name, int type);
    Q_INVOKABLE void applyMask(ui::preset::PresetMask appliedMask, bool applied);
    Q_INVOKABLE bool isMaskApplied(ui::preset::PresetMask appliedMask) const;
    Q_INVOKABLE void selectPresetSection(ui::preset::Preset::Type sectionType);

Q_SIGNALS:
    void imageProportionChanged();
    void customPresetCountChanged();
    void importedPresetCountChanged();
    void customPresetAdded();
    void importedPresetAdded();
    void defaultPresetCountChanged();

private:
    enum class FormatProblem { None, Empty, OtherFilter };

    FormatProblem presetFormatProblem(const Qel::Dictionary& corrections,
                                      const QString& name) const;
    void applyPresetNow(const QString& name);
    // The folder of a kind of preset; empty for built-in presets.
    boost::filesystem::path folderOf(int type) const;
    // Whether a file of that name in the folder, or a preset of that name, already exists.
    bool isNameTaken(const boost::filesystem::path& folder, const QString& name) const;
    // The row of the named preset when it is of that kind; -1 (and an error line) otherwise.
    int rowOf(const QString& name, int type) const;
    void exportAll(const boost::filesystem::path& target, int type);
    void tellUser(const QString& title, const QString& text) const;
    QString nameProblemText(PresetNameProblem problem) const;

    std::shared_ptr<kav::plugin::logic::IImageContainer> imageContainer;
    std::shared_ptr<kav::plugin::logic::ICoordinateConverter> coordinateConverter;
    std::shared_ptr<IPresetCorrectionController> filterController;
    std::shared_ptr<ui::history::HistoryCommandController> history;
    QSettings& settings;
    StoredPresetLists storedLists;
    std::unique_ptr<PresetsModel> presetsModel;
    std::unique_ptr<PresetsPanelModel> panelModel;
    uint defaultPresetsCount = 0;
    uint customPresetsCount = 0;
    uint importedPresetsCount = 0;
    boost::filesystem::path userPresetsFolder;
    boost::filesystem::path importedPresetsFolder;
    int currentPresetIndex = -1;
};

}  // namespace ui::preset
