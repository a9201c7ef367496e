import QtQuick 2.15
import Geometry 1.0
import Fonts 1.0

// A titled section of a side panel that folds away when its header is clicked. Its objectName
// is the section's key. `headerTools` are items shown at the right end of the header (a switch,
// a button); clicks on them do not fold the section. While `contentEnabled` is false the
// section's content is shown inactive and takes no input.
Column {
    id: section
    property string title
    property bool expanded: true
    property bool contentEnabled: true
    default property alias content: body.data
    property alias headerTools: tools.data

    // The user folded or opened the section by its header.
    signal toggledByUser()

    width: parent ? parent.width : 0

    Rectangle {
        objectName: section.objectName + "Header"
        width: parent.width
        height: Geometry.section.headerHeight
        color: "#333333"

        // A title longer than its room first takes a slightly smaller font, then ends in "…".
        KavElidedText {
            objectName: section.objectName + "Title"
            anchors.verticalCenter: parent.verticalCenter
            x: Geometry.defaultMargin
            width: tools.x - x - Geometry.defaultMargin
            text: section.title
            color: "#e0e0e0"
            font.family: Fonts.defaultFontName
            font.pixelSize: Geometry.fontPixelSize
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Geometry.slider.smallFontPixelSize
        }

        MouseArea {
            anchors.fill: parent
            onClicked: {
                section.expanded = !section.expanded
                section.toggledByUser()
            }
        }

        Row {
            id: tools
            anchors.right: parent.right
            anchors.rightMargin: Geometry.defaultMargin
            anchors.verticalCenter: parent.verticalCenter
            spacing: Geometry.section.toolSpacing
        }
    }

    Item {
        objectName: section.objectName + "Content"
        width: parent.width
        height: Math.max(body.height, Geometry.section.bodyHeight)
        visible: section.expanded
        enabled: section.contentEnabled
        opacity: enabled ? 1.0 : 0.4

        Column {
            id: body
            width: parent.width
        }
    }
}
