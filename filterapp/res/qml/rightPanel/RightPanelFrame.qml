import QtQuick 2.15
import QtQuick.Controls 2.15
import Geometry 1.0
import Fonts 1.0
import "ItemTree.js" as ItemTree

// The right panel of both filters: the last-edit button above the filter's sections, which scroll.
// When a slider of the panel takes the keyboard, the panel scrolls it into view.
Item {
    id: frame

    default property alias sections: column.data

    // Scrolls the sections so that `item`, when it is one of their items, is in view.
    function showItem(item) {
        if (!item || !ItemTree.contains(column, item))
            return
        var top = item.mapToItem(column, 0, 0).y
        var bottom = top + item.height
        if (top < flickable.contentY)
            flickable.contentY = top
        else if (bottom > flickable.contentY + flickable.height)
            flickable.contentY = Math.min(bottom - flickable.height,
                                          flickable.contentHeight - flickable.height)
    }

    Connections {
        target: RightPanelFocusController
        function onFocusedItemChanged(item) { frame.showItem(item) }
    }

    Item {
        id: toolbar
        width: parent.width
        height: Geometry.rightPanel.toolbarHeight

        Button {
            objectName: "LastEditButton"
            anchors.right: parent.right
            anchors.rightMargin: Geometry.defaultMargin
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Last Edit")
            font.family: Fonts.defaultFontName
            font.pixelSize: Geometry.fontPixelSize
            enabled: LastEditController.hasLastEdit
            onClicked: LastEditController.applyLastEdit()
        }
    }

    Flickable {
        id: flickable
        objectName: "RightPanelSections"
        anchors.top: toolbar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            objectName: "RightPanelColumn"
            width: parent.width
        }
    }
}
