import QtQuick 2.15

// The navigator, shown while the zoomed image is larger than the preview: a thumbnail of the whole
// image with a frame over the part the preview shows. A click on the thumbnail centres the frame
// there; dragging the frame moves the shown part with it.
Rectangle {
    id: root

    readonly property int frameWidth: 2

    visible: NavigatorController.enabled
    width: thumbnail.width + 2 * frameWidth
    height: thumbnail.height + 2 * frameWidth
    color: "#1e1e1e"
    border.color: "#3a3a3a"
    border.width: frameWidth

    KavImage {
        id: thumbnail
        objectName: "NavigatorImage"
        x: root.frameWidth
        y: root.frameWidth
        width: NavigatorController.backgroundImageSize.width
        height: NavigatorController.backgroundImageSize.height
        imageId: "navigator-image"

        MouseArea {
            objectName: "NavigatorClickArea"
            anchors.fill: parent
            onPressed: {
                NavigatorController.moveCursorTo(
                            Qt.point(Math.round(Math.max(0, mouse.x - cursor.width / 2)),
                                     Math.round(Math.max(0, mouse.y - cursor.height / 2))))
            }
        }

        Rectangle {
            id: cursor
            objectName: "NavigatorCursor"
            width: NavigatorController.cursorSize.width
            height: NavigatorController.cursorSize.height
            color: "transparent"
            border.color: "white"
            border.width: 1

            MouseArea {
                objectName: "NavigatorCursorDragArea"
                anchors.fill: parent
                cursorShape: drag.active ? Qt.ClosedHandCursor : Qt.OpenHandCursor
                drag.target: cursor
                drag.threshold: 0
                drag.minimumX: 0
                drag.minimumY: 0
                drag.maximumX: Math.max(0, thumbnail.width - cursor.width)
                drag.maximumY: Math.max(0, thumbnail.height - cursor.height)
                onPositionChanged: {
                    if (drag.active)
                        NavigatorController.moveCursorTo(Qt.point(Math.round(cursor.x),
                                                                  Math.round(cursor.y)))
                }
            }
        }
    }

    Connections {
        target: NavigatorController
        function onPositionCorrectionNeeded(newPosition) {
            cursor.x = newPosition.x
            cursor.y = newPosition.y
        }
        function onBackgroundImageReady() {
            thumbnail.refresh()
        }
    }
}
