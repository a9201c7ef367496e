import QtQuick 2.15
import QtQuick.Controls 2.15
import Geometry 1.0
import "../widgets"
import "../presets"
import "../history"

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

            PresetsPanel {
                objectName: "presetsPanel"
                width: parent.width
                height: Geometry.leftSideBar.presetsHeight
                presets: PresetsController
                presetsModel: PresetsModel
                shownModel: PresetsPanelModel
                history: HistoryCommandController
                imageLoaded: ImageContainer.imageLoaded
                imageContainer: ImageContainer
            }
        }

        KavCollapsibleSection {
            objectName: "History"
            title: qsTr("History")

            HistoryList {
                objectName: "historyList"
                width: parent.width
                height: Geometry.leftSideBar.historyHeight
                controller: HistoryCommandController
                historyModel: HistoryCommandControllerModel
                imageLoaded: ImageContainer.imageLoaded
            }
        }
    }
}
