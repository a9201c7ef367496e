import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import Qt.labs.folderlistmodel 2.15
import Geometry 1.0
import "../widgets"

// The save dialog shown where the desktop offers none: the folder's images and subfolders, a
// name field (a listed file's click puts its name there; a full path may be typed as well), the
// file type, Save and Cancel. Enter saves, Escape cancels. `accepted` comes with `fileUrl`, the
// file chosen; the name's own JPEG or TIFF extension wins over the type chosen.
Window {
    id: window
    objectName: "SaveFileWindow"

    property alias folder: folderModel.folder
    property alias fileName: nameField.text
    readonly property url fileUrl: SaveAsGuard.fileUrl(folder, nameField.text,
                                                       typeBox.currentIndex === 1)

    signal accepted()

    function accept() {
        if (fileUrl.toString() === "")
            return
        hide()
        accepted()
    }

    title: qsTr("Save Image As")
    flags: Qt.Dialog
    modality: Qt.ApplicationModal
    color: "#2b2b2b"
    width: 560
    height: 420

    onVisibleChanged: if (visible) nameField.forceActiveFocus()

    Shortcut {
        sequence: StandardKey.Cancel
        onActivated: window.hide()
    }

    FolderListModel {
        id: folderModel
        nameFilters: ["*.jpg", "*.jpeg", "*.jpe", "*.tif", "*.tiff"]
        caseSensitive: false
        showDirsFirst: true
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 2 * Geometry.defaultMargin
        spacing: Geometry.defaultMargin

        RowLayout {
            Layout.fillWidth: true
            Button {
                objectName: "saveFolderUpButton"
                text: qsTr("Up")
                enabled: folderModel.parentFolder.toString() !== ""
                onClicked: folderModel.folder = folderModel.parentFolder
            }
            KavElidedText {
                objectName: "saveFolderLabel"
                Layout.fillWidth: true
                text: SaveAsGuard.folderPath(folderModel.folder)
                // The end of a long path holds the folder's own name: the start gives way.
                elide: Text.ElideLeft
                color: "#e0e0e0"
            }
        }

        ListView {
            id: listing
            objectName: "saveFolderList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: folderModel
            ScrollBar.vertical: ScrollBar {}
            delegate: ItemDelegate {
                objectName: "saveFolderEntry_" + fileName
                width: listing.width
                text: fileIsDir ? fileName + "/" : fileName
                highlighted: !fileIsDir && fileName === nameField.text
                palette.text: "#e0e0e0"
                palette.highlightedText: "#ffffff"
                palette.light: "#3a5f8a"
                palette.midlight: "#454545"
                onClicked: if (!fileIsDir) nameField.text = fileName
                onDoubleClicked: {
                    if (fileIsDir)
                        folderModel.folder = fileURL
                    else
                        window.accept()
                }
            }
        }

        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 2 * Geometry.defaultMargin
            Label {
                text: qsTr("File name:")
                color: "#e0e0e0"
            }
            TextField {
                id: nameField
                objectName: "saveNameField"
                Layout.fillWidth: true
                selectByMouse: true
                onAccepted: window.accept()
            }
            Label {
                text: qsTr("File type:")
                color: "#e0e0e0"
            }
            KavChoiceBox {
                id: typeBox
                objectName: "saveTypeBox"
                Layout.fillWidth: true
                model: ListModel {
                    ListElement { label: qsTr("JPEG image (*.jpg *.jpeg)") }
                    ListElement { label: qsTr("TIFF image (*.tif *.tiff)") }
                }
                currentIndex: ImageContainer.imageTypeTIFF ? 1 : 0
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Item {
                Layout.fillWidth: true
            }
            Button {
                objectName: "saveCancelButton"
                text: qsTr("Cancel")
                onClicked: window.hide()
            }
            Button {
                objectName: "saveButton"
                text: qsTr("Save")
                highlighted: true
                enabled: window.fileUrl.toString() !== ""
                onClicked: window.accept()
            }
        }
    }
}
