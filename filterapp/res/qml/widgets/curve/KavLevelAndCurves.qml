import QtQuick 2.15
import QtQuick.Controls 2.15
import CurveQuickItem 1.0
import HistogramQuickItem 1.0
import ui.common 1.0

// The levels-and-curves editor: channel buttons, the grid with the histogram behind the curve of
// the active channel and its handles, and the midtone slider below. A press on the curve area
// adds a point and drags it. The design sizes are multiplied by `scalingFactor`.
Item {
    id: widget

    property real scalingFactor: 1
    property bool visibleButtons: true
    property int activeChannel: UICommon.RGB

    readonly property int gridWidth: Math.round(216 * scalingFactor)
    readonly property int gridHeight: Math.round(217 * scalingFactor)
    readonly property int handleSize: Math.round(13 * scalingFactor)
    readonly property int curveThickness: Math.max(1, Math.round(3 * scalingFactor))

    function curveColorOf(channel) {
        switch (channel) {
        case UICommon.R:
            return "#4bff0000"
        case UICommon.G:
            return "#4b00ff00"
        case UICommon.B:
            return "#4b0000ff"
        default:
            return "#979797"
        }
    }

    objectName: "levelsAndCurvesWidget"
    implicitWidth: gridWidth + handleSize
    implicitHeight: column.height

    Column {
        id: column

        spacing: Math.round(4 * widget.scalingFactor)

        Row {
            id: buttons

            visible: widget.visibleButtons
            spacing: Math.round(2 * widget.scalingFactor)

            Repeater {
                model: [
                    { label: "RGB", channel: UICommon.RGB, tip: qsTr("Show all channels") },
                    { label: "R", channel: UICommon.R, tip: qsTr("Show red channel") },
                    { label: "G", channel: UICommon.G, tip: qsTr("Show green channel") },
                    { label: "B", channel: UICommon.B, tip: qsTr("Show blue channel") }
                ]

                delegate: Button {
                    objectName: "channelButton" + modelData.label
                    text: modelData.label
                    checkable: true
                    checked: widget.activeChannel === modelData.channel
                    width: (widget.width - 3 * buttons.spacing) / 4
                    height: Math.round(22 * widget.scalingFactor)
                    ToolTip.visible: hovered
                    ToolTip.text: modelData.tip
                    onClicked: {
                        widget.activeChannel = modelData.channel
                        // The click toggled the button, also the active channel's own: it shows
                        // the active channel again.
                        checked = Qt.binding(function() {
                            return widget.activeChannel === modelData.channel
                        })
                    }
                }
            }
        }

        Item {
            width: widget.gridWidth + widget.handleSize
            height: widget.gridHeight + widget.handleSize

            Image {
                x: widget.handleSize / 2
                y: widget.handleSize / 2
                width: widget.gridWidth
                height: widget.gridHeight
                sourceSize.width: width
                sourceSize.height: height
                source: "qrc:/res/images/curve/curve-grid-background.svg"
            }

            HistogramQuickItem {
                objectName: "curveHistogram"
                x: widget.handleSize / 2
                y: widget.handleSize / 2
                width: widget.gridWidth
                height: widget.gridHeight
                histogramModel: LACHistogramModel
                channel: widget.activeChannel
                redColor: "#80979797"
                greenColor: "#80979797"
                blueColor: "#80979797"
                compositionMode: HistogramQuickItem.SOURCE_OVER
            }

            CurveQuickItem {
                objectName: "curveWidget"
                anchors.fill: parent
                lacController: LACController
                curveModel: LACModel
                handleSize: widget.handleSize
                thickness: widget.curveThickness
                handle: handleComponent
                channel: widget.activeChannel
                curveColor: "#979797"
                onChannelChanged: curveColor = widget.curveColorOf(channel)
            }
        }

        KavMidtoneSlider {
            objectName: "midtoneSlider"
            width: widget.gridWidth + widget.handleSize
            handleSize: widget.handleSize
            channel: widget.activeChannel
        }
    }

    Component {
        id: handleComponent

        KavLevelAndCurvesHandle {}
    }
}
