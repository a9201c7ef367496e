import QtQuick 2.15
import QtQuick.Controls 2.15
import Geometry 1.0
import "../widgets"

// The colour of the main selected point: the button shows it and opens the box in which the user
// chooses another. The chosen colour goes to every selected point as one history entry, which
// sets their sliders so that the image's colour at each centre becomes that colour; each render
// then shows the colour found there. While the box is open the preview's dropper takes no press.
Button {
    // The point's colour; invalid until the first render reports one.
    property color pointColor

    objectName: "ControlPointColorButton"
    implicitWidth: Geometry.controlPointManager.colorSize
    implicitHeight: Geometry.controlPointManager.colorSize
    padding: 0
    ToolTip.visible: hovered
    ToolTip.text: qsTr("Choose the color of the selected control points")
    background: Rectangle {
        border.color: parent.down ? "#ffffff" : "#8a8a8a"
        color: pointColor.valid ? pointColor : "transparent"
    }
    contentItem: null
    onClicked: colorBox.openWith(pointColor)

    KavColorBox {
        id: colorBox
        objectName: "ColorPickerBox"
        x: -width - Geometry.defaultMargin
        onOpened: ColorPickerController.isColorPickerEnabled = true
        onClosed: ColorPickerController.isColorPickerEnabled = false
        onChosen: ControlPointsController.updateSelectedCPsColor(color)
    }
}
