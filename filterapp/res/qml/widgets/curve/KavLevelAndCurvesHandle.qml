import QtQuick 2.15

// One point of the shown curve. The curve item makes one per point and places it; dragging it
// moves the point (the controller keeps the move pending until the release records it), and a
// double click resets an end point or removes a middle point.
Image {
    id: handle

    property int customID: -1
    property int handleSize: 13
    property int channel: 0
    // The curve area: the curve item less one handle in each direction.
    readonly property real gridWidth: parent ? parent.width - handleSize : 0
    readonly property real gridHeight: parent ? parent.height - handleSize : 0

    objectName: "cpHandle" + customID
    width: handleSize
    height: handleSize
    sourceSize.width: handleSize
    sourceSize.height: handleSize
    source: mouseArea.drag.active ? "qrc:/res/images/curve/circle-handle-selected.svg"
                                  : (mouseArea.containsMouse
                                     ? "qrc:/res/images/curve/circle-handle-hover.svg"
                                     : "qrc:/res/images/curve/circle-handle.svg")

    MouseArea {
        id: mouseArea

        property bool dragged: false

        anchors.fill: parent
        hoverEnabled: true
        drag.target: handle
        drag.minimumX: 0
        drag.maximumX: handle.gridWidth
        drag.minimumY: 0
        drag.maximumY: handle.gridHeight
        drag.threshold: 1
        drag.smoothed: false

        onPositionChanged: {
            if (!drag.active || handle.gridWidth <= 0 || handle.gridHeight <= 0)
                return
            dragged = true
            LACController.moveCP(handle.channel, handle.customID,
                                 Qt.point(handle.x / handle.gridWidth,
                                          1 - handle.y / handle.gridHeight))
        }
        onReleased: {
            if (!dragged)
                return
            dragged = false
            LACController.applyPendingHistoryCommand()
        }
        onDoubleClicked: LACController.doubleClickCP(handle.channel, handle.customID)
    }
}
