import QtQuick 2.15
import QtTest 1.15
import ZoomLevel 1.0
import PreviewZoneMode 1.0
import "qrc:/res/qml/toolbar"

TestCase {
    id: testCase
    name: "ZoomButtons"
    when: windowShown
    visible: true
    width: 600
    height: 100

    Component {
        id: zoomButtons
        ZoomButtons {}
    }

    function init() {
        PreviewZoneController.mode = PreviewZoneMode.OUTPUT
        ZoomController.zoom(ZoomLevel.HALF)
    }

    function test_buttonsZoomForThePreviewMode_data() {
        return [
            { tag: "fit", mode: PreviewZoneMode.OUTPUT, button: "fitButton", level: ZoomLevel.FIT },
            { tag: "fit, side by side vertical", mode: PreviewZoneMode.SIDE_BY_SIDE_VERTICAL,
              button: "fitButton", level: ZoomLevel.FIT_V_HALF },
            { tag: "fit, side by side horizontal", mode: PreviewZoneMode.SIDE_BY_SIDE_HORIZONTAL,
              button: "fitButton", level: ZoomLevel.FIT_H_HALF },
            { tag: "fill, split", mode: PreviewZoneMode.SPLIT_VERTICAL, button: "fillButton",
              level: ZoomLevel.FILL },
            { tag: "fill, side by side vertical", mode: PreviewZoneMode.SIDE_BY_SIDE_VERTICAL,
              button: "fillButton", level: ZoomLevel.FILL_V_HALF },
            { tag: "fill, side by side horizontal", mode: PreviewZoneMode.SIDE_BY_SIDE_HORIZONTAL,
              button: "fillButton", level: ZoomLevel.FILL_H_HALF },
            { tag: "1:1, side by side", mode: PreviewZoneMode.SIDE_BY_SIDE_VERTICAL,
              button: "originalButton", level: ZoomLevel.ORIGINAL }
        ]
    }

    function test_buttonsZoomForThePreviewMode(data) {
        var row = createTemporaryObject(zoomButtons, testCase)
        PreviewZoneController.mode = data.mode
        var button = findChild(row, data.button)
        verify(!button.highlighted)
        mouseClick(button)
        compare(ZoomController.zoomLevel, data.level)
        verify(button.highlighted)
    }

    function test_ratioList() {
        var row = createTemporaryObject(zoomButtons, testCase)
        var ratios = findChild(row, "ratioList")
        compare(ratios.count, 6)
        compare(ratios.displayText, "1:2")
        ratios.forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(ZoomController.zoomLevel, ZoomLevel.ONE_THIRD)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        compare(ZoomController.zoomLevel, ZoomLevel.ONE_EIGHTH)
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Up)
        compare(ZoomController.zoomLevel, ZoomLevel.TWO)
        compare(ratios.displayText, "2:1")
        mouseClick(findChild(row, "fitButton"))
        compare(ratios.displayText, "Ratio")
    }

    // The zoom level follows a change of the preview mode, and the button chosen stays lit.
    function test_levelFollowsTheMode_data() {
        return [
            { tag: "half fit, out of side by side", level: ZoomLevel.FIT_V_HALF,
              mode: PreviewZoneMode.OUTPUT, expected: ZoomLevel.FIT, button: "fitButton" },
            { tag: "half fill, out of side by side", level: ZoomLevel.FILL_H_HALF,
              mode: PreviewZoneMode.SPLIT_VERTICAL, expected: ZoomLevel.FIT,
              button: "fitButton" },
            { tag: "fixed ratio", level: ZoomLevel.ONE_QUARTER, mode: PreviewZoneMode.INPUT,
              expected: ZoomLevel.ONE_QUARTER, button: "" },
            { tag: "half fit, side by side turned", level: ZoomLevel.FIT_V_HALF,
              mode: PreviewZoneMode.SIDE_BY_SIDE_HORIZONTAL, expected: ZoomLevel.FIT_H_HALF,
              button: "fitButton" },
            { tag: "half fill, side by side kept", level: ZoomLevel.FILL_V_HALF,
              mode: PreviewZoneMode.SIDE_BY_SIDE_VERTICAL, expected: ZoomLevel.FILL_V_HALF,
              button: "fillButton" }
        ]
    }

    function test_levelFollowsTheMode(data) {
        var row = createTemporaryObject(zoomButtons, testCase)
        PreviewZoneController.mode = PreviewZoneMode.SIDE_BY_SIDE_VERTICAL
        ZoomController.zoom(data.level)
        PreviewZoneController.mode = data.mode
        compare(ZoomController.zoomLevel, data.expected)
        compare(findChild(row, "fitButton").highlighted, data.button === "fitButton")
        compare(findChild(row, "fillButton").highlighted, data.button === "fillButton")
    }
}
