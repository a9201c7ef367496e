import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Geometry 1.0
import Fonts 1.0

// A box in which the user chooses a colour: saturation and brightness on the square, the hue on
// the bar beside it, or the colour's hexadecimal code typed into the field. OK hands the colour
// over with chosen; Cancel, Escape and a press outside the box close it without.
Popup {
    id: box

    // The colour shown while the box is open, and the one it was opened with.
    property color current: "black"
    property color initial: "black"
    // The hue of the square, kept when the colour is a grey, which has none.
    property real hue: 0
    // A line above the square, such as why the colour opened with is not the one chosen before.
    property string note: ""

    readonly property int squareSize: Geometry.scaled(160)
    readonly property int barWidth: Geometry.scaled(16)

    signal chosen(color color)

    // Opens the box on `color`; an invalid colour opens it on black.
    function openWith(color) {
        initial = color.valid ? color : "black"
        take(initial)
        open()
    }

    function take(color) {
        current = color
        if (color.hsvHue >= 0)
            hue = color.hsvHue
    }

    function clamped(fraction) {
        return Math.min(Math.max(fraction, 0), 1)
    }

    modal: true
    focus: true
    margins: Geometry.defaultMargin
    padding: 2 * Geometry.defaultMargin
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    background: Rectangle {
        color: "#2b2b2b"
        border.color: "#5a5a5a"
    }

    contentItem: ColumnLayout {
        spacing: Geometry.defaultMargin

        Text {
            objectName: "ColorPickerNote"
            visible: box.note !== ""
            Layout.maximumWidth: box.squareSize + box.barWidth + Geometry.defaultMargin
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: box.note
            color: "#e0e0e0"
            font.family: Fonts.defaultFontName
            font.pixelSize: Geometry.fontPixelSize
        }

        RowLayout {
            spacing: Geometry.defaultMargin

            // Saturation grows to the right, brightness upwards.
            Item {
                objectName: "ColorPickerSquare"
                implicitWidth: box.squareSize
                implicitHeight: box.squareSize

                Rectangle {
                    anchors.fill: parent
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "white" }
                        GradientStop { position: 1; color: Qt.hsva(box.hue, 1, 1, 1) }
                    }
                }

                Rectangle {
                    anchors.fill: parent
                    gradient: Gradient {
                        GradientStop { position: 0; color: "transparent" }
                        GradientStop { position: 1; color: "black" }
                    }
                }

                Rectangle {
                    x: box.current.hsvSaturation * parent.width - width / 2
                    y: (1 - box.current.hsvValue) * parent.height - height / 2
                    width: Geometry.scaled(10)
                    height: width
                    radius: width / 2
                    color: "transparent"
                    border.color: box.current.hsvValue > 0.5 ? "black" : "white"
                }

                MouseArea {
                    anchors.fill: parent

                    function pick(mouse) {
                        box.current = Qt.hsva(box.hue, box.clamped(mouse.x / width),
                                              1 - box.clamped(mouse.y / height), 1)
                    }

                    onPressed: pick(mouse)
                    onPositionChanged: pick(mouse)
                }
            }

            // The hues from red at the top round the circle back to red.
            Item {
                objectName: "ColorPickerHueBar"
                implicitWidth: box.barWidth
                implicitHeight: box.squareSize

                Rectangle {
                    anchors.fill: parent
                    gradient: Gradient {
                        GradientStop { position: 0; color: Qt.hsva(0, 1, 1, 1) }
                        GradientStop { position: 1 / 6; color: Qt.hsva(1 / 6, 1, 1, 1) }
                        GradientStop { position: 2 / 6; color: Qt.hsva(2 / 6, 1, 1, 1) }
                        GradientStop { position: 3 / 6; color: Qt.hsva(3 / 6, 1, 1, 1) }
                        GradientStop { position: 4 / 6; color: Qt.hsva(4 / 6, 1, 1, 1) }
                        GradientStop { position: 5 / 6; color: Qt.hsva(5 / 6, 1, 1, 1) }
                        GradientStop { position: 1; color: Qt.hsva(0, 1, 1, 1) }
                    }
                }

                Rectangle {
                    y: box.hue * parent.height - height / 2
                    width: parent.width
                    height: Geometry.scaled(3)
                    color: "transparent"
                    border.color: "white"
                }

                MouseArea {
                    anchors.fill: parent

                    function pick(mouse) {
                        box.hue = Math.min(box.clamped(mouse.y / height), 0.999)
                        box.current = Qt.hsva(box.hue, box.current.hsvSaturation,
                                              box.current.hsvValue, 1)
                    }

                    onPressed: pick(mouse)
                    onPositionChanged: pick(mouse)
                }
            }
        }

        RowLayout {
            spacing: Geometry.defaultMargin

            // The colour the box was opened with beside the one chosen now.
            Row {
                Rectangle {
                    objectName: "ColorPickerInitial"
                    width: Geometry.scaled(28)
                    height: Geometry.scaled(24)
                    color: box.initial
                }
                Rectangle {
                    objectName: "ColorPickerCurrent"
                    width: Geometry.scaled(28)
                    height: Geometry.scaled(24)
                    color: box.current
                }
            }

            // A code of six hexadecimal digits, with or without "#"; Return or leaving the field
            // takes it.
            TextField {
                id: code
                objectName: "ColorPickerCode"
                Layout.fillWidth: true
                selectByMouse: true
                font.family: Fonts.defaultFontName
                font.pixelSize: Geometry.fontPixelSize
                text: box.current.toString()
                validator: RegularExpressionValidator { regularExpression: /#?[0-9a-fA-F]{6}/ }
                onEditingFinished: {
                    if (acceptableInput)
                        box.take(text.charAt(0) === "#" ? text : "#" + text)
                    text = Qt.binding(function() { return box.current.toString() })
                }
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: Geometry.defaultMargin

            Button {
                objectName: "ColorPickerCancel"
                text: qsTr("Cancel")
                onClicked: box.close()
            }
            Button {
                objectName: "ColorPickerOk"
                text: qsTr("OK")
                highlighted: true
                onClicked: {
                    box.chosen(box.current)
                    box.close()
                }
            }
        }
    }
}
