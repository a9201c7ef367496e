import QtQuick 2.15
import QtQuick.Dialogs 1.3
import QtQuick.Window 2.15

// Chooses where the edited image is saved, as JPEG or TIFF (the file name's extension decides).
// Starts in the folder saved into last, else in the image's own folder (Settings.saveDialogFolder);
// the folder is remembered once the save has written its file (SaveAsGuard.savedInto).
// The desktop's own dialog asks before a file is written over. Where the desktop offers none, Qt's
// fallback dialog has no name field, and our own save window is shown in its place; the save then
// asks through the popup queue, once.
Item {
    id: saveDialog

    // The fallback is QtQuick.Dialogs' DefaultFileDialog.qml, the only one of its dialogs that
    // lists the folder through a model component of its own.
    readonly property bool desktopDialog: fileDialog.modelComponent === undefined

    function open() {
        const startFolder = Settings.saveDialogFolder(ImageContainer.currentFilePath)
        if (desktopDialog) {
            fileDialog.folder = startFolder
            fileDialog.open()
            return
        }
        // The folder model starts out listing the working folder without announcing it, and takes
        // a folder equal to the one it lists as no change: set alone, the photo's folder when it
        // is the working folder would leave the window without the folder's name and Up. From
        // no folder, it lists the start folder afresh and announces it.
        saveWindow.folder = ""
        saveWindow.folder = startFolder
        saveWindow.fileName = SaveAsGuard.suggestedName(ImageContainer.currentFilePath)
        saveWindow.show()
        saveWindow.requestActivate()
    }

    FileDialog {
        id: fileDialog
        title: qsTr("Save Image As")
        selectExisting: false
        selectMultiple: false
        nameFilters: [
            qsTr("JPEG image (*.jpg *.jpeg)"),
            qsTr("TIFF image (*.tif *.tiff)")
        ]

        onAccepted: SaveAsGuard.saveAsked(fileUrl)
    }

    SaveFileWindow {
        id: saveWindow
        transientParent: saveDialog.Window.window

        onAccepted: SaveAsGuard.saveAs(fileUrl)
    }

    // No to replacing a file brings our save window back for another name.
    Connections {
        target: SaveAsGuard
        function onReplaceDeclined() {
            saveWindow.show()
            saveWindow.requestActivate()
        }
    }
}
