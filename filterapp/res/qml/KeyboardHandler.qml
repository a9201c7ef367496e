pragma Singleton
import QtQuick 2.15
import "constants.js" as Constants

QtObject {
    // The value a focused slider takes for a key press: Right and Left move one step (ten with
    // Shift held), Page Up and Page Down twenty steps, Home and End go to the bounds. The result
    // stays within [from, to]. Other keys leave the value and the event alone.
    function sliderKeysToValueChange(event, value, to, from, step) {
        if (step === undefined)
            step = Constants.sliderDefaultMovementStep
        var arrowSteps = (event.modifiers & Qt.ShiftModifier)
                ? Constants.sliderWithShiftMovementSteps : 1
        var result
        switch (event.key) {
        case Qt.Key_Right:
            result = value + step * arrowSteps
            break
        case Qt.Key_Left:
            result = value - step * arrowSteps
            break
        case Qt.Key_PageUp:
            result = value + step * Constants.sliderWithPgUpPgDonwMovementSteps
            break
        case Qt.Key_PageDown:
            result = value - step * Constants.sliderWithPgUpPgDonwMovementSteps
            break
        case Qt.Key_Home:
            result = from
            break
        case Qt.Key_End:
            result = to
            break
        default:
            return value
        }
        event.accepted = true
        return Math.min(Math.max(result, from), to)
    }
}
