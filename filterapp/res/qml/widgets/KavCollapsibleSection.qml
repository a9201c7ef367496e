import QtQuick 2.15
import Geometry 1.0
import Fonts 1.0

// A titled section of a side panel that folds away when its header is clicked. Its objectName
// is the section's key.
Column {
    id: section
    property string title
    property bool expanded: true
    default property alias content: body.data

    width: parent ? parent.width : 0

    Rectangle {
        objectName: section.objectName + "Header"
        width: parent.width
        height: Geometry.section.headerHeight
        color: "#333333"

        Text {
            anchors.verticalCenter: parent.verticalCenter
            x: Geometry.defaultMargin
            width: parent.width - 2 * Geometry.defaultMargin
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: section.title
            color: "#e0e0e0"
            font.family: Fonts.defaultFontName
            font.pixelSize: Geometry.fontPixelSize
        }

        MouseArea {
            anchors.fill: parent
            onClicked: section.expanded = !section.expanded
        }
    }

    Item {
        id: body
        width: parent.width
        height: section.expanded ? Math.max(childrenRect.height, Geometry.section.bodyHeight) : 0
        visible: section.expanded
    }
}
