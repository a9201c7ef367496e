import QtQuick 2.15
import QtQuick.Dialogs 1.3
import "Folders.js" as Folders

// Chooses where the edited image is saved, as JPEG or TIFF (the file name's extension decides).
// Starts in the folder used last, else in the image's own folder, and remembers the folder chosen.
// The desktop's own dialog asks before a file is written over; Qt's fallback dialog, used where
// the desktop offers none, does not, and the save then asks through the popup queue, once.
FileDialog {
    id: dialog
    title: qsTr("Save Image As")
    selectExisting: false
    selectMultiple: false
    nameFilters: [
        qsTr("JPEG image (*.jpg *.jpeg)"),
        qsTr("TIFF image (*.tif *.tiff)")
    ]
    folder: Settings.lastSaveDialogPath !== "" ? Settings.lastSaveDialogPath
                                               : Folders.folderOf(ImageContainer.currentFilePath)

    // The fallback is QtQuick.Dialogs' DefaultFileDialog.qml, the only one of its dialogs that
    // lists the folder through a model component of its own.
    readonly property bool asksBeforeReplacing: dialog.modelComponent === undefined

    onAccepted: {
        Settings.lastSaveDialogPath = Folders.folderOf(fileUrl)
        SaveAsGuard.saveAs(fileUrl, asksBeforeReplacing)
    }

    // No to replacing a file brings the dialog back for another name.
    readonly property Connections reopening: Connections {
        target: SaveAsGuard
        function onReplaceDeclined() { dialog.open() }
    }
}
