import QtQuick 2.15
import QtQuick.Controls 2.15
import KeyboardHandler 1.0
import LACHandleType 1.0

// Black point, white point and midtones of one curve channel: a range slider for the x of the
// low and of the high point, and between its handles an inner slider for the gamma (-1 to 1).
// Moving a handle keeps one pending history entry that the release (or the key release after
// keyboard steps) records; a double click returns a handle to its neutral place.
Item {
    id: root

    property int channel: 3
    property int handleSize: 13
    // Clicks within this time after a double-click reset are ignored.
    readonly property int ignoreAfterResetMs: 300
    property double lastResetTime: 0
    property double lastPressTime: 0
    property string lastPressedHandle: ""

    implicitWidth: 229
    implicitHeight: rangeSlider.height + midtones.height

    function refresh() {
        rangeSlider.setValues(LACModel.getXLowPoint(channel), LACModel.getXHighPoint(channel))
        midtones.value = LACModel.getGamma(channel)
    }

    function ignoringClicks() {
        return Date.now() - lastResetTime < ignoreAfterResetMs
    }

    function move(type, value) {
        if (ignoringClicks()) {
            refresh()
            return false
        }
        LACController.moveMidtoneHandle(channel, type, value)
        return true
    }

    // A second press on the same handle within the double-click interval resets it.
    function pressed(name, type, neutralValue) {
        var now = Date.now()
        var doubleClick = lastPressedHandle === name
                && now - lastPressTime < Qt.styleHints.mouseDoubleClickInterval
        lastPressedHandle = doubleClick ? "" : name
        lastPressTime = now
        if (!doubleClick)
            return
        LACController.moveMidtoneHandle(channel, type, neutralValue)
        LACController.applyPendingHistoryCommand()
        lastResetTime = now
    }

    onChannelChanged: refresh()
    Component.onCompleted: refresh()

    Connections {
        target: LACModel
        function onDataChanged() { root.refresh() }
    }

    RangeSlider {
        id: rangeSlider

        property bool moved: false
        readonly property real span: (second.visualPosition - first.visualPosition)
                                     * (availableWidth - root.handleSize)

        width: root.width
        height: root.handleSize
        padding: 0
        from: 0
        to: 1
        background: Item {}

        first.handle: Image {
            objectName: "ShadowsSlider"
            x: rangeSlider.leftPadding
               + rangeSlider.first.visualPosition * (rangeSlider.availableWidth - width)
            y: rangeSlider.topPadding
            width: root.handleSize
            height: root.handleSize
            sourceSize.width: width
            sourceSize.height: height
            source: "qrc:/res/images/curve-tool-handle-black.svg"
            ToolTip.visible: rangeSlider.first.hovered
            ToolTip.text: qsTr("Adjust the shadows")
        }
        second.handle: Image {
            objectName: "HighlightsSlider"
            x: rangeSlider.leftPadding
               + rangeSlider.second.visualPosition * (rangeSlider.availableWidth - width)
            y: rangeSlider.topPadding
            width: root.handleSize
            height: root.handleSize
            sourceSize.width: width
            sourceSize.height: height
            source: "qrc:/res/images/curve-tool-handle-white.svg"
            ToolTip.visible: rangeSlider.second.hovered
            ToolTip.text: qsTr("Adjust the highlights")
        }

        first.onMoved: moved = root.move(LACHandleType.LOW_POINT, first.value) || moved
        second.onMoved: moved = root.move(LACHandleType.HIGH_POINT, second.value) || moved
        first.onPressedChanged: {
            if (first.pressed) {
                root.pressed("shadows", LACHandleType.LOW_POINT, 0.0)
            } else if (moved) {
                moved = false
                LACController.applyPendingHistoryCommand()
            }
        }
        second.onPressedChanged: {
            if (second.pressed) {
                root.pressed("highlights", LACHandleType.HIGH_POINT, 1.0)
            } else if (moved) {
                moved = false
                LACController.applyPendingHistoryCommand()
            }
        }
    }

    Slider {
        id: midtones

        property bool moved: false

        x: rangeSlider.first.handle.x + root.handleSize / 2 + 0.15 * rangeSlider.span
           - root.handleSize / 2
        y: rangeSlider.height
        width: 0.7 * rangeSlider.span + root.handleSize
        height: root.handleSize
        padding: 0
        from: -1.0
        to: 1.0
        focusPolicy: Qt.StrongFocus

        background: Image {
            x: root.handleSize / 2
            y: (midtones.height - height) / 2
            width: midtones.width - root.handleSize
            height: 4
            source: "qrc:/res/images/lines-grades-grey.svg"
        }
        handle: Image {
            objectName: "MidtonesSlider"
            x: midtones.leftPadding + midtones.visualPosition * (midtones.availableWidth - width)
            y: midtones.topPadding
            width: root.handleSize
            height: root.handleSize
            sourceSize.width: width
            sourceSize.height: height
            source: "qrc:/res/images/curve-tool-handle-grey.svg"
            ToolTip.visible: midtones.hovered
            ToolTip.text: qsTr("Adjust the mid-tones")
        }

        onMoved: moved = root.move(LACHandleType.MIDTONE, value) || moved
        onPressedChanged: {
            if (pressed) {
                root.pressed("midtones", LACHandleType.MIDTONE, 0.0)
            } else if (moved) {
                moved = false
                LACController.applyPendingHistoryCommand()
            }
        }
        Keys.onPressed: {
            var stepped = KeyboardHandler.sliderKeysToValueChange(event, value, to, from, 0.01)
            if (!event.accepted)
                return
            value = stepped
            moved = root.move(LACHandleType.MIDTONE, stepped) || moved
        }
        Keys.onReleased: {
            if (!moved)
                return
            moved = false
            LACController.applyPendingHistoryCommand()
        }
    }
}
