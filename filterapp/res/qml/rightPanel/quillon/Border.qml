import QtQuick 2.15
import QtQuick.Controls 2.15
import Geometry 1.0
import Fonts 1.0
import ui.history 1.0
import ".."
import "../../widgets"

// The border: its type, its variation (for the types that have variations) and its sliders. The
// type and the variation are the rows "borderType" and "borderRandom" of the model "NonSliders".
Column {
    id: border

    // The values of the model's rows, by parameter name, and the variation's row.
    property real borderType: 0
    property real borderRandom: 0
    property int borderRandomRow: -1

    width: parent ? parent.width : 0
    spacing: Geometry.rightPanel.spacing

    Repeater {
        model: FilterParametersModelNonSliders

        Item {
            Binding { target: border; property: model.name; value: model.currentValue }
            Binding {
                target: border
                property: "borderRandomRow"
                value: index
                when: model.name === "borderRandom"
            }
        }
    }

    KavChoiceBox {
        id: typeBox
        objectName: "borderType"
        model: BorderTypeUIModel
        valueRole: "specialUIbehavior"
        currentIndex: border.borderType
        onPreviewed: FilterParametersControl.setValueByParameterName(
                         BorderTypeUIModel.modelName(), index, "NonSliders", Command.BORDER_TYPE,
                         true)
        onPreviewEnded: FilterParametersControl.restoreCachedParametersPreset()
        onChosen: FilterParametersControl.setValueByParameterName(
                      BorderTypeUIModel.modelName(), index, "NonSliders", Command.BORDER_TYPE,
                      false)
    }

    // Types with special behaviour have no variations.
    Row {
        objectName: "borderVariation"
        visible: typeBox.currentValue === false
        height: visible ? Geometry.rightPanel.choiceHeight : 0
        x: Geometry.defaultMargin
        spacing: Geometry.rightPanel.spacing

        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: qsTr("Variation")
            color: "#e0e0e0"
            font.family: Fonts.defaultFontName
            font.pixelSize: Geometry.fontPixelSize
        }

        TextField {
            id: variationField
            objectName: "borderVariationField"
            anchors.verticalCenter: parent.verticalCenter
            width: 2 * Geometry.slider.valueFieldWidth
            selectByMouse: true
            font.family: Fonts.defaultFontName
            font.pixelSize: Geometry.fontPixelSize
            text: border.borderRandom
            validator: IntValidator { bottom: 0; top: 9999 }
            onEditingFinished: {
                if (Number(text) !== border.borderRandom)
                    FilterParametersControl.addParameterHistoryCommand(
                                border.borderRandomRow, Number(text), "NonSliders", Command.BORDER)
                text = Qt.binding(function() { return border.borderRandom })
            }

            OutsideClickEndsEditing { field: variationField }
        }

        Button {
            objectName: "borderRandomButton"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Random")
            font.family: Fonts.defaultFontName
            font.pixelSize: Geometry.slider.smallFontPixelSize
            onClicked: FilterParametersControl.addParameterHistoryCommand(
                           border.borderRandomRow, Math.floor(Math.random() * 10000), "NonSliders",
                           Command.BORDER)
        }
    }

    ParameterSliders {
        parameterModel: FilterParametersModelBorder
        modelName: "Border"
        commandId: Command.BORDER
    }
}
