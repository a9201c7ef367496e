import QtQuick 2.15

// Ends the editing of a field when the user clicks anywhere else in the program, also where the
// click takes no keyboard focus: the field gives up the keyboard, which finishes the edit of a
// text input as Return would, and clickedElsewhere lets an owner that ends its edit otherwise
// do so.
Connections {
    property Item field
    // Where a click does not end the edit: the field, or an item around it where the edit
    // starts (the click that starts it may end over that item rather than over the field).
    property Item area: field
    // Whether the field is being edited: by default while it has the keyboard.
    property bool editing: field !== null && field.activeFocus

    signal clickedElsewhere()

    target: editing && typeof GlobalEventNotifier !== "undefined" ? GlobalEventNotifier : null

    function onMouseClickDetected(globalPos) {
        if (area.contains(area.mapFromGlobal(globalPos.x, globalPos.y)))
            return
        field.focus = false
        clickedElsewhere()
    }
}
