import QtQuick 2.15
import QtQuick.Controls 2.15
import Geometry 1.0
import Fonts 1.0
import "../../widgets/curve"

// Levels and curves with the red, green, blue and RGB channels; the section's reset makes every
// channel neutral, the button below the editor only the channel shown, each as one history entry.
Column {
    width: parent ? parent.width : 0
    spacing: Geometry.rightPanel.spacing

    KavLevelAndCurves {
        id: curves
        anchors.horizontalCenter: parent.horizontalCenter
        scalingFactor: ScalingProvider.scaling
    }

    Button {
        objectName: "LACResetActiveChannelButton"
        anchors.horizontalCenter: parent.horizontalCenter
        implicitHeight: Geometry.controlPointManager.buttonHeight
        padding: Geometry.section.toolSpacing
        font.family: Fonts.defaultFontName
        font.pixelSize: Geometry.slider.smallFontPixelSize
        text: qsTr("Reset Active Channel")
        onClicked: LACController.reset(curves.activeChannel)
    }
}
