import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import Geometry 1.0

// The about box: the filter's logo and name over its splash picture, the version, and the
// licences of the software the program is built with.
Window {
    id: aboutWindow
    objectName: "AboutWindow"

    title: qsTr("About %1").arg(AppConfig.config.title)
    flags: Qt.Dialog
    modality: Qt.ApplicationModal
    color: "black"
    width: Geometry.aboutWindow.width
    height: Geometry.aboutWindow.height
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height

    Shortcut {
        sequence: StandardKey.Cancel
        onActivated: aboutWindow.hide()
    }

    Image {
        objectName: "aboutBackground"
        anchors.fill: parent
        source: AppConfig.config.splashBackground
        sourceSize: Qt.size(width, height)
        fillMode: Image.PreserveAspectCrop
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 3 * Geometry.defaultMargin
        spacing: Geometry.defaultMargin

        Image {
            objectName: "aboutLogo"
            source: AppConfig.config.logoIcon
            sourceSize: Qt.size(Geometry.aboutWindow.logoSize, Geometry.aboutWindow.logoSize)
        }

        Label {
            objectName: "aboutTitle"
            text: AppConfig.config.title
            color: "white"
            font.pixelSize: 2 * Geometry.fontPixelSize
            font.bold: true
        }

        Label {
            objectName: "aboutProduct"
            text: qsTr("%1, major version %2").arg(AppConfig.config.appName)
                                             .arg(AppConfig.config.majorVersion)
            color: "#e0e0e0"
        }

        Label {
            objectName: "aboutVersion"
            text: qsTr("Version %1").arg(AppConfig.getVersion())
            color: "#e0e0e0"
        }

        Item {
            Layout.fillHeight: true
        }

        Label {
            objectName: "acknowledgmentsLink"
            readonly property url target: "file://" + AppConfig.acknowledgmentsPath()
            text: "<a href=\"%1\">%2</a>".arg(target).arg(qsTr("Third-party software and licences"))
            textFormat: Text.StyledText
            color: "#e0e0e0"
            linkColor: "#8ab4f8"
            onLinkActivated: PopupController.openLink(link)
        }

        Button {
            objectName: "aboutCloseButton"
            Layout.alignment: Qt.AlignRight
            text: qsTr("Close")
            onClicked: aboutWindow.hide()
        }
    }
}
