import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import Geometry 1.0
import HostInfo 1.0
import "../widgets"

// The preferences. Showing the window discards what an earlier visit left unconfirmed; OK
// confirms and stores every choice, Cancel (and closing the window) discards them, Reset returns
// them to their defaults until OK or Cancel.
Window {
    id: settingsWindow
    objectName: "SettingsWindow"

    readonly property bool photoshop: AppConfig.host.type === HostInfo.Photoshop

    title: qsTr("Preferences")
    flags: Qt.Dialog
    modality: Qt.ApplicationModal
    color: "#2b2b2b"
    width: Geometry.settings.width
    height: Geometry.settings.height
    minimumWidth: width
    minimumHeight: height

    function accept() {
        Settings.saveSettings()
        hide()
    }

    function reject() {
        Settings.reloadSettings()
        hide()
    }

    onVisibleChanged: if (visible) Settings.reloadSettings()

    // The window's close button is Cancel. The window is closed once more when the program ends,
    // hidden by then: a refusal there would keep the program running without a window.
    onClosing: if (visible) reject()

    Shortcut {
        sequence: StandardKey.Cancel
        onActivated: settingsWindow.reject()
    }

    ColumnLayout {
        id: layout
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 2 * Geometry.defaultMargin
        spacing: Geometry.defaultMargin

        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 2 * Geometry.defaultMargin

            Label {
                text: qsTr("Language")
                color: "#e0e0e0"
            }
            SettingsChoice {
                objectName: "languageBox"
                Layout.fillWidth: true
                controller: Settings.languageController
            }

            Item {
                width: 1
                height: 1
            }
            KavElidedText {
                objectName: "languageNote"
                Layout.fillWidth: true
                text: qsTr("A new language takes effect when the program is started next.")
                color: "#a0a0a0"
            }

            Label {
                text: qsTr("Background")
                color: "#e0e0e0"
            }
            SettingsChoice {
                objectName: "backgroundBox"
                Layout.fillWidth: true
                controller: BackgroundColorManager.controller
            }

            Label {
                text: qsTr("Preview mode")
                color: "#e0e0e0"
            }
            SettingsChoice {
                objectName: "previewModeBox"
                Layout.fillWidth: true
                controller: PreviewZoneController.controller
            }

            Label {
                text: qsTr("Zoom level")
                color: "#e0e0e0"
            }
            SettingsChoice {
                objectName: "zoomLevelBox"
                Layout.fillWidth: true
                controller: ZoomController.controller
            }

            Label {
                text: qsTr("Use the graphics card")
                color: "#e0e0e0"
            }
            Switch {
                objectName: "gpuSwitch"
                checked: GPUController.currentValue
                onToggled: GPUController.currentValue = checked
            }
        }

        OutputOptions {
            objectName: "outputOptions"
            Layout.fillWidth: true
            tiffShown: !settingsWindow.photoshop
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Geometry.defaultMargin

            Button {
                objectName: "resetButton"
                text: qsTr("Reset to Defaults")
                onClicked: Settings.resetAllSettingsToDefault()
            }
            Item {
                Layout.fillWidth: true
            }
            Button {
                objectName: "cancelButton"
                text: qsTr("Cancel")
                onClicked: settingsWindow.reject()
            }
            Button {
                objectName: "okButton"
                text: qsTr("OK")
                highlighted: true
                onClicked: settingsWindow.accept()
            }
        }
    }
}
