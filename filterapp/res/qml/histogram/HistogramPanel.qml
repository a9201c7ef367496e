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

    HistogramQuickItem {
        objectName: "dynamicHistogram"
        Layout.fillWidth: true
        Layout.preferredHeight: Geometry.histogram.height
        histogramModel: DynamicHistogramModel
        channel: UICommon.RGB
        redColor: "#c84040"
        greenColor: "#40a040"
        blueColor: "#4060d0"
        luminanceDarkColor: "#606060"
        luminanceLightColor: "#c0c0c0"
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
