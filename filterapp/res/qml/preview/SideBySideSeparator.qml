import QtQuick 2.15
import QtQuick.Controls 2.15
import PreviewZoneMode 1.0

// The line between the two images of the side-by-side preview. Its button puts the images one
// above the other instead of side by side, or back; a fit or fill zoom level follows the mode to
// the half the images now share (ZoomController.levelForMode).
Item {
    id: root

    // The images side by side, split by a vertical line; otherwise one above the other.
    readonly property bool vertical: PreviewZoneController.mode
                                     === PreviewZoneMode.SIDE_BY_SIDE_HORIZONTAL
    readonly property int lineWidth: 2

    function turn() {
        PreviewZoneController.mode = vertical ? PreviewZoneMode.SIDE_BY_SIDE_VERTICAL
                                              : PreviewZoneMode.SIDE_BY_SIDE_HORIZONTAL
    }

    Rectangle {
        objectName: "sideBySideLine"
        color: "#3a3a3a"
        x: root.vertical ? Math.floor(root.width / 2) - root.lineWidth / 2 : 0
        y: root.vertical ? 0 : Math.floor(root.height / 2) - root.lineWidth / 2
        width: root.vertical ? root.lineWidth : root.width
        height: root.vertical ? root.height : root.lineWidth

        AbstractButton {
            objectName: "sideBySideRotateButton"
            anchors.centerIn: parent
            width: 24
            height: 24
            onClicked: root.turn()
            contentItem: Image {
                source: "qrc:/res/images/buttons/comparison-rotate.svg"
                rotation: root.vertical ? 0 : 90
            }
        }
    }
}
