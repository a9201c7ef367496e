import QtQuick 2.15
import QtQuick.Controls 2.15
import PreviewZoneMode 1.0
import ZoomLevel 1.0

// The line between the two images of the side-by-side preview. Its button puts the images one
// above the other instead of side by side, or back, and moves a fit or fill zoom level to the
// half the images now share.
Item {
    id: root

    // The images side by side, split by a vertical line; otherwise one above the other.
    readonly property bool vertical: PreviewZoneController.mode
                                     === PreviewZoneMode.SIDE_BY_SIDE_HORIZONTAL
    readonly property int lineWidth: 2

    function turn() {
        PreviewZoneController.mode = vertical ? PreviewZoneMode.SIDE_BY_SIDE_VERTICAL
                                              : PreviewZoneMode.SIDE_BY_SIDE_HORIZONTAL
        switch (ZoomController.zoomLevel) {
        case ZoomLevel.FIT_V_HALF:
            ZoomController.zoom(ZoomLevel.FIT_H_HALF)
            break
        case ZoomLevel.FIT_H_HALF:
            ZoomController.zoom(ZoomLevel.FIT_V_HALF)
            break
        case ZoomLevel.FILL_V_HALF:
            ZoomController.zoom(ZoomLevel.FILL_H_HALF)
            break
        case ZoomLevel.FILL_H_HALF:
            ZoomController.zoom(ZoomLevel.FILL_V_HALF)
            break
        }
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
