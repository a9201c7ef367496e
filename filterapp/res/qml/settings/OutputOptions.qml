import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The settings window's options for written images: the TIFF compression and layout (strips or
// tiles; in use once the window's OK confirms them; not offered with `tiffShown` false) and the
// JPEG quality (in use at once).
GridLayout {
    property bool tiffShown: true

    columns: 3
    columnSpacing: 8

    Label {
        visible: tiffShown
        text: qsTr("TIFF compression")
        color: "#e0e0e0"
    }

    SettingsChoice {
        objectName: "tiffCompressionBox"
        visible: tiffShown
        Layout.columnSpan: 2
        Layout.fillWidth: true
        controller: ImageOptions.tiffCompression
    }

    Label {
        visible: tiffShown
        text: qsTr("TIFF layout")
        color: "#e0e0e0"
    }

    SettingsChoice {
        objectName: "TiffLayoutChoice"
        visible: tiffShown
        Layout.columnSpan: 2
        Layout.fillWidth: true
        controller: ImageOptions.tiffType
    }

    Label {
        text: qsTr("JPEG quality")
        color: "#e0e0e0"
    }

    Slider {
        objectName: "jpegQualitySlider"
        from: 0
        to: 100
        stepSize: 1
        value: ImageOptions.jpegQualityPercentValue
        onMoved: ImageOptions.jpegQualityPercentValue = Math.round(value)
    }

    Label {
        objectName: "jpegQualityLabel"
        text: ImageOptions.jpegQualityPercentValue + "%"
        color: "#e0e0e0"
    }
}
