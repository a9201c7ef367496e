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

    // The presets controller, its model and the rows of it the grid shows ("PresetsController",
    // "PresetsModel" and "PresetsPanelModel", which filters and orders them by the section and
    // the category bound below).
    property var presets
    property var presetsModel
    property var shownModel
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
        showApplied()
    }

    // Selects the tile of the applied preset, none when it is not shown.
    function showApplied() {
        grid.currentIndex = shownModel.rowOfSource(presets.currentPresetIndex)
    }

    function clearSelectionUnlessApplied() {
        if (grid.currentIndex >= 0
                && shownModel.sourceRow(grid.currentIndex) !== presets.currentPresetIndex)
            grid.currentIndex = -1
    }

    function choose(index, name) {
        grid.forceActiveFocus()
        grid.currentIndex = index
        if (imageLoaded)
            presets.applyPreset(name)
    }

    function exportTo(type, name) {
        exportDialog.type = type
        exportDialog.presetName = name
        exportDialog.open()
    }

    Component.onCompleted: selectSection(PresetType.DEFAULT)

    Binding {
        target: root.shownModel
        property: "section"
        value: root.section
    }

    Binding {
        target: root.shownModel
        property: "category"
        value: categoryBox.currentText
    }

    // The shown rows change as the filters, the presets and their order do: the tile of the
    // applied preset stays selected.
    Connections {
        target: root.shownModel
        function onLayoutChanged() { root.showApplied() }
        function onModelReset() { root.showApplied() }
        function onRowsInserted() { root.showApplied() }
        function onRowsRemoved() { root.showApplied() }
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

        // The tabs share the bar in proportion to the widths their texts need on one line, or,
        // when the bar is too narrow for that, on two lines: a long name in a longer language
        // breaks, or shrinks, before a short one does, and the counts are always shown.
        TabBar {
            id: sections
            objectName: "presetSections"
            Layout.fillWidth: true

            readonly property real room: availableWidth - 2 * spacing
            readonly property bool oneLine: defaultTab.naturalWidth + customTab.naturalWidth
                                            + importedTab.naturalWidth <= room
            function need(tab) { return oneLine ? tab.naturalWidth : tab.twoLineWidth }
            function share(tab) {
                return Math.floor(room * need(tab)
                                  / (need(defaultTab) + need(customTab) + need(importedTab)))
            }

            KavTabButton {
                id: defaultTab
                width: sections.share(defaultTab)
                objectName: "sectionDefault"
                text: qsTr("Presets (%1)").arg(root.presets ? root.presets.defaultPresetsCount : 0)
                onClicked: root.selectSection(PresetType.DEFAULT)
            }
            KavTabButton {
                id: customTab
                width: sections.share(customTab)
                objectName: "sectionCustom"
                text: qsTr("My Presets (%1)").arg(root.presets ? root.presets.customPresetsCount : 0)
                onClicked: root.selectSection(PresetType.CUSTOM)
            }
            KavTabButton {
                id: importedTab
                width: sections.share(importedTab)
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
            model: root.shownModel
            currentIndex: -1
            cellWidth: width / 2
            cellHeight: cellWidth / root.thumbnailProportion + 52
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            delegate: PresetTile {
                objectName: "presetTile_" + model.preset_name
                width: grid.cellWidth - 4
                height: grid.cellHeight - 4
                presets: root.presets
                name: model.preset_name
                uiName: model.preset_ui_name
                type: model.preset_type
                favorite: model.is_favorite
                selected: GridView.isCurrentItem
                imageLoaded: root.imageLoaded && root.photographShown
                onChosen: root.choose(index, model.preset_name)
                onExportRequested: root.exportTo(model.preset_type, model.preset_name)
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
