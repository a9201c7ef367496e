import QtQuick 2.15
import QtQuick.Layouts 1.15
import HistogramQuickItem 1.0
import ui.common 1.0
import Geometry 1.0
import "../luminance"

// The histogram of the image shown, following every render, with the switches that mark
// clipped tones and the luminance zones below it.
ColumnLayout {
    spacing: Geometry.defaultMargin

    // Red, green and blue add up where they overlap. A left click shows the next channel of
    // RGB, red, green, blue and luminance, a right click the one before, round the list.
    HistogramQuickItem {
        id: histogram

        readonly property var channels: [UICommon.RGB, UICommon.R, UICommon.G, UICommon.B,
                                         UICommon.L]
        property int shown: 0

        objectName: "HistogramItem"
        Layout.fillWidth: true
        Layout.preferredHeight: Geometry.histogram.height
        histogramModel: DynamicHistogramModel
        channel: channels[shown]
        compositionMode: HistogramQuickItem.SRC_PLUS_DEST
        redColor: "#c84040"
        greenColor: "#40a040"
        blueColor: "#4060d0"
        luminanceDarkColor: "#606060"
        luminanceLightColor: "#c0c0c0"

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onClicked: {
                const step = mouse.button === Qt.RightButton ? histogram.channels.length - 1 : 1
                histogram.shown = (histogram.shown + step) % histogram.channels.length
            }
        }
    }

    ClippingButtons {
        objectName: "clippingButtons"
        Layout.alignment: Qt.AlignHCenter
    }

    LuminancePanel {
        objectName: "luminancePanel"
        Layout.alignment: Qt.AlignHCenter
    }
}
