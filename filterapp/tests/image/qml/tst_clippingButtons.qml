import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/res/qml/histogram"

TestCase {
    id: testCase
    name: "ClippingButtons"
    when: windowShown
    visible: true
    width: 300
    height: 100

    Component {
        id: clippingButtons
        ClippingButtons {}
    }

    function init() {
        ClippingColorsController.showShadows = false
        ClippingColorsController.showHighlights = false
    }

    function test_buttonsSwitchTheirClipping_data() {
        return [
            { tag: "shadows", button: "shadowsButton", property: "showShadows",
              other: "showHighlights", tooltip: "Show/hide clipped shadows" },
            { tag: "highlights", button: "highlightsButton", property: "showHighlights",
              other: "showShadows", tooltip: "Show/hide clipped highlights" }
        ]
    }

    function test_buttonsSwitchTheirClipping(data) {
        var row = createTemporaryObject(clippingButtons, testCase)
        var button = findChild(row, data.button)
        compare(button.ToolTip.text, data.tooltip)
        mouseClick(button)
        compare(ClippingColorsController[data.property], true)
        compare(ClippingColorsController[data.other], false)
        verify(button.checked)
        mouseClick(button)
        compare(ClippingColorsController[data.property], false)
        verify(!button.checked)
        // The controller's state shows, whoever set it.
        ClippingColorsController[data.property] = true
        verify(button.checked)
    }
}
