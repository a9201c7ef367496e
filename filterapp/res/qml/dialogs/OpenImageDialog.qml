import QtQuick 2.15
import QtQuick.Dialogs 1.3
import "Folders.js" as Folders

// Chooses the images to open: JPEG and TIFF files, several at once, also under the other names JPEG
// files have (their content decides). Starts in the folder used last (the pictures or the home
// folder the first time) and remembers the folder of the files chosen.
FileDialog {
    title: qsTr("Open Image")
    selectExisting: true
    selectMultiple: true
    nameFilters: [
        qsTr("JPEG and TIFF images (*.jpg *.jpeg *.jpe *.jfif *.tif *.tiff *.JPG *.JPEG *.JPE *.JFIF *.TIF *.TIFF)"),
        qsTr("JPEG images (*.jpg *.jpeg *.jpe *.jfif *.JPG *.JPEG *.JPE *.JFIF)"),
        qsTr("TIFF images (*.tif *.tiff *.TIF *.TIFF)")
    ]
    folder: Settings.openDialogFolder

    onAccepted: {
        Settings.lastLoadDialogPath = Folders.folderOf(fileUrls[0])
        UnsavedEditsGuard.openFiles(fileUrls)
    }
}
