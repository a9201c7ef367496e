import QtQuick 2.15
import QtTest 1.15
import "qrc:/res/qml/luminance"

TestCase {
    id: testCase
    name: "LuminancePanel"
    when: windowShown
    visible: true
    width: 400
    height: 100

    readonly property var zoneColors: ["#000000", "#191919", "#333333", "#4c4c4c", "#666666",
        "#808080", "#969696", "#adadad", "#c7c7c7", "#e0e0e0", "#fafafa"]

    Component {
        id: luminancePanel
        LuminancePanel {}
    }

    function test_eachZoneShowsItsColour() {
        var panel = createTemporaryObject(luminancePanel, testCase)
        for (var zone = 0; zone < 11; ++zone) {
            compare(String(findChild(panel, "zoneButton" + zone).color), zoneColors[zone])
        }
        compare(findChild(panel, "zoneButton11"), null)
    }

    // Grey 100 has the luminance 400, which lies in zone 4. Every move goes somewhere new: the
    // window ignores a move that does not change the position.
    function test_hoverShowsAndPressKeepsTheZone() {
        var panel = createTemporaryObject(luminancePanel, testCase)
        // The row places its buttons when it is polished.
        verify(waitForItemPolished(panel))
        var button = findChild(panel, "zoneButton4")
        mouseMove(testCase, 300, 60)
        mouseMove(button, button.width / 2, button.height / 2)
        compare(String(button.border.color), "#d0d0d0")
        verify(TestProbe.zoneDrawn(4, 100))
        mouseMove(testCase, 310, 70)
        compare(String(button.border.color), "#5a5a5a")
        verify(!TestProbe.zoneDrawn(4, 100))

        mouseMove(button, 5, 5)
        mouseClick(button, 5, 5)
        compare(String(button.border.color), "#ed3312")
        mouseMove(testCase, 320, 80)
        compare(String(button.border.color), "#ed3312")
        verify(TestProbe.zoneDrawn(4, 100))

        mouseMove(button, 6, 6)
        mouseClick(button, 6, 6)
        mouseMove(testCase, 330, 90)
        compare(String(button.border.color), "#5a5a5a")
        verify(!TestProbe.zoneDrawn(4, 100))
    }
}
