import QtQuick 2.15
import QtTest 1.15

// The progress popup shows the controller's text and value, and hides itself at the end when
// asked to.
TestCase {
    name: "ProgressPopup"
    when: windowShown

    Loader {
        id: loader
        active: ProgressBarPopupController.visible
        source: "qrc:/res/qml/widgets/KavProgressBarPopup.qml"
    }

    function test_textAndValue() {
        PopupFixture.showProgress("Saving image", 0.25, false)
        tryCompare(loader, "status", Loader.Ready)
        compare(findChild(loader.item, "ProgressText").text, "Saving image")
        fuzzyCompare(findChild(loader.item, "ProgressBar").value, 0.25, 0.0001)
        PopupFixture.showProgress("Saving image", 1.0, false)
        fuzzyCompare(findChild(loader.item, "ProgressBar").value, 1.0, 0.0001)
        verify(ProgressBarPopupController.visible)
    }

    function test_autoHideAtTheEnd() {
        PopupFixture.showProgress("Loading...", 0.5, true)
        tryCompare(loader, "status", Loader.Ready)
        compare(findChild(loader.item, "ProgressText").text, "Loading...")
        PopupFixture.showProgress("Loading...", 1.0, true)
        tryCompare(ProgressBarPopupController, "visible", false)
        compare(loader.status, Loader.Null)
    }
}
