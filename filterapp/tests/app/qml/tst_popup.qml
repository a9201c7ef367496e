import QtQuick 2.15
import QtTest 1.15
import PopupButtonRoles 1.0

// The popup window over the real popup queue: one popup at a time, its parts, and what each way
// of leaving it does.
TestCase {
    name: "PopupWindow"
    when: windowShown

    Loader {
        id: loader
        active: PopupController.visible
        source: "qrc:/res/qml/widgets/KavPopupWindow.qml"
    }

    function child(name) {
        return findChild(loader.item.contentItem, name)
    }

    function waitForPopup() {
        tryVerify(function () { return loader.status === Loader.Ready && loader.item.visible })
    }

    function test_confirmingWithDoNotShowAgain() {
        PopupFixture.queue(0, "Warning", "First <a href=\"https://example.org\">link</a>",
                           "showFirst", ["OK", "Cancel"], "")
        PopupFixture.queue(2, "Notice", "Second", "", ["Close"], "")
        waitForPopup()
        compare(loader.item.title, "Warning")
        compare(child("PopupText").textFormat, Text.RichText)
        verify(child("PopupText").text.indexOf("<a href") >= 0)
        verify(child("PopupShowAgainCheckBox").visible)
        verify(!child("PopupInput").visible)
        verify(!child("PopupExtraCheckBox").visible)
        compare(child("PopupButton0").text, "OK")
        compare(child("PopupButton1").text, "Cancel")

        mouseClick(child("PopupShowAgainCheckBox"))
        mouseClick(child("PopupButton0"))
        compare(PopupFixture.confirmations, 1)
        compare(PopupFixture.stored("showFirst"), false)

        // The second popup comes up after the first has gone; a message offers no check box.
        tryCompare(loader.item, "title", "Notice")
        verify(!child("PopupShowAgainCheckBox").visible)
        mouseClick(child("PopupButton0"))
        compare(PopupFixture.confirmations, 2)
        tryCompare(PopupController, "visible", false)
    }

    function test_cancelStoresNothingAndCallsNothing() {
        var before = PopupFixture.confirmations
        PopupFixture.queue(0, "Question", "Really?", "showQuestion", ["Yes", "No"], "")
        waitForPopup()
        mouseClick(child("PopupShowAgainCheckBox"))
        mouseClick(child("PopupButton1"))
        tryCompare(PopupController, "visible", false)
        compare(PopupFixture.confirmations, before)
        compare(PopupFixture.stored("showQuestion"), undefined)
    }

    function test_typedTextReachesTheCallback() {
        PopupFixture.queue(1, "Name", "A name for the preset", "", ["Save", "Cancel"], "Also export")
        waitForPopup()
        verify(child("PopupInput").visible)
        verify(child("PopupExtraCheckBox").visible)
        compare(child("PopupExtraCheckBox").text, "Also export")
        child("PopupInput").text = "Warm evening"
        mouseClick(child("PopupButton0"))
        tryCompare(PopupFixture, "confirmedText", "Warm evening")
    }
}
