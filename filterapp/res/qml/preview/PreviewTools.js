.import ColorDropperMode 1.0 as Dropper

// The tools that take the next press on the preview: adding control points, placing the
// vignette centre and the colour droppers, each where the window has it. One is on at a time.

function hasVignette() {
    return typeof VignetteController !== "undefined" && VignetteController !== null
}

// Whether one of them is on.
function anyOn() {
    return (ControlPointsController !== null
            && ControlPointsController.isAddingControlPointsEnabled)
            || (hasVignette() && VignetteController.isPlacingVignetteCenterEnabled)
            || ColorPickerController.colorDropperMode !== Dropper.ColorDropperMode.Disabled
}

// Ends every one of them.
function endAll() {
    if (ControlPointsController !== null)
        ControlPointsController.disableAddingControlPointsMode()
    if (hasVignette())
        VignetteController.disablePlacingVignetteCenterMode()
    ColorPickerController.changeColorDropperMode(Dropper.ColorDropperMode.Disabled)
}
