import QtQuick 2.15
import QtQuick.Controls 2.15
import Geometry 1.0
import Fonts 1.0
import "../../preview/PreviewTools.js" as PreviewTools

// The vignette's centre: the button switches the placing mode on, ending any other tool of the
// preview; the next press on the image puts the centre there, as one history entry, and ends
// the mode, as a press beside the image, Escape or the button again do.
Item {
    width: parent ? parent.width : 0
    height: Geometry.controlPointManager.buttonHeight

    Button {
        objectName: "VignetteCenterButton"
        x: Geometry.defaultMargin
        anchors.verticalCenter: parent.verticalCenter
        implicitHeight: parent.height
        padding: Geometry.section.toolSpacing
        font.family: Fonts.defaultFontName
        font.pixelSize: Geometry.slider.smallFontPixelSize
        text: qsTr("Place Centre")
        checkable: true
        checked: VignetteController.isPlacingVignetteCenterEnabled
        ToolTip.visible: hovered
        ToolTip.text: qsTr("Click on the image to place the centre of the vignette")
        onClicked: {
            const on = checked
            PreviewTools.endAll()
            if (on)
                VignetteController.enablePlacingVignetteCenterMode()
            checked = Qt.binding(function() {
                return VignetteController.isPlacingVignetteCenterEnabled
            })
        }
    }
}
