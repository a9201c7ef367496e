import QtQuick 2.15
import QtQuick.Controls 2.15

// The histogram panel's switches that mark clipped shadows and clipped highlights.
Row {
    spacing: 4

    ToolButton {
        objectName: "shadowsButton"
        text: qsTr("Shadows")
        checkable: true
        checked: ClippingColorsController.showShadows
        ToolTip.visible: hovered
        ToolTip.text: qsTr("Show/hide clipped shadows")
        onToggled: ClippingColorsController.showShadows = checked
    }

    ToolButton {
        objectName: "highlightsButton"
        text: qsTr("Highlights")
        checkable: true
        checked: ClippingColorsController.showHighlights
        ToolTip.visible: hovered
        ToolTip.text: qsTr("Show/hide clipped highlights")
        onToggled: ClippingColorsController.showHighlights = checked
    }
}
