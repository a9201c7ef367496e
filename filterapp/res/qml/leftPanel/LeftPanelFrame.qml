import QtQuick 2.15
import QtQuick.Controls 2.15
import Geometry 1.0
import "../widgets"
import "../presets"
import "../history"

// The left panel of both filters: presets above the history. The history fills the panel below
// the presets, so that the whole list, with its current row, is on screen; only a panel too short
// for its least height scrolls.
Flickable {
    id: panel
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
            id: historySection
            objectName: "History"
            title: qsTr("History")

            HistoryList {
                objectName: "historyList"
                width: parent.width
                height: Math.max(Geometry.leftSideBar.historyMinimumHeight,
                                 panel.height - historySection.y - Geometry.section.headerHeight)
                controller: HistoryCommandController
                historyModel: HistoryCommandControllerModel
                imageLoaded: ImageContainer.imageLoaded
            }
        }
    }
}
