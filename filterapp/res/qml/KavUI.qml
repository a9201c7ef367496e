import QtQuick 2.15
import QtQuick.Layouts 1.15
import Geometry 1.0
import "preview"
import "toolbar"
import "histogram"
import "loupe"
import "widgets"

// The main interface: the filter's panels on both sides of the preview, the bottom panel below.
// Either panel can be hidden to give the preview more room.
Item {
    property bool leftPanelShown: true
    property bool rightPanelShown: true

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            Rectangle {
                objectName: "LeftPanel"
                visible: leftPanelShown
                Layout.preferredWidth: Geometry.leftSideBar.width
                Layout.fillHeight: true
                color: "#262626"

                Loader {
                    objectName: "LeftPanelLoader"
                    anchors.fill: parent
                    source: AppConfig.config.leftPanelURI
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 0

                // The comparison and zoom controls over the preview.
                Rectangle {
                    objectName: "PreviewToolbar"
                    Layout.fillWidth: true
                    Layout.preferredHeight: Geometry.previewSection.toolbarHeight
                    color: "#1e1e1e"

                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: Geometry.defaultMargin
                        anchors.rightMargin: Geometry.defaultMargin

                        CompareButtons {
                            objectName: "compareButtons"
                        }

                        Item {
                            Layout.fillWidth: true
                        }

                        ZoomButtons {
                            objectName: "zoomButtons"
                        }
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

                    KavImageDropArea {
                        anchors.fill: parent
                    }
                }
            }

            Rectangle {
                objectName: "RightPanel"
                visible: rightPanelShown
                Layout.preferredWidth: Geometry.rightSideBar.width
                Layout.fillHeight: true
                color: "#262626"

                ColumnLayout {
                    anchors.fill: parent
                    spacing: Geometry.defaultMargin

                    HistogramPanel {
                        objectName: "HistogramPanel"
                        Layout.fillWidth: true
                        Layout.margins: Geometry.defaultMargin
                    }

                    // Made once an image is shown: before it there is nothing to magnify.
                    Loader {
                        objectName: "LoupePanelLoader"
                        Layout.fillWidth: true
                        Layout.preferredHeight: Geometry.loupe.height
                        active: ImageContainer.imageLoaded
                        sourceComponent: LoupePanel {
                            objectName: "LoupePanel"
                        }
                    }

                    Loader {
                        objectName: "RightPanelLoader"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        source: AppConfig.config.rightPanelURI
                    }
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

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Geometry.defaultMargin
                anchors.rightMargin: Geometry.defaultMargin
                spacing: Geometry.defaultMargin

                // The facts of the file take the room the others leave, also while there are
                // none: the steps through the files keep their place at the row's end whatever
                // the file, and the switch offered for a TIFF comes in before them.
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    KavExifLine {
                        width: parent.width
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }

                KavNonDestructiveSwitch {}

                KavImageSelectionWidget {
                    objectName: "fileSteps"
                }
            }
        }
    }
}
