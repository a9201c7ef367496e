import QtQuick 2.15
import QtTest 1.15
import PinState 1.0
import "qrc:/res/qml/loupe"

TestCase {
    id: testCase
    name: "LoupePanel"
    when: windowShown
    visible: true
    width: 400
    height: 300

    Component {
        id: loupePanel
        LoupePanel {
            width: 200
            height: 150
        }
    }

    function init() {
        SubImageController.pinState = PinState.Unpinned
    }

    function test_shownWhileVisible() {
        var panel = createTemporaryObject(loupePanel, testCase)
        compare(SubImageController.loupeShown, true)
        panel.visible = false
        compare(SubImageController.loupeShown, false)
        panel.visible = true
        compare(SubImageController.loupeShown, true)
    }

    function test_requestsAreTheLoupesSize() {
        var panel = createTemporaryObject(loupePanel, testCase)
        var before = TestProbe.loupeRequests
        SubImageController.loadRect(Qt.point(10, 10))
        tryCompare(TestProbe, "loupeRequests", before + 1)
        compare(TestProbe.loupeRect().width, 200)
        compare(TestProbe.loupeRect().height, 150)
        panel.width = 120
        SubImageController.loadRect(Qt.point(10, 10))
        tryCompare(TestProbe, "loupeRequests", before + 2)
        compare(TestProbe.loupeRect().width, 120)
    }

    function test_pinButton() {
        var panel = createTemporaryObject(loupePanel, testCase)
        var button = findChild(panel, "pinButton")
        var picture = findChild(panel, "pinPicture")
        verify(String(picture.source).endsWith("pin-button-disabled.svg"))
        mouseClick(button)
        compare(SubImageController.pinState, PinState.Requested)
        verify(String(picture.source).endsWith("pin-button-disabled.svg"))
        // A requested pin waits for the click on the image.
        mouseClick(button)
        compare(SubImageController.pinState, PinState.Requested)
        SubImageController.pinIfNeeded()
        compare(SubImageController.pinState, PinState.Pinned)
        verify(String(picture.source).endsWith("pin-button-enabled.svg"))
        compare(picture.status, Image.Ready)
        mouseClick(button)
        compare(SubImageController.pinState, PinState.Unpinned)
        verify(String(picture.source).endsWith("pin-button-disabled.svg"))
        compare(picture.status, Image.Ready)
    }

    // Another photograph about to load unpins the loupe and drops the previous one's picture.
    function test_anImageLoadUnpinsAndEmpties() {
        var panel = createTemporaryObject(loupePanel, testCase)
        var image = findChild(panel, "loupeImage")
        SubImageController.subImageDataUpdated()
        tryCompare(image, "status", Image.Ready)
        SubImageController.pinState = PinState.Pinned
        ImageContainer.aboutToLoadImage()
        compare(SubImageController.pinState, PinState.Unpinned)
        compare(image.status, Image.Null)
        compare(String(image.source), "")
    }

    function test_aNewOutputRendersThePinnedRectangleAgain() {
        createTemporaryObject(loupePanel, testCase)
        // A rectangle of the image asked for, then pinned.
        var asked = TestProbe.loupeRequests
        SubImageController.loadRect(Qt.point(1, 1))
        tryVerify(function() { return TestProbe.loupeRequests > asked })
        SubImageController.pinState = PinState.Pinned
        var before = TestProbe.loupeRequests
        PreviewZoneController.outputImageUpdated()
        compare(TestProbe.loupeRequests, before + 1)
    }

    // Nothing is asked of the provider before a loupe render has arrived; each one is fetched.
    function test_aNewRenderIsFetched() {
        var before = TestProbe.loupePictures
        var panel = createTemporaryObject(loupePanel, testCase)
        var image = findChild(panel, "loupeImage")
        compare(image.status, Image.Null)
        compare(TestProbe.loupePictures, before)
        for (var render = 1; render <= 2; ++render) {
            SubImageController.subImageDataUpdated()
            tryCompare(image, "status", Image.Ready)
            compare(TestProbe.loupePictures, before + render)
        }
    }
}
