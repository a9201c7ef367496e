import QtQuick 2.15
import QtQuick.Layouts 1.15
import Geometry 1.0
import "preview"

// The main interface: the filter's panels on both sides of the preview, the bottom panel below.
Item {
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            Rectangle {
                objectName: "LeftPanel"
                Layout.preferredWidth: Geometry.leftSideBar.width
                Layout.fillHeight: true
                color: "#262626"

                Loader {
                    objectName: "LeftPanelLoader"
                    anchors.fill: parent
                    source: AppConfig.config.leftPanelURI
                }
            }

            Rectangle {
                objectName: "PreviewArea"
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: BackgroundColorManager.backgroundColor
                clip: true

                ImagePreview {
                    anchors.fill: parent
                    anchors.margins: Geometry.defaultMargin
                }
            }

            Rectangle {
                objectName: "RightPanel"
                Layout.preferredWidth: Geometry.rightSideBar.width
                Layout.fillHeight: true
                color: "#262626"

                Loader {
                    objectName: "RightPanelLoader"
                    anchors.fill: parent
                    source: AppConfig.config.rightPanelURI
                }
            }
        }

        Rectangle {
            objectName: "BottomPanel"
            Layout.fillWidth: true
            Layout.preferredHeight: Geometry.bottomPanelHeight
            color: "#1e1e1e"

            Rectangle {
                anchors.top: parent.top
                width: parent.width
                height: Geometry.bottomPanel.separatorHeight
                color: "#3a3a3a"
            }
        }
    }
}
