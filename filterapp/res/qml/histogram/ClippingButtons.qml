import QtQuick 2.15
import QtQuick.Controls 2.15

// The histogram panel's switches that mark clipped shadows and clipped highlights.
Row {
    spacing: 4

    ToolButton {
        objectName: "shadowsButton"
        text: qsTr("Shadows")
        checked: ClippingColorsController.showShadows
        ToolTip.visible: hovered
        ToolTip.text: qsTr("Show/hide clipped shadows")
        onClicked: ClippingColorsController.showShadows = !ClippingColorsController.showShadows
    }

    ToolButton {
        objectName: "highlightsButton"
        text: qsTr("Highlights")
        checked: ClippingColorsController.showHighlights
        ToolTip.visible: hovered
        ToolTip.text: qsTr("Show/hide clipped highlights")
        onClicked: ClippingColorsController.showHighlights = !ClippingColorsController.showHighlights
    }
}
