import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Geometry 1.0
import Fonts 1.0

// The bar under the main interface while a host application runs the program: what is being
// modified and for whom, and Cancel, Brush and Apply. The texts and which buttons show come from
// the host control.
Rectangle {
    id: panel
    objectName: "HostBottomPanel"
    color: "#1e1e1e"

    Rectangle {
        objectName: "HostBottomPanelSeparator"
        anchors.top: parent.top
        width: parent.width
        height: Geometry.bottomPanel.separatorHeight
        color: "#3a3a3a"
    }

    RowLayout {
        anchors.fill: parent
        anchors.topMargin: Geometry.bottomPanel.separatorHeight
        anchors.leftMargin: 2 * Geometry.defaultMargin
        anchors.rightMargin: 2 * Geometry.defaultMargin
        spacing: Geometry.defaultMargin

        Text {
            objectName: "HostLabel"
            Layout.fillWidth: true
            elide: Text.ElideMiddle
            textFormat: Text.PlainText
            color: "#e0e0e0"
            font.family: Fonts.defaultFontName
            font.pixelSize: Geometry.fontPixelSize
            text: HostAppControl.panelText
        }

        Button {
            objectName: "HostCancelButton"
            text: qsTr("Cancel")
            onClicked: HostAppControl.cancel()
        }

        Button {
            objectName: "HostBrushButton"
            text: qsTr("Brush")
            visible: HostAppControl.brushAvailable
            onClicked: HostAppControl.brush()
        }

        Button {
            objectName: "HostApplyButton"
            text: HostAppControl.applyText
            highlighted: true
            onClicked: {
                if (HostAppControl.savesLastEditFirst)
                    LastEditController.saveLastEdit()
                HostAppControl.apply()
            }
        }
    }
}
