import QtQuick 2.15
import QtTest 1.15
import KeyboardHandler 1.0

// A key press on a focused slider: the new value (the upper bound is passed before the lower),
// kept within the range, and whether the key was taken.
TestCase {
    name: "SliderKeys"

    function test_keys_data() {
        return [
            { tag: "Right", key: Qt.Key_Right, modifiers: 0, value: 50, expected: 51, accepted: true },
            { tag: "Left", key: Qt.Key_Left, modifiers: 0, value: 50, expected: 49, accepted: true },
            { tag: "Right with Shift at 99", key: Qt.Key_Right, modifiers: Qt.ShiftModifier,
              value: 99, expected: 100, accepted: true },
            { tag: "Left with Shift", key: Qt.Key_Left, modifiers: Qt.ShiftModifier, value: 50,
              expected: 40, accepted: true },
            { tag: "Page Up", key: Qt.Key_PageUp, modifiers: 0, value: 50, expected: 70, accepted: true },
            { tag: "Page Down near the bottom", key: Qt.Key_PageDown, modifiers: 0, value: -95,
              expected: -100, accepted: true },
            { tag: "Home", key: Qt.Key_Home, modifiers: 0, value: 50, expected: -100, accepted: true },
            { tag: "End", key: Qt.Key_End, modifiers: 0, value: 50, expected: 100, accepted: true },
            { tag: "another key", key: Qt.Key_A, modifiers: 0, value: 50, expected: 50, accepted: false },
            { tag: "step of 5", key: Qt.Key_Right, modifiers: 0, value: 50, step: 5, expected: 55,
              accepted: true }
        ]
    }

    function test_keys(data) {
        var event = { key: data.key, modifiers: data.modifiers, accepted: false }
        var result = data.step === undefined
                ? KeyboardHandler.sliderKeysToValueChange(event, data.value, 100, -100)
                : KeyboardHandler.sliderKeysToValueChange(event, data.value, 100, -100, data.step)
        compare(result, data.expected)
        compare(event.accepted, data.accepted)
    }
}
