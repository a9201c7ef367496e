import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// Steps through the open files, shown while more than one file is open: the position shows at
// once, the file loads once the user stops stepping. Its texts are light on the bottom panel's
// dark grey, which the arrows take as their own background too.
RowLayout {
    visible: FilesNavigator.filesCount > 1
    spacing: 4

    ToolButton {
        objectName: "previousFileButton"
        palette.button: "#1e1e1e"
        palette.buttonText: "#e0e0e0"
        text: "\u2039"
        enabled: FilesNavigator.currentIndex !== 0
        onClicked: FilesNavigator.prevFile()
    }

    Label {
        objectName: "filesPositionLabel"
        text: qsTr("%1 of %2 images").arg(FilesNavigator.currentIndex + 1)
                                     .arg(FilesNavigator.filesCount)
        color: "#e0e0e0"
    }

    ToolButton {
        objectName: "nextFileButton"
        palette.button: "#1e1e1e"
        palette.buttonText: "#e0e0e0"
        text: "\u203a"
        enabled: FilesNavigator.currentIndex + 1 !== FilesNavigator.filesCount
        onClicked: FilesNavigator.nextFile()
    }
}
