import QtQuick 2.15
import Geometry 1.0
import ColorDropperMode 1.0
import ".."
import "../../widgets"

// The white balance: the dropper that takes a neutral colour from the unedited image (each press
// on the image one history entry; it stays on until Escape, the button again or another tool),
// the temperature on its slider's scale with the kelvin ends beside it, and the dropper's radius.
// A drag of either slider is one history entry, which the controller keeps from the first change
// to the release. The ranges are the controller's.
Column {
    readonly property var temperatureScale: WhiteBalanceController.temperatureScaleRange
    readonly property var temperatureKelvin: WhiteBalanceController.temperatureRange
    readonly property var radius: WhiteBalanceController.colorPickerRadiusRange

    x: Geometry.defaultMargin
    width: parent.width - 2 * Geometry.defaultMargin
    spacing: Geometry.rightPanel.spacing

    DropperButton {
        objectName: "WhiteBalanceDropperButton"
        mode: ColorDropperMode.WhiteBalance
        text: qsTr("Pick Neutral Color")
    }

    KavSlider {
        objectName: "WhiteBalanceTemperatureSlider"
        label: qsTr("Temperature")
        from: temperatureScale.from
        to: temperatureScale.to
        defaultValue: temperatureScale.defaultValue
        leftLabel: temperatureKelvin.from + " K"
        rightLabel: temperatureKelvin.to + " K"
        value: WhiteBalanceController.temperatureScale
        onValueEdited: WhiteBalanceController.temperatureScale = newValue
        onEditFinished: WhiteBalanceController.storeHistoryCommand()
    }

    KavSlider {
        objectName: "WhiteBalanceRadiusSlider"
        label: qsTr("Dropper Radius")
        units: "px"
        from: radius.from
        to: radius.to
        defaultValue: radius.defaultValue
        value: WhiteBalanceController.colorPickerRadius
        onValueEdited: WhiteBalanceController.colorPickerRadius = newValue
        onEditFinished: WhiteBalanceController.storeHistoryCommand()
    }
}
