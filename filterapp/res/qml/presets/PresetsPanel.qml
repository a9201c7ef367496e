import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Dialogs 1.3
import QtQuick.Layouts 1.15
import PresetType 1.0
import PresetMask 1.0
import "../widgets"

// The presets panel: the three sections (the filter's own presets, the user's and the imported
// ones), the categories of the filter's presets, the favourite and recently used filters, each
// section's menu, and the grid of preset thumbnails. Choosing a preset while a photograph is open
// applies it.
Item {
    id: root

    // The presets controller and its model ("PresetsController" and "PresetsModel").
    property var presets
    property var presetsModel
    // The history controller: a change of the history clears a selection that no longer names
    // the applied preset.
    property var history
    property bool imageLoaded: false
    // The image container ("ImageContainer"): a new photograph clears a selection that no longer
    // names the applied preset, and the thumbnails, which show the open photograph, are made
    // again once it has loaded.
    property var imageContainer: null
    // False while another photograph loads: the tiles drop their pictures of the one it replaces.
    property bool photographShown: true

    property int section: PresetType.DEFAULT
    readonly property real thumbnailProportion: presets ? presets.imageProportion : 1.5

    function selectSection(type) {
        section = type
        presets.selectPresetSection(type)
        favoritesFilter.checked = presets.isMaskApplied(PresetMask.FavoriteAppliedMask)
        recentFilter.checked = presets.isMaskApplied(PresetMask.RecentAppliedMask)
        sections.currentIndex = type
        reload()
    }

    // The section's presets in the model's order, those of the chosen category that the
    // section's filters leave visible.
    function reload() {
        shown.clear()
        var category = categoryBox.currentText
        var rows = presetsModel.getModelIndexes()
        for (var i = 0; i < rows.length; ++i) {
            var item = presetsModel.getItem(rows[i])
            if (item.preset_type !== section || !item.ui_visible)
                continue
            if (section === PresetType.DEFAULT && category !== "" && item.preset_tags.indexOf(category) < 0)
                continue
            shown.append({ "row": rows[i], "name": item.preset_name, "uiName": item.preset_ui_name,
                           "type": item.preset_type, "favorite": item.is_favorite })
        }
        grid.currentIndex = indexOfRow(presets.currentPresetIndex)
    }

    function indexOfRow(row) {
        for (var i = 0; i < shown.count; ++i) {
            if (shown.get(i).row === row)
                return i
        }
        return -1
    }

    function clearSelectionUnlessApplied() {
        if (grid.currentIndex >= 0 && shown.get(grid.currentIndex).row !== presets.currentPresetIndex)
            grid.currentIndex = -1
    }

    function choose(index) {
        grid.forceActiveFocus()
        grid.currentIndex = index
        if (imageLoaded)
            presets.applyPreset(shown.get(index).name)
    }

    function exportTo(type, name) {
        exportDialog.type = type
        exportDialog.presetName = name
        exportDialog.open()
    }

    Component.onCompleted: selectSection(PresetType.DEFAULT)

    ListModel { id: shown }

    Connections {
        target: root.presetsModel
        function onMaskAppliedChanged() { root.reload() }
        function onPresetUpdated(name, oldName) { root.reload() }
        function onPresetAdded(type) { if (type === root.section) root.reload() }
        function onRowsRemoved() { root.reload() }
        function onDataChanged(topLeft) {
            var index = root.indexOfRow(topLeft.row)
            if (index >= 0)
                shown.setProperty(index, "favorite", root.presetsModel.getItem(topLeft.row).is_favorite)
        }
    }

    Connections {
        target: root.imageContainer
        function onAboutToLoadImage() {
            root.photographShown = false
            root.clearSelectionUnlessApplied()
        }
        function onImageLoadedChanged() { root.photographShown = true }
        function onImageLoadFailed() { root.photographShown = true }
    }

    Connections {
        target: root.presets
        function onCustomPresetAdded() { root.selectSection(PresetType.CUSTOM) }
        function onImportedPresetAdded() { root.selectSection(PresetType.IMPORTED) }
    }

    Connections {
        target: root.history
        ignoreUnknownSignals: true
        function onCurrentIndexChanged() {
            // QML handlers run before the controller has heard of the change: look once the
            // change has reached everyone.
            if (!grid.activeFocus)
                Qt.callLater(root.clearSelectionUnlessApplied)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 4

        TabBar {
            id: sections
            objectName: "presetSections"
            Layout.fillWidth: true

            KavTabButton {
                objectName: "sectionDefault"
                text: qsTr("Presets (%1)").arg(root.presets ? root.presets.defaultPresetsCount : 0)
                onClicked: root.selectSection(PresetType.DEFAULT)
            }
            KavTabButton {
                objectName: "sectionCustom"
                text: qsTr("My Presets (%1)").arg(root.presets ? root.presets.customPresetsCount : 0)
                onClicked: root.selectSection(PresetType.CUSTOM)
            }
            KavTabButton {
                objectName: "sectionImported"
                text: qsTr("Imported (%1)").arg(root.presets ? root.presets.importedPresetsCount : 0)
                onClicked: root.selectSection(PresetType.IMPORTED)
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 4

            ComboBox {
                id: categoryBox
                objectName: "presetCategories"
                Layout.fillWidth: true
                visible: root.section === PresetType.DEFAULT
                model: root.presetsModel ? root.presetsModel.getCategories() : []
                textRole: "category_name"
                delegate: ItemDelegate {
                    width: categoryBox.width
                    text: modelData.category_name + " (" + modelData.category_count + ")"
                }
                onActivated: root.reload()
            }

            Item {
                Layout.fillWidth: true
                visible: !categoryBox.visible
            }

            ToolButton {
                id: favoritesFilter
                objectName: "favoritesFilter"
                checkable: true
                text: "\u2605"
                ToolTip.text: qsTr("Show favorites only")
                ToolTip.visible: hovered
                onToggled: root.presets.applyMask(PresetMask.FavoriteAppliedMask, checked)
            }

            ToolButton {
                id: recentFilter
                objectName: "recentFilter"
                checkable: true
                text: "\u25f7"  // a clock face, which the bundled font has
                ToolTip.text: qsTr("Show recently used only")
                ToolTip.visible: hovered
                onToggled: root.presets.applyMask(PresetMask.RecentAppliedMask, checked)
            }

            ToolButton {
                objectName: "sectionMenuButton"
                visible: root.section !== PresetType.DEFAULT
                text: "\u22ef"
                onClicked: sectionMenu.open()

                Menu {
                    id: sectionMenu
                    objectName: "sectionMenu"
                    y: parent.height

                    MenuItem {
                        objectName: "menuSavePreset"
                        visible: root.section === PresetType.CUSTOM
                        height: visible ? implicitHeight : 0
                        text: qsTr("Save preset")
                        onTriggered: root.presets.showSavePopup()
                    }
                    MenuItem {
                        objectName: "menuImportPreset"
                        visible: root.section === PresetType.IMPORTED
                        height: visible ? implicitHeight : 0
                        text: qsTr("Import preset")
                        onTriggered: importDialog.open()
                    }
                    MenuItem {
                        objectName: "menuExportAll"
                        text: qsTr("Export all")
                        onTriggered: root.exportTo(root.section, "")
                    }
                }
            }
        }

        GridView {
            id: grid
            objectName: "presetGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: shown
            currentIndex: -1
            cellWidth: width / 2
            cellHeight: cellWidth / root.thumbnailProportion + 52
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            delegate: PresetTile {
                objectName: "presetTile_" + model.name
                width: grid.cellWidth - 4
                height: grid.cellHeight - 4
                presets: root.presets
                name: model.name
                uiName: model.uiName
                type: model.type
                favorite: model.favorite
                selected: GridView.isCurrentItem
                imageLoaded: root.imageLoaded && root.photographShown
                onChosen: root.choose(index)
                onExportRequested: root.exportTo(model.type, model.name)
            }
        }
    }

    // The file dialogs exist only while they are open.
    Loader {
        id: importDialog
        active: false
        function open() {
            active = true
            item.open()
        }
        sourceComponent: FileDialog {
            title: qsTr("Import Presets")
            selectMultiple: true
            nameFilters: [qsTr("Presets (*.json *.kp)")]
            onAccepted: {
                root.presets.importPresets(fileUrls)
                importDialog.active = false
            }
            onRejected: importDialog.active = false
        }
    }

    Loader {
        id: exportDialog
        property int type: PresetType.CUSTOM
        property string presetName: ""
        active: false
        function open() {
            active = true
            item.open()
        }
        sourceComponent: FileDialog {
            title: qsTr("Export Presets")
            selectFolder: true
            onAccepted: {
                // The folder chosen: `folder` is where the dialog shows, which stays the parent
                // of a sub-folder selected in its list.
                root.presets.exportPresets(fileUrl, exportDialog.type, exportDialog.presetName)
                exportDialog.active = false
            }
            onRejected: exportDialog.active = false
        }
    }
}
