import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import QtQml.Models 2.15
import HostInfo 1.0
import KeyScope 1.0
import ZoomLevel 1.0
import PreviewZoneMode 1.0
import Shortcuts 1.0
import ".."

// The window's menu bar. Each entry calls a controller or asks the window for a dialog; an entry
// that cannot act (no image, nothing to undo, work in progress) is disabled, and so is its key.
MenuBar {
    id: menuBar

    // Requests that the window answers with its dialogs and windows.
    signal openRequested()
    signal saveAsRequested()
    signal preferencesRequested()
    signal aboutRequested()
    signal quitRequested()
    signal togglePanelsRequested()
    signal toggleLeftPanelRequested()
    signal toggleRightPanelRequested()

    readonly property bool busy: ProgressBarPopupController.visible
    readonly property bool editable: ImageContainer.imageLoaded && !busy
    readonly property bool photoshopPlugin: AppConfig.host.type === HostInfo.Photoshop
                                            && AppConfig.host.name !== "AffinityPhoto"
    // Fit and fill, whole or as the side-by-side modes' halves.
    readonly property var fitLevels: [ZoomLevel.FIT, ZoomLevel.FIT_V_HALF, ZoomLevel.FIT_H_HALF]
    readonly property var fillLevels: [ZoomLevel.FILL, ZoomLevel.FILL_V_HALF, ZoomLevel.FILL_H_HALF]

    // Fit and fill in the form the preview mode shows them in; the zoom level follows later
    // changes of the mode by itself.
    function zoomTo(level) {
        ZoomController.zoom(ZoomController.levelForMode(level, PreviewZoneController.mode))
    }

    // The control-point keys act while the preview or the control-point panel has the keyboard,
    // not in a text field (where Ctrl+A selects the text) and not while a popup asks something.
    readonly property bool controlPointKeys: controlPointKeyScope.active && !PopupController.visible

    KeyScope {
        id: controlPointKeyScope
        window: menuBar.Window.window
        parts: Shortcuts.controlPointKeyParts
    }

    // A menu's title. Escape closes the open menu through its title, as a click on the title
    // does, so that the menu bar knows the menu is closed: closed by the menu itself while the
    // pointer rests on the title, it would take the next click on the title for one that closes
    // the menu, and only highlight the title. A submenu that is open closes by itself first.
    delegate: MenuBarItem {
        id: title
        objectName: menu ? menu.objectName + "Title" : ""

        Shortcut {
            sequence: StandardKey.Cancel
            enabled: {
                if (!title.menu || !title.menu.visible)
                    return false
                for (var i = 0; i < title.menu.count; ++i) {
                    const submenu = title.menu.menuAt(i)
                    if (submenu && submenu.visible)
                        return false
                }
                return true
            }
            onActivated: title.triggered()
        }

        Component.onCompleted: {
            if (menu)
                menu.closePolicy = Popup.CloseOnPressOutside
        }
    }

    KavMenu {
        objectName: "FileMenu"
        title: qsTr("&File")

        KavAction {
            objectName: "openAction"
            text: qsTr("Open...")
            keys: Shortcuts.open
            enabled: !menuBar.busy
            onTriggered: menuBar.openRequested()
        }
        KavAction {
            objectName: "saveAction"
            text: qsTr("Save")
            keys: Shortcuts.save
            enabled: menuBar.editable
            onTriggered: ImageContainer.saveKeepingLastEdit(ImageContainer.currentFilePath)
        }
        KavAction {
            objectName: "saveAsAction"
            text: qsTr("Save As...")
            keys: Shortcuts.saveAs
            enabled: menuBar.editable
            onTriggered: menuBar.saveAsRequested()
        }
        KavAction {
            objectName: "saveAllAction"
            text: qsTr("Save All")
            enabled: menuBar.editable && FilesNavigator.filesCount > 1
            onTriggered: ImageContainer.saveAllKeepingLastEdit()
        }
        MenuSeparator {}
        KavAction {
            objectName: "preferencesAction"
            text: qsTr("Preferences...")
            enabled: !menuBar.busy
            onTriggered: menuBar.preferencesRequested()
        }
        MenuSeparator {}
        KavAction {
            objectName: "quitAction"
            text: qsTr("Quit")
            keys: Shortcuts.quit
            onTriggered: menuBar.quitRequested()
        }
    }

    KavMenu {
        objectName: "EditMenu"
        title: qsTr("&Edit")

        KavAction {
            objectName: "undoAction"
            text: qsTr("Undo")
            keys: Shortcuts.undo
            enabled: menuBar.editable && HistoryCommandController.isUndoPossible
            onTriggered: HistoryCommandController.undo()
        }
        KavAction {
            objectName: "redoAction"
            text: qsTr("Redo")
            keys: Shortcuts.redo
            enabled: menuBar.editable && HistoryCommandController.isRedoPossible
            onTriggered: HistoryCommandController.redo()
        }
        // The Photoshop plug-in applies its own last filter: the entry is left out there.
        MenuSeparator {
            visible: !menuBar.photoshopPlugin
            height: visible ? implicitHeight : 0
        }
        KavMenuItem {
            visible: !menuBar.photoshopPlugin
            height: visible ? implicitHeight : 0
            action: KavAction {
                objectName: "applyLastEditAction"
                text: qsTr("Apply Last Edit")
                enabled: menuBar.editable && LastEditController.hasLastEdit
                onTriggered: LastEditController.applyLastEdit()
            }
        }
        MenuSeparator {}
        KavAction {
            objectName: "copyControlPointsAction"
            text: qsTr("Copy Control Points")
            keys: Shortcuts.copyCP
            keyActive: menuBar.controlPointKeys
            enabled: menuBar.editable && ControlPointsController.selectedCpAmount > 0
            onTriggered: ControlPointsController.copySelectedControlPoints()
        }
        KavAction {
            objectName: "groupControlPointsAction"
            text: qsTr("Group Control Points")
            keys: Shortcuts.groupCP
            keyActive: menuBar.controlPointKeys
            enabled: menuBar.editable && ControlPointsController.isGroupingPossible
            onTriggered: ControlPointsController.groupSelectedControlPoints()
        }
        KavAction {
            objectName: "ungroupControlPointsAction"
            text: qsTr("Ungroup Control Points")
            keys: Shortcuts.ungroupCP
            keyActive: menuBar.controlPointKeys
            enabled: menuBar.editable && ControlPointsController.isUngroupingPossible
            onTriggered: ControlPointsController.ungroupSelectedControlPoints()
        }
        KavAction {
            objectName: "selectAllControlPointsAction"
            text: qsTr("Select All Control Points")
            keys: Shortcuts.selectAllCPs
            keyActive: menuBar.controlPointKeys
            enabled: menuBar.editable && ControlPointsModel.count > 0
            onTriggered: ControlPointsController.selectAllControlPoints()
        }
        KavAction {
            objectName: "deleteControlPointsAction"
            text: qsTr("Delete Control Points")
            keys: Shortcuts.deleteCP
            enabled: menuBar.editable && ControlPointsController.selectedCpAmount > 0
            onTriggered: ControlPointsController.removeSelectedControlPoints()
        }
    }

    KavMenu {
        objectName: "ViewMenu"
        title: qsTr("&View")

        KavMenu {
            id: previewModeMenu
            objectName: "PreviewModeMenu"
            title: qsTr("Preview Mode")
    
            Instantiator {
                model: [
                    { name: "resultModeAction", text: qsTr("Result"), mode: PreviewZoneMode.OUTPUT },
                    { name: "originalModeAction", text: qsTr("Original"), mode: PreviewZoneMode.INPUT },
                    { name: "splitVerticalModeAction", text: qsTr("Split, Vertical Divider"),
                      mode: PreviewZoneMode.SPLIT_VERTICAL },
                    { name: "splitHorizontalModeAction", text: qsTr("Split, Horizontal Divider"),
                      mode: PreviewZoneMode.SPLIT_HORIZONTAL },
                    { name: "sideBySideVerticalModeAction", text: qsTr("Side by Side, Vertical Divider"),
                      mode: PreviewZoneMode.SIDE_BY_SIDE_VERTICAL },
                    { name: "sideBySideHorizontalModeAction",
                      text: qsTr("Side by Side, Horizontal Divider"),
                      mode: PreviewZoneMode.SIDE_BY_SIDE_HORIZONTAL }
                ]
                delegate: KavAction {
                    objectName: modelData.name
                    text: modelData.text
                    checkable: true
                    checked: PreviewZoneController.mode === modelData.mode
                    enabled: menuBar.editable
                    onTriggered: PreviewZoneController.mode = modelData.mode
                }
                onObjectAdded: previewModeMenu.insertAction(index, object)
                onObjectRemoved: previewModeMenu.removeAction(object)
            }
        }

        KavMenu {
            id: zoomMenu
            objectName: "ZoomMenu"
            title: qsTr("Zoom")
    
            Instantiator {
                model: [
                    { name: "zoomFitAction", text: qsTr("Fit Image"), level: ZoomLevel.FIT,
                      shown: menuBar.fitLevels },
                    { name: "zoomFillAction", text: qsTr("Fill Image"), level: ZoomLevel.FILL,
                      shown: menuBar.fillLevels },
                    { name: "zoom3to1Action", text: "3:1", level: ZoomLevel.THREE,
                      shown: [ZoomLevel.THREE] },
                    { name: "zoom2to1Action", text: "2:1", level: ZoomLevel.TWO, shown: [ZoomLevel.TWO] },
                    { name: "zoom1to1Action", text: "1:1", level: ZoomLevel.ORIGINAL,
                      shown: [ZoomLevel.ORIGINAL] },
                    { name: "zoom1to2Action", text: "1:2", level: ZoomLevel.HALF, shown: [ZoomLevel.HALF] },
                    { name: "zoom1to3Action", text: "1:3", level: ZoomLevel.ONE_THIRD,
                      shown: [ZoomLevel.ONE_THIRD] },
                    { name: "zoom1to4Action", text: "1:4", level: ZoomLevel.ONE_QUARTER,
                      shown: [ZoomLevel.ONE_QUARTER] },
                    { name: "zoom1to8Action", text: "1:8", level: ZoomLevel.ONE_EIGHTH,
                      shown: [ZoomLevel.ONE_EIGHTH] }
                ]
                delegate: KavAction {
                    objectName: modelData.name
                    text: modelData.text
                    checkable: true
                    checked: modelData.shown.indexOf(ZoomController.zoomLevel) >= 0
                    enabled: menuBar.editable
                    onTriggered: menuBar.zoomTo(modelData.level)
                }
                onObjectAdded: zoomMenu.insertAction(index, object)
                onObjectRemoved: zoomMenu.removeAction(object)
            }
        }
        MenuSeparator {}

        KavAction {
            objectName: "nextBackgroundAction"
            text: qsTr("Next Background")
            keys: Shortcuts.nextBackground
            onTriggered: BackgroundColorManager.selectNextColor()
        }
        KavAction {
            objectName: "togglePanelsAction"
            text: qsTr("Show or Hide Panels")
            keys: Shortcuts.togglePanels
            onTriggered: menuBar.togglePanelsRequested()
        }
        KavAction {
            objectName: "toggleLeftPanelAction"
            text: qsTr("Show or Hide Left Panel")
            keys: Shortcuts.toggleLeftPanel
            onTriggered: menuBar.toggleLeftPanelRequested()
        }
        KavAction {
            objectName: "toggleRightPanelAction"
            text: qsTr("Show or Hide Right Panel")
            keys: Shortcuts.toggleRightPanel
            onTriggered: menuBar.toggleRightPanelRequested()
        }
    }

    KavMenu {
        id: helpMenu
        objectName: "HelpMenu"
        title: qsTr("&Help")

        // The four web links come first.
        Instantiator {
            model: [
                { name: "userGuideAction", text: qsTr("User Guide"), link: "userGuideLink" },
                { name: "faqAction", text: qsTr("Frequently Asked Questions"), link: "faqLink" },
                { name: "onlineSupportAction", text: qsTr("Online Support"),
                  link: "onlineSupportLink" },
                { name: "academyAction", text: qsTr("Qel Academy"), link: "qelAcademyLink" }
            ]
            delegate: KavAction {
                readonly property string url: UrlGenerator.helpLinks[modelData.link] || ""
                objectName: modelData.name
                text: modelData.text
                keys: index === 0 ? Shortcuts.help : null
                enabled: url !== ""
                onTriggered: PopupController.openLink(url)
            }
            onObjectAdded: helpMenu.insertAction(index, object)
            onObjectRemoved: helpMenu.removeAction(object)
        }
        MenuSeparator {}
        KavAction {
            objectName: "checkForUpdateAction"
            text: qsTr("Check for Update")
            onTriggered: Settings.checkForUpdateAsync(true)
        }
        KavAction {
            objectName: "aboutAction"
            text: qsTr("About %1").arg(AppConfig.config.title)
            onTriggered: menuBar.aboutRequested()
        }
    }
}
