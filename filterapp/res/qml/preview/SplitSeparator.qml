import QtQuick 2.15
import QtQuick.Controls 2.15
import PreviewZoneMode 1.0

// The line of the split preview between the input part (left or above) and the output part.
// Dragging it moves the line; its button turns the split between vertical and horizontal.
Item {
    id: root

    // A vertical line, moving sideways; otherwise a horizontal one, moving up and down.
    readonly property bool vertical: PreviewZoneController.mode === PreviewZoneMode.SPLIT_VERTICAL
    // Where the line lies, as a fraction of the width (height) of the image.
    property real position: 0.5
    readonly property int lineWidth: 2
    readonly property int grabWidth: 12

    signal moved(real position)

    Rectangle {
        objectName: "splitLine"
        color: "white"
        x: root.vertical ? Math.round(root.position * root.width) - root.lineWidth / 2 : 0
        y: root.vertical ? 0 : Math.round(root.position * root.height) - root.lineWidth / 2
        width: root.vertical ? root.lineWidth : root.width
        height: root.vertical ? root.height : root.lineWidth

        MouseArea {
            objectName: "splitDragArea"
            anchors.centerIn: parent
            width: root.vertical ? root.grabWidth : parent.width
            height: root.vertical ? parent.height : root.grabWidth
            cursorShape: root.vertical ? Qt.SplitHCursor : Qt.SplitVCursor
            preventStealing: true
            onPositionChanged: {
                if (!pressed)
                    return
                var point = mapToItem(root, mouse.x, mouse.y)
                var fraction = root.vertical ? point.x / root.width : point.y / root.height
                root.moved(Math.min(1, Math.max(0, fraction)))
            }
        }

        AbstractButton {
            objectName: "splitRotateButton"
            anchors.centerIn: parent
            width: 24
            height: 24
            onClicked: PreviewZoneController.mode = root.vertical ? PreviewZoneMode.SPLIT_HORIZONTAL
                                                                  : PreviewZoneMode.SPLIT_VERTICAL
            contentItem: Image {
                source: "qrc:/res/images/buttons/comparison-rotate.svg"
                rotation: root.vertical ? 0 : 90
            }
        }
    }
}
