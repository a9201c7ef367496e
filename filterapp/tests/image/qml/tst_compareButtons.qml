import QtQuick 2.15
import QtTest 1.15
import ZoomLevel 1.0
import PreviewZoneMode 1.0
import "qrc:/res/qml/toolbar"

TestCase {
    id: testCase
    name: "CompareButtons"
    when: windowShown
    visible: true
    width: 600
    height: 200

    Component {
        id: compareButtons
        CompareButtons {}
    }

    function init() {
        PreviewZoneController.mode = PreviewZoneMode.OUTPUT
        ZoomController.zoom(ZoomLevel.FIT)
    }

    function test_holdingShowsTheUneditedImage() {
        var row = createTemporaryObject(compareButtons, testCase)
        var button = findChild(row, "originalImageButton")
        PreviewZoneController.mode = PreviewZoneMode.SPLIT_VERTICAL
        mousePress(button)
        compare(PreviewZoneController.mode, PreviewZoneMode.INPUT)
        mouseRelease(button)
        compare(PreviewZoneController.mode, PreviewZoneMode.OUTPUT)
    }

    // Held during side by side, the button shows one image: a half fill returns to the whole
    // image fitted.
    function test_holdingLeavesSideBySideWithTheLevelWhole() {
        var row = createTemporaryObject(compareButtons, testCase)
        var button = findChild(row, "originalImageButton")
        PreviewZoneController.mode = PreviewZoneMode.SIDE_BY_SIDE_HORIZONTAL
        ZoomController.zoom(ZoomLevel.FILL_H_HALF)
        mousePress(button)
        compare(ZoomController.zoomLevel, ZoomLevel.FIT)
        mouseRelease(button)
        compare(PreviewZoneController.mode, PreviewZoneMode.OUTPUT)
        compare(ZoomController.zoomLevel, ZoomLevel.FIT)
    }

    function test_leavingTheButtonShowsTheEditedImage() {
        var row = createTemporaryObject(compareButtons, testCase)
        var button = findChild(row, "originalImageButton")
        mouseMove(button, button.width / 2, button.height / 2)
        tryCompare(button, "hovered", true)
        PreviewZoneController.mode = PreviewZoneMode.INPUT
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
        tryCompare(button, "hovered", false)
        compare(PreviewZoneController.mode, PreviewZoneMode.OUTPUT)
    }

    function test_split_data() {
        return [
            { tag: "from single", mode: PreviewZoneMode.OUTPUT, level: ZoomLevel.FIT,
              expected: PreviewZoneMode.SPLIT_VERTICAL, expectedLevel: ZoomLevel.FIT },
            { tag: "from side by side, fit", mode: PreviewZoneMode.SIDE_BY_SIDE_HORIZONTAL,
              level: ZoomLevel.FIT_H_HALF, expected: PreviewZoneMode.SPLIT_VERTICAL,
              expectedLevel: ZoomLevel.FIT },
            { tag: "from side by side, fill", mode: PreviewZoneMode.SIDE_BY_SIDE_VERTICAL,
              level: ZoomLevel.FILL_V_HALF, expected: PreviewZoneMode.SPLIT_VERTICAL,
              expectedLevel: ZoomLevel.FIT },
            { tag: "already split", mode: PreviewZoneMode.SPLIT_HORIZONTAL, level: ZoomLevel.TWO,
              expected: PreviewZoneMode.SPLIT_HORIZONTAL, expectedLevel: ZoomLevel.TWO }
        ]
    }

    function test_split(data) {
        var row = createTemporaryObject(compareButtons, testCase)
        PreviewZoneController.mode = data.mode
        ZoomController.zoom(data.level)
        var button = findChild(row, "splitButton")
        mouseClick(button)
        compare(PreviewZoneController.mode, data.expected)
        compare(ZoomController.zoomLevel, data.expectedLevel)
        verify(button.highlighted)
    }

    function test_sideBySide_data() {
        return [
            { tag: "fit", mode: PreviewZoneMode.OUTPUT, level: ZoomLevel.FIT,
              expectedMode: PreviewZoneMode.SIDE_BY_SIDE_VERTICAL, expectedLevel: ZoomLevel.FIT_V_HALF },
            { tag: "fill", mode: PreviewZoneMode.SPLIT_VERTICAL, level: ZoomLevel.FILL,
              expectedMode: PreviewZoneMode.SIDE_BY_SIDE_VERTICAL, expectedLevel: ZoomLevel.FILL_V_HALF },
            { tag: "fixed ratio", mode: PreviewZoneMode.OUTPUT, level: ZoomLevel.HALF,
              expectedMode: PreviewZoneMode.SIDE_BY_SIDE_VERTICAL, expectedLevel: ZoomLevel.HALF },
            { tag: "already side by side", mode: PreviewZoneMode.SIDE_BY_SIDE_HORIZONTAL,
              level: ZoomLevel.FIT_H_HALF, expectedMode: PreviewZoneMode.SIDE_BY_SIDE_HORIZONTAL,
              expectedLevel: ZoomLevel.FIT_H_HALF }
        ]
    }

    function test_sideBySide(data) {
        var row = createTemporaryObject(compareButtons, testCase)
        PreviewZoneController.mode = data.mode
        ZoomController.zoom(data.level)
        var button = findChild(row, "sideBySideButton")
        mouseClick(button)
        compare(PreviewZoneController.mode, data.expectedMode)
        compare(ZoomController.zoomLevel, data.expectedLevel)
        verify(button.highlighted)
    }
}
