import QtQuick 2.15
import QtQuick.Dialogs 1.3
import "Folders.js" as Folders

// Chooses the images to open: JPEG and TIFF files, several at once. Starts in the folder used
// last (the pictures or the home folder the first time) and remembers the folder of the files
// chosen.
FileDialog {
    title: qsTr("Open Image")
    selectExisting: true
    selectMultiple: true
    nameFilters: [
        qsTr("JPEG and TIFF images (*.jpg *.jpeg *.tif *.tiff *.JPG *.JPEG *.TIF *.TIFF)"),
        qsTr("JPEG images (*.jpg *.jpeg *.JPG *.JPEG)"),
        qsTr("TIFF images (*.tif *.tiff *.TIF *.TIFF)")
    ]
    folder: Settings.openDialogFolder

    onAccepted: {
        Settings.lastLoadDialogPath = Folders.folderOf(fileUrls[0])
        UnsavedEditsGuard.openFiles(fileUrls)
    }
}
