import QtQuick 2.15
import QtQuick.Dialogs 1.3
import "Folders.js" as Folders

// Chooses where the edited image is saved, as JPEG or TIFF (the file name's extension decides).
// Starts in the folder used last, else in the image's own folder, and remembers the folder chosen.
FileDialog {
    title: qsTr("Save Image As")
    selectExisting: false
    selectMultiple: false
    nameFilters: [
        qsTr("JPEG image (*.jpg *.jpeg)"),
        qsTr("TIFF image (*.tif *.tiff)")
    ]
    folder: Settings.lastSaveDialogPath !== "" ? Settings.lastSaveDialogPath
                                               : Folders.folderOf(ImageContainer.currentFilePath)

    onAccepted: {
        Settings.lastSaveDialogPath = Folders.folderOf(fileUrl)
        ImageContainer.saveKeepingLastEdit(fileUrl)
    }
}
