import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import Geometry 1.0
import Fonts 1.0
import ControlPointType 1.0
import ColorDropperMode 1.0
import ControlPointClicks 1.0
import KeyScope 1.0
import Shortcuts 1.0
import "../widgets"

// The control points of the open image: the tools that add, copy, group, ungroup and remove
// points, the switches for all points, the list of points and groups with their switches and
// names, and the size and sliders of the main selected point, whose sliders edit the whole
// selection. Everything is done by the control points' controller; the panel shows its models.
// The control-point keys of the Edit menu act while the panel or the preview has the keyboard.
Column {
    id: panel
    objectName: "ControlPointsPanel"

    width: parent ? parent.width : 0
    spacing: Geometry.controlPointManager.spacing

    component PanelButton: Button {
        implicitHeight: Geometry.controlPointManager.buttonHeight
        padding: Geometry.section.toolSpacing
        font.family: Fonts.defaultFontName
        font.pixelSize: Geometry.slider.smallFontPixelSize
    }

    Flow {
        objectName: "ControlPointTools"
        x: Geometry.defaultMargin
        width: parent.width - 2 * Geometry.defaultMargin
        spacing: Geometry.section.toolSpacing

        // Presses on the image then add points, until one misses it.
        PanelButton {
            objectName: "AddCP"
            text: qsTr("Add")
            checkable: true
            checked: ControlPointsController.isAddingControlPointsEnabled
            onClicked: {
                ControlPointsController.deselectAllControlPoints()
                ControlPointsController.enableAddingControlPointsMode()
                // The controller holds the mode, which the preview ends as well.
                checked = Qt.binding(function() {
                    return ControlPointsController.isAddingControlPointsEnabled
                })
            }
        }

        PanelButton {
            objectName: "CopyCP"
            text: qsTr("Duplicate")
            enabled: ControlPointsController.selectedCpAmount > 0
            onClicked: ControlPointsController.copySelectedControlPoints()
        }

        PanelButton {
            objectName: "GroupCP"
            text: qsTr("Group")
            enabled: ControlPointsController.isGroupingPossible
            onClicked: ControlPointsController.groupSelectedControlPoints()
        }

        PanelButton {
            objectName: "UngroupCP"
            text: qsTr("Ungroup")
            enabled: ControlPointsController.isUngroupingPossible
            onClicked: ControlPointsController.ungroupSelectedControlPoints()
        }

        PanelButton {
            objectName: "DeleteCP"
            text: qsTr("Delete")
            enabled: ControlPointsController.selectedCpAmount > 0
            onClicked: ControlPointsController.removeSelectedControlPoints()
        }
    }

    ControlPointsAllSwitches {
        x: Geometry.defaultMargin
    }

    // Whether the Edit menu's control-point keys act where the keyboard is.
    KeyScope {
        id: keys
        window: panel.Window.window
        parts: Shortcuts.controlPointKeyParts
    }

    // What clicks on the entries do; a click elsewhere ends a run of Shift-clicks.
    ControlPointClicks {
        id: listClicks
        controller: ControlPointsController
    }

    Connections {
        target: GlobalEventNotifier
        function onMouseClickDetected(globalPos) {
            var onList = list.mapFromGlobal(globalPos.x, globalPos.y)
            if (!list.contains(onList))
                listClicks.forgetAnchor()
        }
    }

    // One entry per point and per group; the members of a group have none.
    Column {
        id: list
        objectName: "ControlPointList"
        width: parent.width

        Repeater {
            model: ControlPointsModel

            Rectangle {
                id: entry

                // The model hands the type over as its enumeration, which compares by value.
                readonly property bool listed: model.cp_type == ControlPointType.REGULAR
                                               || model.cp_type == ControlPointType.GROUP_MAIN

                objectName: "ControlPointEntry_" + model.cp_id
                width: parent.width
                height: listed ? Geometry.controlPointManager.entryHeight : 0
                visible: listed
                color: model.cp_selected ? "#3d5a7a" : "transparent"

                // A click toggles the entry's selection, Ctrl keeping the others and Shift adding
                // the entries from the one clicked before. The panel takes the keyboard, for the
                // Edit menu's keys, unless the preview has it: taking it would end the preview's
                // tools (adding points, the dropper). A double-click edits the name.
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        listClicks.clickEntry(model.cp_id, mouse.modifiers)
                        if (!keys.active)
                            panel.forceActiveFocus()
                    }
                    onDoubleClicked: {
                        // Held while it is edited: an update of the point's row (a render that
                        // ends, a switch) would otherwise put the stored name back under what is
                        // being typed. The end of the editing binds it to the model again.
                        name.text = model.cp_name
                        name.enabled = true
                        name.forceActiveFocus()
                        name.selectAll()
                    }
                }

                Row {
                    x: Geometry.defaultMargin
                    width: parent.width - 2 * Geometry.defaultMargin
                    height: parent.height
                    spacing: Geometry.section.toolSpacing

                    CheckBox {
                        objectName: "active"
                        anchors.verticalCenter: parent.verticalCenter
                        padding: 0
                        checked: model.cp_active
                        onToggled: {
                            ControlPointsController.activateControlPoint(model.cp_id, checked)
                            checked = Qt.binding(function() { return model.cp_active })
                        }
                    }

                    // The name as the user typed it, never read as markup. A name the controller
                    // refuses (blank, or another point's) goes back to the stored one. Until a
                    // double-click it leaves the clicks to the entry. It scrolls to the cursor
                    // only while it is edited; otherwise the line over it shows the name, whole
                    // or ended by "…" when the row is too narrow for it, as a field cannot.
                    TextInput {
                        id: name
                        objectName: "name"

                        readonly property color textColor: "#e0e0e0"

                        enabled: false
                        autoScroll: activeFocus
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - x - diameter.width - inking.width
                               - 2 * parent.spacing
                        clip: true
                        maximumLength: 50
                        selectByMouse: true
                        color: enabled ? textColor : "transparent"
                        selectionColor: "#5a7fa8"
                        font.family: Fonts.defaultFontName
                        font.pixelSize: Geometry.fontPixelSize
                        font.bold: model.cp_type == ControlPointType.GROUP_MAIN
                        text: model.cp_name
                        onEditingFinished: {
                            enabled = false
                            if (text !== model.cp_name)
                                ControlPointsController.rename(model.cp_id, text)
                            text = Qt.binding(function() { return model.cp_name })
                        }

                        OutsideClickEndsEditing { field: name; area: entry }

                        KavElidedText {
                            objectName: "shownName"
                            anchors.fill: parent
                            verticalAlignment: Text.AlignVCenter
                            visible: !name.enabled
                            text: name.text
                            color: name.textColor
                            font: name.font
                        }
                    }

                    Text {
                        id: diameter
                        objectName: "diameter"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Geometry.controlPointManager.diameterWidth
                        horizontalAlignment: Text.AlignRight
                        textFormat: Text.PlainText
                        text: Math.round(model.cp_diameter * 100) + "%"
                        // Readable on the selected row's blue as well (4.8:1).
                        color: "#d4d4d4"
                        font.family: Fonts.defaultFontName
                        font.pixelSize: Geometry.slider.smallFontPixelSize
                    }

                    // Shows the point's mask over the image instead of its effect.
                    CheckBox {
                        id: inking
                        objectName: "inking"
                        anchors.verticalCenter: parent.verticalCenter
                        padding: 0
                        checked: model.cp_inking
                        onToggled: {
                            ControlPointsController.setControlPointInking(model.cp_id, checked)
                            checked = Qt.binding(function() { return model.cp_inking })
                        }
                    }
                }
            }
        }
    }

    // The main selected point: its colour, which the box chooses or the dropper picks from the
    // image, and its sliders. A slider drag is one history entry.
    Repeater {
        model: ControlPointsModel

        Column {
            id: selected

            readonly property int pointId: model.cp_id

            objectName: "SelectedControlPoint"
            width: panel.width
            height: visible ? implicitHeight : 0
            visible: model.cp_selected_as_main
            spacing: Geometry.controlPointManager.spacing

            // The point's name, whole: beside the tools when the row has room for both, else
            // on a line of its own above them, broken between words when it is longer still.
            Item {
                id: header
                objectName: "controlPointHeader"

                readonly property real spacing: Geometry.section.toolSpacing
                readonly property bool oneRow:
                    title.implicitWidth + spacing + tools.width <= width

                x: Geometry.defaultMargin
                width: parent.width - 2 * Geometry.defaultMargin
                height: oneRow ? Math.max(tools.height, title.height)
                               : title.height + spacing + tools.height

                Text {
                    id: title
                    objectName: "slidersBlockHeader"
                    width: header.oneRow ? implicitWidth : header.width
                    y: header.oneRow ? (header.height - height) / 2 : 0
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    text: ControlPointsController.slidersBlockHeader
                    color: "#e0e0e0"
                    font.family: Fonts.defaultFontName
                    font.pixelSize: Geometry.fontPixelSize
                    font.bold: true
                }

                Row {
                    id: tools
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    spacing: header.spacing

                    ControlPointColorBox {
                        anchors.verticalCenter: parent.verticalCenter
                        pointColor: model.cp_color
                        unreachedColor: model.cp_unreached_color
                    }

                    DropperButton {
                        objectName: "ColorDropperCP"
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Pick")
                        mode: ColorDropperMode.ControlPoint
                    }

                    PanelButton {
                        objectName: "ResetCP"
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Reset")
                        onClicked: ControlPointsController.resetSelectedControlPoints()
                    }
                }
            }

            ControlPointSizeSlider {
                // Named only where shown, so that a script finds the main selected point's.
                objectName: selected.visible ? "ControlPointSizeSlider" : ""
                x: Geometry.defaultMargin
                width: selected.width - 2 * Geometry.defaultMargin
                pointId: selected.pointId
                diameter: model.cp_diameter
            }

            Repeater {
                model: selected.visible ? ControlPointsSlidersModel : null

                KavSlider {
                    objectName: "cpSlider_" + model.name
                    x: Geometry.defaultMargin
                    width: selected.width - 2 * Geometry.defaultMargin
                    label: model.UIname
                    units: model.units
                    from: model.minValue
                    to: model.maxValue
                    value: model.currentValue
                    defaultValue: model.defaultValue
                    valueDiverges: model.valueDiverges

                    onEditStarted: ControlPointsController.createParameterHistoryCommand(
                                       selected.pointId)
                    onValueEdited: ControlPointsController.setControlPointParameter(
                                       selected.pointId, model.name, newValue)
                    onEditFinished: ControlPointsController.storeHistoryCommand()
                }
            }
        }
    }
}
