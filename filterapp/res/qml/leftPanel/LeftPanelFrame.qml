import QtQuick 2.15
import QtQuick.Controls 2.15
import "../widgets"

// The left panel of both filters: presets above the history.
Flickable {
    contentHeight: sections.height
    clip: true
    ScrollBar.vertical: ScrollBar {}

    Column {
        id: sections
        width: parent.width

        KavCollapsibleSection {
            objectName: "Presets"
            title: qsTr("Presets")
        }

        KavCollapsibleSection {
            objectName: "History"
            title: qsTr("History")
        }
    }
}
