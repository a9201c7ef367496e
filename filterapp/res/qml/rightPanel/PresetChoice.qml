import QtQuick 2.15
import ui.history 1.0
import "../widgets"

// The built-in presets of one slider group ("FilterParametersModel…Presets"), grouped by their
// headers: an entry is tried while hovered and recorded as one history entry of `commandId` when
// chosen.
KavChoiceBox {
    id: choice

    // The preset list's name ("toningPresets").
    property string listName
    property int commandId: Command.PARAM_PRESET

    sectionRole: "header"
    currentIndex: model.selectedIndex
    currentIcon: model.data(model.index(currentIndex, 0), model.getIconRoleId()) || ""

    onPreviewed: FilterParametersControl.applyParametersPreset(index, listName, commandId, true)
    onPreviewEnded: FilterParametersControl.restoreCachedParametersPreset()
    onChosen: FilterParametersControl.applyParametersPreset(index, listName, commandId, false)
}
