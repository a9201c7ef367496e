import QtQuick 2.15
import Geometry 1.0
import Fonts 1.0
import RingMouseArea 1.0
import ControlPointType 1.0

// One control point over the preview, placed at its centre in preview pixels: the handle that
// selects and moves it (or, pressed with Alt, copies it and moves the copy), its name, and, while
// it is selected, the circle of its reach, whose band resizes it. A drag of the handle or of the
// band is one history entry, recorded on release.
Item {
    id: point

    // The point's row of the control points' model.
    property int pointId
    property point centre
    property real diameter
    property string name
    // The model's enumeration value, which compares by value.
    property var type: ControlPointType.REGULAR
    property bool active: true
    property bool selected: false
    property bool selectedAsMain: false
    property bool hovered: false
    property bool parentHovered: false
    property color pointColor: "transparent"
    // What a press with modifier keys does (a ControlPointClicks).
    property QtObject clicks

    // The positions the controller takes: preview pixels on the image, each coordinate taken to
    // the nearest whole pixel, halves upwards.
    function imagePosition(item, x, y) {
        var position = item.mapToItem(point.parent, x, y)
        return Qt.point(Math.floor(position.x + 0.5), Math.floor(position.y + 0.5))
    }

    x: centre.x
    y: centre.y
    opacity: active ? 1 : 0.5

    Rectangle {
        objectName: "ring"
        x: -width / 2
        y: -height / 2
        width: point.diameter
        height: width
        radius: width / 2
        visible: point.selected || point.hovered || point.parentHovered
        color: "transparent"
        border.width: 1
        border.color: point.selectedAsMain ? "#ffffff" : "#c0c0c0"
    }

    RingMouseArea {
        id: ring
        objectName: "ringArea"

        property bool resized: false

        x: -width / 2
        y: -height / 2
        width: point.diameter
        height: width
        visible: point.selected
        thickness: Geometry.controlPointManager.ringThickness
        onNewDiameter: {
            if (diameter !== point.diameter)
                resized = true
            ControlPointsController.setControlPointDiameter(point.pointId, diameter)
        }
        onReleased: {
            if (resized)
                ControlPointsController.storeHistoryCommand()
            resized = false
        }
    }

    Rectangle {
        id: handle
        objectName: "handle"

        readonly property int size: point.type == ControlPointType.GROUP
                                    ? Math.round(Geometry.controlPointManager.handleSize * 0.75)
                                    : Geometry.controlPointManager.handleSize

        x: -width / 2
        y: -height / 2
        width: size
        height: size
        radius: point.type == ControlPointType.GROUP_MAIN ? 2 : size / 2
        color: point.pointColor.a > 0 ? point.pointColor : "#808080"
        border.width: point.selected ? 2 : 1
        border.color: point.selectedAsMain ? "#ffffff" : point.selected ? "#d0d0d0" : "#202020"

        MouseArea {
            id: drag

            // The point the drag moves: this one, or the copy that an Alt-press made.
            property int target: -1

            anchors.fill: parent
            hoverEnabled: true
            onEntered: ControlPointsController.setControlPointHovered(point.pointId, true)
            // A point taken away leaves the pointer too; it is no longer there to be told.
            onExited: {
                if (point.parent)
                    ControlPointsController.setControlPointHovered(point.pointId, false)
            }
            onPressed: target = point.clicks ? point.clicks.pressPoint(point.pointId,
                                                                        mouse.modifiers)
                                              : -1
            onPositionChanged: {
                if (!pressed || target < 0)
                    return
                ControlPointsController.moveControlPoint(target,
                                                         point.imagePosition(drag, mouse.x,
                                                                             mouse.y))
            }
            onReleased: {
                if (point.clicks)
                    point.clicks.releasePoint()
                target = -1
            }
        }
    }

    // The name as it is stored, never read as markup.
    Text {
        objectName: "name"
        x: handle.width
        y: -height - handle.height / 2
        visible: point.selected || point.hovered
        textFormat: Text.PlainText
        text: point.name
        color: "#ffffff"
        style: Text.Outline
        styleColor: "#000000"
        font.family: Fonts.defaultFontName
        font.pixelSize: Geometry.controlPointManager.nameFontPixelSize
    }
}
