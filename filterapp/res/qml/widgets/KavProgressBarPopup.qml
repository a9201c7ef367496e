import QtQuick 2.15
import QtQuick.Controls 2.15
import Geometry 1.0
import Fonts 1.0

// The text and bar of the progress popup.
Rectangle {
    objectName: "KavProgressBarPopup"
    implicitWidth: Geometry.progressBarWindow.width
    implicitHeight: Geometry.progressBarWindow.height
    color: "#2b2b2b"
    border.color: "#4a4a4a"
    radius: Geometry.defaultMargin / 2

    Column {
        anchors.centerIn: parent
        width: parent.width - 4 * Geometry.defaultMargin
        spacing: Geometry.defaultMargin

        Text {
            objectName: "ProgressText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: "#e0e0e0"
            font.family: Fonts.defaultFontName
            font.pixelSize: Geometry.fontPixelSize
            text: ProgressBarPopupController.text
        }

        ProgressBar {
            objectName: "ProgressBar"
            width: parent.width
            height: Geometry.progressBarWindow.barHeight
            from: 0
            to: 1
            value: ProgressBarPopupController.progress
        }
    }
}
