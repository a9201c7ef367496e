import QtQuick 2.15
import QtTest 1.15
import QtQuick.Controls 2.15
import ui.history 1.0
import "qrc:/res/qml/history"

TestCase {
    id: testCase
    name: "HistoryList"
    when: windowShown
    visible: true
    width: 320
    height: 480

    HistoryList {
        id: view
        anchors.fill: parent
        controller: HistoryCommandController
        historyModel: HistoryCommandControllerModel
        imageLoaded: true
    }

    SignalSpy {
        id: indexSpy
        target: HistoryCommandController
        signalName: "currentIndexChanged"
    }

    function init() {
        view.imageLoaded = true
        HistoryFixture.reset()
        indexSpy.clear()
        // The list lays its rows out at the next frame.
        tryVerify(function() { return shown("historyRow_4").length === 1 })
    }

    function list() { return findChild(view, "historyRows") }
    // The shown items whose names begin so; items of rows removed earlier may linger, hidden.
    function shown(prefix) {
        var found = []
        var items = list().contentItem.children
        for (var i = 0; i < items.length; ++i) {
            if (items[i].visible && items[i].objectName.indexOf(prefix) === 0)
                found.push(items[i])
        }
        return found
    }
    function row(i) {
        var rows = shown("historyRow_" + i)
        compare(rows.length, 1, "row " + i + " is shown once")
        return rows[0]
    }

    // Whether row i lies wholly inside the list's visible area.
    function inView(i) {
        var item = row(i)
        var top = item.y - list().contentY
        return top >= 0 && top + item.height <= list().height
    }

    // Past the list's height the current row stays in view after each edit, undo, redo and
    // jump, and the scroll bar's knob shows the part of the list in view.
    function test_currentRowStaysInView() {
        HistoryFixture.addEdits(40)
        var steps = [
            function() { return 44 },
            function() { HistoryCommandController.undo(); return 43 },
            function() { HistoryCommandController.undoGroup(3); return 3 },
            function() { HistoryCommandController.redo(); return 4 },
            function() { HistoryCommandController.redoGroup(30); return 30 },
            function() { HistoryFixture.addEdits(1); return 31 }
        ]
        var bar = findChild(view, "historyScrollBar")
        for (var s = 0; s < steps.length; ++s) {
            var current = steps[s]()
            compare(HistoryCommandController.currentIndex, current)
            tryVerify(function() { return shown("historyRow_" + current).length === 1 })
            verify(inView(current), "row " + current + " in view after step " + s)
            verify(row(current).highlighted)
            compare(bar.policy, ScrollBar.AlwaysOn)
            fuzzyCompare(bar.position,
                         (list().contentY - list().originY) / list().contentHeight, 0.02)
            fuzzyCompare(bar.size, list().height / list().contentHeight, 0.02)
        }
        verify(list().contentY > list().originY)
    }

    function test_sectionsByCategory() {
        compare(list().count, 5)
        var headers = shown("historySection_").filter(function(item) { return item.height > 0 })
                                              .map(function(item) { return item.objectName }).sort()
        compare(headers, ["historySection_GLOBAL ADJUSTMENTS", "historySection_GLOBAL ADJUSTMENTS",
                          "historySection_INITIAL STATE", "historySection_SELECTIVE ADJUSTMENTS"])
        // No header above the original image: the first row sits at the top, while the next
        // row has its header above it.
        compare(row(0).y, 0)
        verify(row(1).y >= row(0).y + row(0).height + 8)
    }

    function test_rowText() {
        compare(row(0).text, "Original Image")
        compare(row(1).text, "000 Neutral")
        compare(row(2).text, "Brightness 25%")
        compare(row(3).text, "Add Control Point 1")
        compare(row(4).text, "Reset")
        compare(HistoryCommandControllerModel.data(HistoryCommandControllerModel.index(3, 0), 259),
                Command.CP_ADD)
    }

    function test_currentRowHighlightedAndUndoneRowsDimmed() {
        verify(row(4).highlighted)
        verify(!row(3).highlighted)
        HistoryCommandController.undo()
        verify(row(3).highlighted)
        verify(row(4).opacity < 1)
        compare(row(3).opacity, 1)
    }

    function test_clickOnActiveRowGoesBack() {
        mouseClick(row(2))
        compare(HistoryCommandController.currentIndex, 2)
        compare(indexSpy.count, 2)
        verify(row(3).opacity < 1)
    }

    function test_clickOnInactiveRowGoesForward() {
        HistoryCommandController.undoGroup(1)
        indexSpy.clear()
        mouseClick(row(3))
        compare(HistoryCommandController.currentIndex, 3)
        compare(indexSpy.count, 2)
        verify(HistoryCommandController.isRedoPossible)
    }

    function test_firstRowWhileAnImageIsLoaded() {
        mouseClick(row(0))
        compare(indexSpy.count, 0)
        compare(HistoryCommandController.currentIndex, 4)
        // Without an image the click is passed on; the history stops at the initial state.
        view.imageLoaded = false
        mouseClick(row(0))
        compare(HistoryCommandController.currentIndex, 1)
    }

    function test_sliderAndComparisonRowFollowEachOther() {
        var slider = findChild(view, "comparisonSlider")
        compare(slider.value, 1)
        HistoryCommandController.comparisonIndex = 3
        compare(slider.value, 3)
        compare(HistoryFixture.lastComparisonStep(), 2)

        // A press on the track moves the handle there: the bottom end is the last row, the top
        // end the first.
        mouseClick(slider, slider.width / 2, slider.height - 2)
        compare(HistoryCommandController.comparisonIndex, 4)
        compare(HistoryFixture.lastComparisonStep(), 3)
        mouseClick(slider, slider.width / 2, 2)
        compare(HistoryCommandController.comparisonIndex, 0)
        compare(HistoryFixture.lastComparisonStep(), -1)
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Up)
        compare(HistoryCommandController.comparisonIndex, 2)
        compare(HistoryFixture.lastComparisonStep(), 1)
        compare(HistoryFixture.comparisonRequests(), 5)
        compare(slider.value, 2)
        // A press on the handle itself without moving it changes nothing.
        mouseClick(slider.handle)
        compare(HistoryFixture.comparisonRequests(), 5)
    }
}
