import QtQuick 2.15

// Opens the image files dropped on it. Once the first of them is shown, its folder becomes the
// last folder used for loading.
DropArea {
    id: root
    objectName: "imageDropArea"

    property url lastLoadFolder
    property bool folderPending: false

    function openFiles(urls) {
        folderPending = true
        UnsavedEditsGuard.openFiles(urls)
    }

    keys: ["text/uri-list"]

    onDropped: {
        if (!drop.hasUrls)
            return
        openFiles(drop.urls)
        drop.acceptProposedAction()
    }

    Connections {
        target: ImageContainer
        function onCurrentFilePathChanged() {
            if (!root.folderPending)
                return
            root.folderPending = false
            root.lastLoadFolder = ImageContainer.currentFileFolderPath()
        }
    }
}
