import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import Geometry 1.0

// The window of a run without interface: only the progress of the work.
ApplicationWindow {
    objectName: "ApplicationWindow"
    visible: true
    flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    title: AppConfig.config.title
    color: "transparent"
    width: Geometry.progressBarWindow.width
    height: Geometry.progressBarWindow.height
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height

    Loader {
        anchors.fill: parent
        active: ProgressBarPopupController.visible
        source: "qrc:/res/qml/widgets/KavProgressBarPopup.qml"
    }

    // Looked up by name like the main window's preview; never shown here. It has the size of the
    // main window's preview area at the window's smallest, which sets the level of the preview
    // renders that a run without interface waits for.
    Item {
        objectName: "InnerPreviewSection"
        visible: false
        width: Geometry.mainWindow.referenceMinWidth - Geometry.leftSideBar.width
               - Geometry.rightSideBar.width - 2 * Geometry.defaultMargin
        height: Geometry.mainWindow.referenceMinHeight - Geometry.bottomPanelHeight
                - 2 * Geometry.defaultMargin

        Item {
            objectName: "ImagePreviewSection"
        }
    }
}
