import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15

// A window with one item for each kind of input the UI-test server gives.
Window {
    objectName: "fixture"
    width: 400
    height: 300
    visible: true

    property int clicks: 0
    property int doubleClicks: 0
    property string lastButton: ""
    property int shortcutHits: 0
    property var droppedUrls: []
    property string note: "start"
    property point spot: Qt.point(3, 4)
    property bool broken: false
    property int dragModifiers: -1

    function describe(text, count) {
        return text + ":" + count
    }

    Shortcut {
        sequence: "Ctrl+K"
        onActivated: shortcutHits += 1
    }

    // A one-letter shortcut, as the program's "L" that folds its left panel.
    property int letterShortcutHits: 0
    Shortcut {
        sequence: "L"
        onActivated: letterShortcutHits += 1
    }

    Rectangle {
        objectName: "box"
        x: 10
        y: 10
        width: 100
        height: 50
        color: "#ff0000"

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onClicked: {
                clicks += 1
                lastButton = mouse.button === Qt.RightButton ? "right" : "left"
            }
            onDoubleClicked: doubleClicks += 1
        }
        Rectangle { width: 5; height: 5 }
        Rectangle { objectName: "second"; width: 6; height: 6 }
    }

    TextInput {
        objectName: "input"
        x: 10
        y: 80
        width: 200
        height: 20
    }

    Slider {
        objectName: "slider"
        x: 10
        y: 120
        width: 200
        from: 0
        to: 100
        value: 50
    }

    DropArea {
        objectName: "drop"
        x: 250
        y: 10
        width: 100
        height: 100
        onDropped: {
            var texts = []
            for (var i = 0; i < drop.urls.length; ++i)
                texts.push(drop.urls[i].toString())
            droppedUrls = texts
            drop.acceptProposedAction()
        }
    }

    // Keeps the modifier keys held when a drag on it starts.
    MouseArea {
        objectName: "dragArea"
        x: 250
        y: 150
        width: 100
        height: 100
        onPressed: dragModifiers = mouse.modifiers
    }

    // A text wider than its box, behind a padding: its rectangle is the box, not the text's.
    Text {
        objectName: "label"
        x: 10
        y: 160
        width: 60
        height: 20
        leftPadding: 8
        text: "a line much longer than the box it is given"
    }

    Rectangle {
        objectName: "hidden"
        visible: false
    }

    Text {
        text: broken ? undefinedName.text : ""
    }

    // A window without an object name, as Qt's own dialogs are: found by its title. Hidden, so
    // that it takes no key from the fixture.
    Window {
        title: "Untitled dialog"
        width: 60
        height: 40

        Rectangle { width: 7; height: 7 }
    }

    // A dialog of the fixture's with a field, shown by the test that types into it.
    Window {
        objectName: "typingDialog"
        width: 200
        height: 40

        TextInput {
            objectName: "dialogInput"
            width: 180
            height: 20
        }
    }
}
