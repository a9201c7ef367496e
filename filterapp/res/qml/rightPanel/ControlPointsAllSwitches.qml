import QtQuick 2.15
import QtQuick.Controls 2.15
import Geometry 1.0
import Fonts 1.0

// The switches for every control point at once: all on or all off, and every point's mask shown
// or hidden. Each is on while every point is on, or shows its mask.
Row {
    spacing: 2 * Geometry.section.toolSpacing

    component AllSwitch: Switch {
        id: control

        padding: 0
        enabled: ControlPointsModel.count > 0
        opacity: enabled ? 1 : 0.4
        // The look of the sections' switches.
        indicator: Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: Geometry.section.switchWidth
            implicitHeight: Geometry.section.switchHeight
            radius: height / 2
            color: control.checked ? "#5a9ae0" : "#5a5a5a"

            Rectangle {
                x: control.checked ? parent.width - width - 1 : 1
                y: 1
                width: parent.height - 2
                height: width
                radius: width / 2
                color: "#e0e0e0"
            }
        }
        contentItem: Text {
            leftPadding: control.indicator.width + control.spacing
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            text: control.text
            color: "#e0e0e0"
            font.family: Fonts.defaultFontName
            font.pixelSize: Geometry.slider.smallFontPixelSize
        }
    }

    AllSwitch {
        objectName: "ControlPointsAllActiveSwitch"
        text: qsTr("All on")
        checked: ControlPointsModel.allActive
        onToggled: {
            ControlPointsController.activateAllControlPoints(checked)
            // A click replaces the binding with its own value; the points decide.
            checked = Qt.binding(function() { return ControlPointsModel.allActive })
        }
    }

    AllSwitch {
        objectName: "ControlPointsAllInkingSwitch"
        text: qsTr("All masks")
        checked: ControlPointsModel.allInking
        onToggled: {
            ControlPointsController.setInkingForAllControlPoints(checked)
            checked = Qt.binding(function() { return ControlPointsModel.allInking })
        }
    }
}
