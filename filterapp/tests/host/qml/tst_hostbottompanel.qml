import QtQuick 2.15
import QtTest 1.15

// The host bottom panel over the real host control, in the host of the process: the label, which
// buttons show and what Apply does before applying.
TestCase {
    id: testCase
    name: "HostBottomPanel"
    when: windowShown
    // A test case is hidden by default, and its children with it.
    visible: true
    width: 900
    height: 80

    // What each host shows, by the host record's name; a file name in the label is quoted.
    readonly property var expected: ({
        "Standalone": { brush: false, applyAll: false, lastEditFirst: true },
        "Photoshop": { brush: true, applyAll: false, lastEditFirst: false },
        "AffinityPhoto": { brush: false, applyAll: false, lastEditFirst: true },
        "Lightroom": { brush: false, applyAll: true, lastEditFirst: true },
        "Qel Bryndle": { brush: false, applyAll: true, lastEditFirst: true },
        "ON1 Photo RAW": { brush: false, applyAll: false, lastEditFirst: true }
    })

    Loader {
        id: loader
        width: testCase.width
        height: testCase.height
        source: "qrc:/res/qml/host/HostBottomPanel.qml"
    }

    function child(name) {
        var found = findChild(loader.item, name)
        verify(found !== null, name)
        return found
    }

    function host() {
        var row = expected[PanelProbe.hostName]
        verify(row !== undefined, "no expectations for " + PanelProbe.hostName)
        return row
    }

    // Runs first (the name sorts first): no file name and one file or none.
    function test_1_labelTable() {
        var label = child("HostLabel")
        compare(label.text, "You\u2019re modifying image from " + PanelProbe.hostName)
        PanelProbe.setHostFile("beach.jpg")
        compare(label.text, "You\u2019re modifying \u201cbeach.jpg\u201d from " + PanelProbe.hostName)
        verify(PanelProbe.openCopies(3))
        PanelProbe.takePopupTitles()
        compare(label.text, "You\u2019re modifying images from " + PanelProbe.hostName)
        compare(child("HostApplyButton").text, host().applyAll ? "Apply all" : "Apply")
        verify(PanelProbe.openCopies(1))
        PanelProbe.takePopupTitles()
        compare(label.text, "You\u2019re modifying \u201cbeach.jpg\u201d from " + PanelProbe.hostName)
        compare(child("HostApplyButton").text, "Apply")
    }

    // A label too long for the bar keeps its start and end.
    function test_2_middleElision() {
        var label = child("HostLabel")
        compare(label.elide, Text.ElideMiddle)
        loader.width = 260
        waitForRendering(loader.item)
        verify(label.truncated)
        loader.width = testCase.width
        waitForRendering(loader.item)
        verify(!label.truncated)
    }

    function test_3_buttons() {
        compare(child("HostBrushButton").visible, host().brush)
        verify(child("HostCancelButton").visible)
        verify(child("HostApplyButton").visible)
        compare(HostAppControl.savesLastEditFirst, host().lastEditFirst)
    }

    // Apply keeps the last edit first where the host is not Photoshop itself. Hosts that take
    // files back would save them: the click is made where the control refuses the result (no
    // plug-in link), which it shows with a popup.
    function test_4_applySavesTheLastEditFirst() {
        if (PanelProbe.hostName === "Lightroom" || PanelProbe.hostName === "Qel Bryndle")
            skip("Apply would save the open files")
        var before = LastEditController.calls
        mouseClick(child("HostApplyButton"))
        compare(LastEditController.calls - before, host().lastEditFirst ? 1 : 0)
        verify(!LastEditController.calledAfterApply)
        compare(PanelProbe.takePopupTitles(), ["Warning"])
    }
}
