import QtQuick 2.15

// One button per luminance zone, painted in the zone's grey. Hovering a button shows its zone on
// the image; clicking keeps the zone marked, and clicking again removes the mark.
Row {
    spacing: 2

    Repeater {
        model: LuminanceController.model

        delegate: Rectangle {
            objectName: "zoneButton" + index
            width: 20
            height: 20
            color: model.uiColor
            border.width: 2
            border.color: model.uiPressed ? model.uiBorderColor : (model.uiHovered ? "#d0d0d0" : "#5a5a5a")

            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onEntered: LuminanceController.hoverLuminance(index, true)
                onExited: LuminanceController.hoverLuminance(index, false)
                onClicked: LuminanceController.activateLuminance(index, !model.uiPressed)
            }
        }
    }
}
