import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import Geometry 1.0
import "../widgets"

// The save dialog shown where the desktop offers none: the folder's images and subfolders, a
// name field (a listed file's click puts its name there; a full path may be typed as well), the
// file type, Save and Cancel. Enter saves, Escape cancels. `accepted` comes with `fileUrl`, the
// file chosen; the name's own JPEG or TIFF extension wins over the type chosen, and a name with
// another type's extension is refused with a message. A folder's name or path typed opens that
// folder; a folder's path that leads to none is refused with a message. The name is selected when
// the window opens, so that typing replaces it.
Window {
    id: window
    objectName: "SaveFileWindow"

    // The folder listed, as a file URL that keeps every byte of its path.
    property url folder
    property alias fileName: nameField.text
    // A listed file clicked is named by its own URL while the field shows its name: a name that
    // is not UTF-8 cannot be typed back.
    readonly property url fileUrl: picked.name !== "" && picked.name === nameField.text
                                   ? picked.url
                                   : SaveAsGuard.fileUrl(folder, nameField.text,
                                                         typeBox.currentIndex === 1)
    readonly property QtObject folderModel: SaveAsGuard.folderEntries

    signal accepted()

    QtObject {
        id: picked
        property string name
        property url url
    }

    function accept() {
        // Keys typed ahead (Enter pressed twice) still reach the name field once the window is
        // hidden: the file chosen is saved once.
        if (!visible)
            return
        const name = nameField.text.trim()
        // A folder's name or path opens that folder, as desktop file windows do.
        const typedFolder = SaveAsGuard.folderUrl(folder, name)
        if (typedFolder.toString() !== "") {
            folder = typedFolder
            nameField.text = ""
            return
        }
        if (SaveAsGuard.namesOtherFileType(name)) {
            nameMessage.refuse(name, qsTr("%1 cannot be saved: only JPEG (.jpg, .jpeg) and TIFF (.tif, .tiff) images can. Change the extension, or remove it to save as the file type chosen.").arg(name))
            return
        }
        if (fileUrl.toString() === "") {
            // A folder's path, ending in "/", "." or "..", that leads to no folder.
            if (name !== "")
                nameMessage.refuse(name, qsTr("There is no folder %1. Type the path of a folder that exists, or a file name to save to.").arg(name))
            return
        }
        hide()
        accepted()
    }

    title: qsTr("Save Image As")
    flags: Qt.Dialog
    modality: Qt.ApplicationModal
    color: "#2b2b2b"
    width: Geometry.saveWindow.width
    height: Geometry.saveWindow.height
    // Every control whole: the layout's size with each control at its own size, the list with
    // room for three rows and the folder's path and the message as narrow as they can wrap or
    // elide.
    minimumWidth: layout.implicitWidth + 2 * layout.anchors.margins
    minimumHeight: layout.implicitHeight + 2 * layout.anchors.margins

    onFolderChanged: {
        folderModel.folder = folder
        picked.name = ""
    }
    onVisibleChanged: {
        if (!visible)
            return
        // What changed in the folder since it was last shown.
        folderModel.refresh()
        nameMessage.shownFor = ""
        nameField.selectAll()
        nameField.forceActiveFocus()
    }

    Shortcut {
        sequence: StandardKey.Cancel
        onActivated: window.hide()
    }

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: 2 * Geometry.defaultMargin
        spacing: Geometry.defaultMargin

        RowLayout {
            Layout.fillWidth: true
            Button {
                id: upButton
                objectName: "saveFolderUpButton"
                text: qsTr("Up")
                enabled: window.folderModel.parentFolder.toString() !== ""
                onClicked: window.folder = window.folderModel.parentFolder
            }
            KavElidedText {
                objectName: "saveFolderLabel"
                Layout.fillWidth: true
                Layout.preferredWidth: upButton.implicitWidth
                text: SaveAsGuard.folderPath(window.folder)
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
            Layout.preferredHeight: 3 * upButton.implicitHeight
            clip: true
            model: window.folderModel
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
                onClicked: {
                    if (fileIsDir)
                        return
                    picked.name = fileName
                    picked.url = fileURL
                    nameField.text = fileName
                }
                onDoubleClicked: {
                    if (!fileIsDir) {
                        window.accept()
                        return
                    }
                    // Once this click is handled: the new folder may have fewer rows, and this
                    // item goes with its row.
                    const chosen = fileURL
                    Qt.callLater(function() { window.folder = chosen })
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
                onTextChanged: if (text.trim() !== nameMessage.shownFor) nameMessage.shownFor = ""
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

        Label {
            id: nameMessage
            objectName: "saveNameMessage"
            // The name refused, and why; empty while there is none.
            property string shownFor
            function refuse(name, reason) {
                shownFor = name
                text = reason
            }
            Layout.fillWidth: true
            Layout.preferredWidth: upButton.implicitWidth
            visible: shownFor !== ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: "#ff8a80"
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
                enabled: nameField.text.trim() !== ""
                onClicked: window.accept()
            }
        }
    }
}
