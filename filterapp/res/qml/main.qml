import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import Geometry 1.0
import HostInfo 1.0
import "dialogs"
import "settings"
import "widgets"

ApplicationWindow {
    id: mainWindow
    objectName: "ApplicationWindow"
    title: AppConfig.config.title
    color: "black"
    minimumWidth: Geometry.mainWindow.minWidth
    minimumHeight: Geometry.mainWindow.minHeight

    readonly property bool standalone: AppConfig.host.type === HostInfo.Standalone
    property bool centred: false

    // Shown full screen from the start.
    Component.onCompleted: showFullScreen()

    // The first time the window leaves full screen it is centred, once.
    onVisibilityChanged: {
        if (visibility !== Window.Windowed || centred)
            return
        centred = true
        x = (Screen.width - minimumWidth) / 2
        y = (Screen.height - minimumHeight - ScalingProvider.systemHeaderHeight) / 2
    }

    // Closing the window under a host cancels the host's run. The window stays until the
    // cancel ends the program: closing the last window would end it at once with status 0, and
    // the host would take the run as finished. Stand-alone, edits not saved yet are asked about
    // first: the window stays while the user answers, and the program ends after the answer.
    onClosing: {
        if (standalone) {
            close.accepted = UnsavedEditsGuard.mayQuit()
            return
        }
        close.accepted = false
        HostAppControl.cancel()
    }

    menuBar: Loader {
        objectName: "MenuBarLoader"
        source: "qrc:/res/qml/widgets/win/KavMenuBar.qml"
    }

    Connections {
        target: mainWindow.menuBar.item
        function onOpenRequested() { openDialog.open() }
        function onSaveAsRequested() { saveDialog.open() }
        function onPreferencesRequested() { settingsWindow.show() }
        function onAboutRequested() { aboutWindow.show() }
        function onQuitRequested() { mainWindow.close() }
        function onTogglePanelsRequested() {
            const show = !mainUI.leftPanelShown && !mainUI.rightPanelShown
            mainUI.leftPanelShown = show
            mainUI.rightPanelShown = show
        }
        function onToggleLeftPanelRequested() { mainUI.leftPanelShown = !mainUI.leftPanelShown }
        function onToggleRightPanelRequested() { mainUI.rightPanelShown = !mainUI.rightPanelShown }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        KavUI {
            id: mainUI
            objectName: "MainUI"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        Loader {
            objectName: "HostBottomPanelLoader"
            active: !mainWindow.standalone
            visible: active
            Layout.fillWidth: true
            Layout.preferredHeight: Geometry.mainWindow.hostFooterHeight
                                    + Geometry.bottomPanel.separatorHeight
            source: "qrc:/res/qml/host/HostBottomPanel.qml"
        }
    }

    OpenImageDialog {
        id: openDialog
    }

    SaveImageDialog {
        id: saveDialog
    }

    // Hidden until the preferences are asked for; its own buttons and close button hide it.
    SettingsWindow {
        id: settingsWindow
        transientParent: mainWindow
    }

    AboutWindow {
        id: aboutWindow
        transientParent: mainWindow
    }

    Popup {
        objectName: "ProgressPopup"
        anchors.centerIn: Overlay.overlay
        modal: true
        closePolicy: Popup.NoAutoClose
        padding: 0
        visible: ProgressBarPopupController.visible
        contentItem: Loader {
            active: ProgressBarPopupController.visible
            source: "qrc:/res/qml/widgets/KavProgressBarPopup.qml"
        }
    }

    Loader {
        objectName: "PopupWindowLoader"
        active: PopupController.visible
        source: "qrc:/res/qml/widgets/KavPopupWindow.qml"
    }
}
