import QtQuick 2.15
import "../widgets"

// The size of one control point as a share of the image's diagonal, which the ring around the
// point on the preview changes too. A drag is one history entry.
KavSlider {
    objectName: "ControlPointSizeSlider"

    property int pointId: -1
    // The point's diameter, a fraction of the image's diagonal.
    property real diameter: 0

    label: qsTr("Size")
    units: "%"
    from: 0
    to: 100
    value: diameter * 100
    // The size of a new point.
    defaultValue: 20

    // The controller takes the diameter in preview pixels.
    onValueEdited: ControlPointsController.setControlPointDiameter(
                       pointId, NavigatorController.getDenormilizedRange(newValue / 100))
    onEditFinished: ControlPointsController.storeHistoryCommand()
}
