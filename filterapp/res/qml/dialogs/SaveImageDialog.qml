import QtQuick 2.15
import QtQuick.Dialogs 1.3
import QtQuick.Window 2.15
import "Folders.js" as Folders

// Chooses where the edited image is saved, as JPEG or TIFF (the file name's extension decides).
// Starts in the folder used last, else in the image's own folder, and remembers the folder chosen.
// The desktop's own dialog asks before a file is written over. Where the desktop offers none, Qt's
// fallback dialog has no name field, and our own save window is shown in its place; the save then
// asks through the popup queue, once.
Item {
    id: saveDialog

    readonly property url startFolder: Settings.lastSaveDialogPath !== ""
                                       ? Settings.lastSaveDialogPath
                                       : Folders.folderOf(ImageContainer.currentFilePath)
    // The fallback is QtQuick.Dialogs' DefaultFileDialog.qml, the only one of its dialogs that
    // lists the folder through a model component of its own.
    readonly property bool desktopDialog: fileDialog.modelComponent === undefined

    function open() {
        if (desktopDialog) {
            fileDialog.open()
            return
        }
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
        folder: saveDialog.startFolder

        onAccepted: {
            Settings.lastSaveDialogPath = Folders.folderOf(fileUrl)
            ImageContainer.saveKeepingLastEdit(fileUrl)
        }
    }

    SaveFileWindow {
        id: saveWindow
        transientParent: saveDialog.Window.window

        onAccepted: {
            Settings.lastSaveDialogPath = Folders.folderOf(fileUrl)
            SaveAsGuard.saveAs(fileUrl)
        }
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
