import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import PresetType 1.0
import "../widgets"

// One preset of the presets panel: the open photograph rendered with the preset, its name, and
// its buttons (favourite; export and delete for the user's own and imported presets; update for
// the user's own). A double click on the name of such a preset gives it another name.
Item {
    id: tile

    property var presets
    property string name
    property string uiName
    property int type: PresetType.DEFAULT
    property bool favorite: false
    property bool selected: false
    property bool imageLoaded: false
    readonly property bool ownedByUser: type === PresetType.CUSTOM || type === PresetType.IMPORTED
    readonly property bool renaming: nameEditor.visible

    signal chosen()
    signal exportRequested()

    // Closes the name field; with `keep` the preset takes the name typed.
    function endRenaming(keep) {
        nameEditor.visible = false
        if (keep && nameEditor.text !== tile.name)
            tile.presets.renamePreset(tile.name, nameEditor.text, tile.type)
    }

    Rectangle {
        anchors.fill: parent
        color: tile.selected ? "#3d5a80" : (area.containsMouse ? "#3a3a3a" : "#2b2b2b")
        border.color: tile.selected ? "#6fa8ff" : "transparent"
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: tile.chosen()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 4
        spacing: 2

        PresetThumbnail {
            objectName: "presetThumbnail_" + tile.name
            Layout.fillWidth: true
            Layout.fillHeight: true
            presetName: tile.imageLoaded ? tile.name : ""
        }

        KavElidedText {
            objectName: "presetName_" + tile.name
            Layout.fillWidth: true
            visible: !nameEditor.visible
            text: tile.uiName
            horizontalAlignment: Text.AlignHCenter
            color: "#e0e0e0"
            font.pixelSize: 11

            // A click chooses the preset once no second click has followed: the first click of
            // a double-click would otherwise ask to apply it, in a popup that takes the second.
            MouseArea {
                anchors.fill: parent
                enabled: tile.ownedByUser
                onClicked: singleClick.restart()
                onDoubleClicked: {
                    singleClick.stop()
                    nameEditor.text = tile.name
                    nameEditor.visible = true
                    nameEditor.focusInput()
                }

                Timer {
                    id: singleClick
                    interval: Qt.styleHints.mouseDoubleClickInterval
                    onTriggered: tile.chosen()
                }
            }
        }

        PresetNameField {
            id: nameEditor
            objectName: "presetRename_" + tile.name
            Layout.fillWidth: true
            visible: false
            presets: tile.presets
            ownName: tile.name
            onAccepted: tile.endRenaming(true)
            Keys.onEscapePressed: tile.endRenaming(false)

            // A click elsewhere keeps an acceptable name, as Return does, and drops any other.
            OutsideClickEndsEditing {
                field: nameEditor
                area: tile
                editing: nameEditor.visible
                onClickedElsewhere: tile.endRenaming(nameEditor.acceptable)
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 2

            ToolButton {
                objectName: "presetFavorite_" + tile.name
                text: tile.favorite ? "\u2605" : "\u2606"
                ToolTip.text: qsTr("Favorite")
                ToolTip.visible: hovered
                onClicked: tile.presets.makeFavorite(tile.name)
            }
            ToolButton {
                objectName: "presetExport_" + tile.name
                visible: tile.ownedByUser
                text: "\u21e5"
                ToolTip.text: qsTr("Export")
                ToolTip.visible: hovered
                onClicked: tile.exportRequested()
            }
            ToolButton {
                objectName: "presetUpdate_" + tile.name
                visible: tile.type === PresetType.CUSTOM
                text: "\u21bb"
                ToolTip.text: qsTr("Update with the current settings")
                ToolTip.visible: hovered
                onClicked: tile.presets.updateCustomPreset(tile.name)
            }
            ToolButton {
                objectName: "presetDelete_" + tile.name
                visible: tile.ownedByUser
                text: "\u2715"
                ToolTip.text: qsTr("Delete")
                ToolTip.visible: hovered
                onClicked: tile.presets.showDeletePopup(tile.name, tile.type)
            }
        }
    }
}
