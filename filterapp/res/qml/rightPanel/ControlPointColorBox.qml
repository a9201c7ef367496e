import QtQuick 2.15
import QtQuick.Controls 2.15
import Geometry 1.0
import "../widgets"

// The colour of the main selected point: the button shows it and opens the box in which the user
// chooses another. The chosen colour goes to every selected point as one history entry, which
// sets their sliders so that the image's colour at each centre becomes that colour; each render
// then shows the colour found there; where that is not the chosen colour because the sliders stop
// at their limits, a corner of the button shows the chosen one and the tooltip and the box say
// why. While the box is open the preview's dropper takes no press.
Button {
    // The point's colour; invalid until the first render reports one.
    property color pointColor
    // The colour chosen beyond the reach of the point's sliders; invalid when there is none.
    property color unreachedColor
    readonly property string unreachedNote: unreachedColor.valid
        ? qsTr("The control point's sliders cannot reach %1; the nearest color they give is %2.")
              .arg(unreachedColor.toString()).arg(pointColor.toString())
        : ""

    objectName: "ControlPointColorButton"
    implicitWidth: Geometry.controlPointManager.colorSize
    implicitHeight: Geometry.controlPointManager.colorSize
    padding: 0
    ToolTip.visible: hovered
    ToolTip.text: unreachedNote !== "" ? unreachedNote
                                       : qsTr("Choose the color of the selected control points")
    background: Rectangle {
        border.color: parent.down ? "#ffffff" : "#8a8a8a"
        color: pointColor.valid ? pointColor : "transparent"

        Rectangle {
            objectName: "ControlPointUnreachedColor"
            visible: unreachedColor.valid
            anchors.top: parent.top
            anchors.right: parent.right
            width: Math.round(parent.width / 2)
            height: width
            color: unreachedColor
            border.color: "#8a8a8a"
        }
    }
    contentItem: null
    onClicked: colorBox.openWith(pointColor)

    KavColorBox {
        id: colorBox
        objectName: "ColorPickerBox"
        x: -width - Geometry.defaultMargin
        note: unreachedNote
        onOpened: ColorPickerController.isColorPickerEnabled = true
        onClosed: ColorPickerController.isColorPickerEnabled = false
        onChosen: ControlPointsController.updateSelectedCPsColor(color)
    }
}
