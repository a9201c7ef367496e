import QtQuick 2.15
import QtQuick.Controls 2.15
import Geometry 1.0
import Fonts 1.0

// A drop-down list whose entries are tried while the pointer rests on them: `previewed` when an
// entry is hovered, `previewEnded` when the hover ends without a choice (also when the list
// closes), `chosen` when an entry is picked. The entries' texts come from the model's "label"
// role and are shown as plain text. With `sectionRole` set, the open list groups its entries
// under the texts of that role.
ComboBox {
    id: box

    property string sectionRole
    // The icon shown beside the current entry; none when empty.
    property url currentIcon

    signal previewed(int index)
    signal previewEnded()
    signal chosen(int index)

    // The entry being tried, -1 for none.
    QtObject {
        id: preview
        property int index: -1
    }

    function endPreview() {
        if (preview.index < 0)
            return
        preview.index = -1
        previewEnded()
    }

    width: parent ? parent.width : 0
    height: Geometry.rightPanel.choiceHeight
    textRole: "label"
    font.family: Fonts.defaultFontName
    font.pixelSize: Geometry.fontPixelSize

    onActivated: {
        preview.index = -1
        chosen(index)
    }

    background: Rectangle {
        color: box.down ? "#454545" : "#3a3a3a"
        border.color: box.activeFocus ? "#5a9ae0" : "#4a4a4a"
        radius: 2
    }

    indicator: Text {
        x: box.width - width - Geometry.defaultMargin
        anchors.verticalCenter: parent.verticalCenter
        text: "\u25BE"
        color: "#c0c0c0"
        font.pixelSize: Geometry.fontPixelSize
    }

    contentItem: Row {
        leftPadding: Geometry.defaultMargin
        spacing: Geometry.section.toolSpacing

        Image {
            anchors.verticalCenter: parent.verticalCenter
            visible: box.currentIcon.toString() !== ""
            source: box.currentIcon
            sourceSize.height: box.height - 2 * Geometry.section.toolSpacing
        }

        KavElidedText {
            objectName: "currentText"
            anchors.verticalCenter: parent.verticalCenter
            width: box.width - x - 3 * Geometry.defaultMargin
            text: box.displayText
            font: box.font
            color: "#e0e0e0"
        }
    }

    delegate: ItemDelegate {
        objectName: "choice" + index
        width: box.width
        hoverEnabled: true
        highlighted: box.highlightedIndex === index
        font: box.font
        contentItem: KavElidedText {
            text: model.label
            font: box.font
        }
        onHoveredChanged: {
            if (hovered) {
                preview.index = index
                box.previewed(index)
            } else if (preview.index === index) {
                box.endPreview()
            }
        }
    }

    popup: Popup {
        y: box.height
        width: box.width
        implicitHeight: Math.min(contentItem.implicitHeight, 12 * box.height)
        padding: 1
        onClosed: box.endPreview()

        contentItem: ListView {
            objectName: "choices"
            clip: true
            implicitHeight: contentHeight
            model: box.popup.visible ? box.delegateModel : null
            currentIndex: box.highlightedIndex
            section.property: box.sectionRole
            section.delegate: KavElidedText {
                width: box.width
                leftPadding: Geometry.defaultMargin
                rightPadding: Geometry.defaultMargin
                text: section
                font.family: Fonts.defaultFontName
                font.pixelSize: Geometry.slider.smallFontPixelSize
                font.bold: true
                color: "#606060"
            }
            ScrollIndicator.vertical: ScrollIndicator {}
        }
    }
}
