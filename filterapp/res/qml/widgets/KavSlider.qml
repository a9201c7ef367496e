import QtQuick 2.15
import QtQuick.Controls 2.15
import Geometry 1.0
import Fonts 1.0
import KeyboardHandler 1.0
import EventFilter 1.0
import QEvent 1.0

// One parameter's slider: its label, its value in a field followed by the units, the track over
// the model's range and, when given, the texts at both ends. `value` is the model's: the slider
// always shows what the model holds.
//
// Every change the user makes is one edit: a drag, keys held on the focused slider, a typed value,
// or a double-click on the handle, which goes back to `defaultValue`. An edit starts with
// editStarted before its first new value, brings each new value with valueEdited and ends with
// editFinished; a press or a key that changes nothing makes no edit. The owner turns these into
// its controller's calls.
FocusScope {
    id: root

    property string label
    property string units
    property real from: 0
    property real to: 100
    property real value: 0
    property real defaultValue: 0
    // The value is shown, typed and stepped with one decimal instead of as a whole number.
    property bool decimalFormat: false
    // A colour name ("Red", "Yellow", "Green", "Cyan", "Blue", "Violet") that tints the track.
    property string colored
    // The track shows the hue circle over the range.
    property bool gradientType: false
    property string leftLabel
    property string rightLabel
    // The value shown is one of several that differ (those of several selected control points):
    // a mark before it says so.
    property bool valueDiverges: false

    readonly property real step: decimalFormat ? 0.1 : 1
    readonly property bool editing: edit.active

    signal editStarted()
    signal valueEdited(real newValue)
    signal editFinished()

    function format(number) {
        return decimalFormat ? number.toFixed(1) : Math.round(number).toString()
    }

    function change(newValue) {
        if (newValue === value)
            return
        if (!edit.active) {
            edit.active = true
            editStarted()
        }
        valueEdited(newValue)
    }

    function finish() {
        if (!edit.active)
            return
        edit.active = false
        editFinished()
    }

    implicitHeight: column.implicitHeight
    width: parent ? parent.width : 0
    height: implicitHeight

    // The right panel scrolls to the slider that has the keyboard. Keys held on the slider end
    // their edit when the keyboard goes elsewhere (a click on another control or on the next
    // file, a dialog): their release no longer reaches the slider, and the edit would be left
    // open, its values never recorded and lost when the file is left.
    onActiveFocusChanged: {
        if (activeFocus)
            RightPanelFocusController.focusedItem = root
        else if (!slider.pressed)
            finish()
    }

    QtObject {
        id: edit
        property bool active: false
    }

    // An undo or redo while the edit is open ends it first: it is recorded and the step acts on
    // it. A drag that goes on afterwards makes a new edit.
    Connections {
        target: HistoryCommandController
        function onAboutToStep() {
            root.finish()
        }
    }

    Column {
        id: column
        width: parent.width

        Item {
            width: parent.width
            height: Geometry.slider.labelHeight

            KavElidedText {
                objectName: "label"
                anchors.verticalCenter: parent.verticalCenter
                width: (root.valueDiverges ? divergesMark.x : valueField.x) - Geometry.defaultMargin
                text: root.label
                color: "#e0e0e0"
                font.family: Fonts.defaultFontName
                font.pixelSize: Geometry.fontPixelSize
            }

            // Next to the shown number, which the field aligns to its right.
            Text {
                id: divergesMark
                objectName: "valueDivergesMark"
                x: valueField.x + valueField.width - valueField.contentWidth - width
                   - Geometry.section.toolSpacing
                anchors.verticalCenter: parent.verticalCenter
                visible: root.valueDiverges
                textFormat: Text.PlainText
                text: "\u2260"
                color: "#e0a040"
                font.family: Fonts.defaultFontName
                font.pixelSize: Geometry.fontPixelSize
                font.bold: true
            }

            TextInput {
                id: valueField
                objectName: "valueField"
                anchors.right: unitsText.left
                anchors.verticalCenter: parent.verticalCenter
                width: Geometry.slider.valueFieldWidth
                horizontalAlignment: TextInput.AlignRight
                selectByMouse: true
                color: "#e0e0e0"
                selectionColor: "#5a7fa8"
                font.family: Fonts.defaultFontName
                font.pixelSize: Geometry.fontPixelSize
                text: root.format(root.value)
                validator: DoubleValidator {
                    bottom: root.from
                    top: root.to
                    decimals: root.decimalFormat ? 1 : 0
                    notation: DoubleValidator.StandardNotation
                    locale: "C"
                }
                onEditingFinished: {
                    var typed = Number(text)
                    if (!isNaN(typed)) {
                        root.change(typed)
                        root.finish()
                    }
                    // Typing replaced the shown value; show the model's again.
                    text = Qt.binding(function() { return root.format(root.value) })
                }

                OutsideClickEndsEditing { field: valueField }
            }

            Text {
                id: unitsText
                objectName: "units"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                // Wider for a longer unit ("px"); the value and the label move left.
                width: Math.max(Geometry.slider.unitsWidth, implicitWidth)
                textFormat: Text.PlainText
                text: root.units
                color: "#e0e0e0"
                font.family: Fonts.defaultFontName
                font.pixelSize: Geometry.fontPixelSize
            }
        }

        // A double-click on the handle goes back to the default; the release that ends the
        // double-click is kept from the slider, which would otherwise move to where it happened.
        EventFilter {
            id: doubleClicks
            width: parent.width
            height: slider.height
            filterEvents: [QEvent.MouseButtonDblClick]
            onEventDetected: {
                handleNextClickForMs(DOUBLE_CLICK_INTERVAL)
                root.change(root.defaultValue)
                if (!slider.pressed)
                    root.finish()
            }
            Component.onCompleted: addTrackElement(slider.handle)

            Slider {
                id: slider
                objectName: "slider"
                width: parent.width
                height: Geometry.slider.height
                padding: Geometry.slider.handleSize / 2
                from: root.from
                to: root.to
                value: root.value
                stepSize: root.step
                snapMode: Slider.SnapAlways
                focus: true

                onMoved: root.change(value)
                onPressedChanged: {
                    if (!pressed)
                        root.finish()
                }
                Keys.onPressed: {
                    var next = KeyboardHandler.sliderKeysToValueChange(event, root.value, root.to,
                                                                       root.from, root.step)
                    if (event.accepted)
                        root.change(next)
                }
                // A key held down repeats its presses and releases; the edit ends when it is let go.
                // While the pointer holds the handle, a key's release (Shift, Ctrl+Z) is kept from
                // the slider, which would take it for the end of the press: the drag would go on
                // with its edit ended, and the values after it would not be recorded.
                Keys.onReleased: {
                    if (pressed)
                        event.accepted = true
                    else if (!event.isAutoRepeat)
                        root.finish()
                }

                background: Rectangle {
                    id: track
                    x: slider.leftPadding
                    y: slider.topPadding + (slider.availableHeight - height) / 2
                    width: slider.availableWidth
                    height: Geometry.slider.trackHeight
                    radius: height / 2
                    color: root.colored !== "" ? trackColors[root.colored] || "#8a8a8a" : "#5a5a5a"
                    gradient: root.gradientType ? hueCircle : null

                    readonly property var trackColors: ({
                        "Red": "#d04a4a", "Yellow": "#d0c04a", "Green": "#4ab04a",
                        "Cyan": "#4ab0c0", "Blue": "#4a6ad0", "Violet": "#9a4ad0"
                    })

                    // The hue at a fraction of the track: the range's value taken round the circle.
                    function hueAt(fraction) {
                        var degrees = root.from + fraction * (root.to - root.from)
                        return Qt.hsla((((degrees % 360) + 360) % 360) / 360, 0.8, 0.5, 1)
                    }

                    Gradient {
                        id: hueCircle
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: track.hueAt(0) }
                        GradientStop { position: 1 / 6; color: track.hueAt(1 / 6) }
                        GradientStop { position: 2 / 6; color: track.hueAt(2 / 6) }
                        GradientStop { position: 3 / 6; color: track.hueAt(3 / 6) }
                        GradientStop { position: 4 / 6; color: track.hueAt(4 / 6) }
                        GradientStop { position: 5 / 6; color: track.hueAt(5 / 6) }
                        GradientStop { position: 1; color: track.hueAt(1) }
                    }
                }

                handle: Rectangle {
                    objectName: "handle"
                    x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
                    y: slider.topPadding + (slider.availableHeight - height) / 2
                    width: Geometry.slider.handleSize
                    height: width
                    radius: width / 2
                    color: slider.pressed ? "#ffffff" : "#d0d0d0"
                    border.color: root.activeFocus ? "#5a9ae0" : "#3a3a3a"
                    border.width: 1
                }
            }
        }

        Item {
            width: parent.width
            height: visible ? Geometry.slider.endLabelHeight : 0
            visible: root.leftLabel !== "" || root.rightLabel !== ""

            // Each end's text has half the row.
            KavElidedText {
                objectName: "leftLabel"
                anchors.left: parent.left
                width: parent.width / 2 - Geometry.section.toolSpacing
                text: root.leftLabel
                color: "#a0a0a0"
                font.family: Fonts.defaultFontName
                font.pixelSize: Geometry.slider.smallFontPixelSize
            }

            KavElidedText {
                objectName: "rightLabel"
                anchors.right: parent.right
                width: parent.width / 2 - Geometry.section.toolSpacing
                horizontalAlignment: Text.AlignRight
                text: root.rightLabel
                color: "#a0a0a0"
                font.family: Fonts.defaultFontName
                font.pixelSize: Geometry.slider.smallFontPixelSize
            }
        }
    }
}
