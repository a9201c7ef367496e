import QtQuick 2.15

// The band that a drag on the preview's background draws to select the control points inside
// it. The preview item gives it in the output image's coordinates.
Rectangle {
    objectName: "ControlPointsRubberBand"

    // The preview item's band, with `shown` and `rect`.
    property QtObject band
    // The output image's top-left corner in this item's parent.
    property point origin

    readonly property rect area: band ? band.rect : Qt.rect(0, 0, 0, 0)

    visible: band !== null && band.shown
    x: origin.x + area.x
    y: origin.y + area.y
    width: area.width
    height: area.height
    color: Qt.rgba(0.35, 0.6, 0.9, 0.15)
    border.width: 1
    border.color: "#5a9ae0"
}
