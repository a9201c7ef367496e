import QtQuick 2.15
import QtQuick.Controls 2.15
import Geometry 1.0
import Fonts 1.0
import ColorDropperMode 1.0
import "../preview/PreviewTools.js" as PreviewTools

// Switches the preview's colour dropper to its mode, ending any other tool of the preview, and
// off again. The colour picker's controller holds the mode, which the preview and Escape end as
// well, and so does the button becoming inactive (its section switched off).
Button {
    // ColorDropperMode.ControlPoint or ColorDropperMode.WhiteBalance.
    property int mode

    implicitHeight: Geometry.controlPointManager.buttonHeight
    padding: Geometry.section.toolSpacing
    font.family: Fonts.defaultFontName
    font.pixelSize: Geometry.slider.smallFontPixelSize
    checkable: true
    checked: ColorPickerController.colorDropperMode === mode
    onClicked: {
        const on = checked
        PreviewTools.endAll()
        if (on)
            ColorPickerController.changeColorDropperMode(mode)
        checked = Qt.binding(function() { return ColorPickerController.colorDropperMode === mode })
    }
    onEnabledChanged: {
        if (!enabled && checked)
            ColorPickerController.changeColorDropperMode(ColorDropperMode.Disabled)
    }
}
