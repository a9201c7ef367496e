import QtQuick 2.15
import QtQuick.Window 2.15
import Geometry 1.0
import Fonts 1.0
import ui.history 1.0
import "../widgets"
import "ItemTree.js" as ItemTree

// The sliders of one parameter model of the filter controller, in the model's titled groups. Each
// edit of a slider becomes one history entry of `commandId`; the values reach the controller as
// they change.
//
// The trees the controller applies (each history entry recorded, undone or redone) change the
// sliders' values in place. A reset of the model (once a file has loaded) replaces the sliders:
// the new slider of the parameter that had the keyboard takes it back, unless another item has
// taken it meanwhile.
Column {
    id: root

    // The model ("FilterParametersModel…", or the burn edges' side model).
    property var parameterModel
    // The name under which the filter controller knows the model.
    property string modelName
    property int commandId: Command.FILTER_PARAM

    // The parameter whose slider last took the keyboard; empty once an item outside the list has.
    property string keyboardParameter

    // Whether the keyboard went back to an item around the list when its slider went away.
    function keyboardFellBack() {
        var focused = Window.activeFocusItem
        return !focused || ItemTree.contains(focused, root)
    }

    width: parent ? parent.width : 0

    Connections {
        target: RightPanelFocusController
        function onFocusedItemChanged(item) {
            if (!ItemTree.contains(root, item))
                root.keyboardParameter = ""
        }
    }

    Repeater {
        model: root.parameterModel

        Column {
            width: root.width

            Rectangle {
                width: parent.width
                height: visible ? 1 : 0
                visible: model.separatorOnTop === true
                color: "#3a3a3a"
            }

            KavElidedText {
                objectName: "groupTitle"
                width: parent.width
                height: visible ? Geometry.slider.groupTitleHeight : 0
                visible: text !== ""
                leftPadding: Geometry.defaultMargin
                rightPadding: Geometry.defaultMargin
                verticalAlignment: Text.AlignVCenter
                text: model.groupTitle || ""
                color: "#a0a0a0"
                font.family: Fonts.defaultFontName
                font.pixelSize: Geometry.slider.smallFontPixelSize
                font.bold: true
            }

            KavSlider {
                objectName: model.name
                x: Geometry.defaultMargin
                width: parent.width - 2 * Geometry.defaultMargin
                label: model.UIname
                units: model.units
                from: model.minValue
                to: model.maxValue
                value: model.currentValue
                defaultValue: model.defaultValue
                decimalFormat: model.decimalFormat === true
                colored: model.colored || ""
                gradientType: model.gradientType === true
                leftLabel: model.leftLabel || ""
                rightLabel: model.rightLabel || ""

                onEditStarted: FilterParametersControl.createParameterHistoryCommand(
                                   index, root.modelName, root.commandId)
                onValueEdited: FilterParametersControl.setValue(index, newValue, root.modelName)
                onEditFinished: FilterParametersControl.storeHistoryCommand()
                onActiveFocusChanged: {
                    if (activeFocus)
                        root.keyboardParameter = model.name
                }
                Component.onCompleted: {
                    if (model.name === root.keyboardParameter && root.keyboardFellBack())
                        forceActiveFocus()
                }
            }
        }
    }
}
