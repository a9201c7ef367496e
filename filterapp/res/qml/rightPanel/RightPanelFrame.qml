import QtQuick 2.15
import QtQuick.Controls 2.15
import "../widgets"

// The right panel: one collapsible section per entry of `sections` ({key, title}), in order.
Flickable {
    property var sections: []

    contentHeight: column.height
    clip: true
    ScrollBar.vertical: ScrollBar {}

    Column {
        id: column
        width: parent.width

        Repeater {
            model: sections

            KavCollapsibleSection {
                objectName: modelData.key
                title: modelData.title
            }
        }
    }
}
