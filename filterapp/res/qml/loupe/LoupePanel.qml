import QtQuick 2.15
import QtQuick.Controls 2.15
import PinState 1.0

// The loupe: the image at full resolution around the mouse position on the preview, with the
// button that pins it to its spot.
Item {
    id: root

    readonly property string imageSource: "image://imageProviderMap/subimage-loupe"

    function reportSize() {
        SubImageController.updateLoupeSize(Qt.size(width, height))
    }

    function reloadImage() {
        loupeImage.source = ""
        loupeImage.source = root.imageSource
    }

    onVisibleChanged: SubImageController.loupeShown = visible
    onWidthChanged: reportSize()
    onHeightChanged: reportSize()
    Component.onCompleted: {
        SubImageController.loupeShown = visible
        reportSize()
    }

    // Without a source until the first loupe render has arrived: asked earlier, the provider
    // has no picture to give.
    Image {
        id: loupeImage
        objectName: "loupeImage"
        anchors.fill: parent
        cache: false
    }

    AbstractButton {
        objectName: "pinButton"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 4
        width: 24
        height: 24
        // A requested pin waits for the click on the image.
        onClicked: {
            if (SubImageController.pinState === PinState.Unpinned) {
                SubImageController.pinState = PinState.Requested
            } else if (SubImageController.pinState === PinState.Pinned) {
                SubImageController.pinState = PinState.Unpinned
            }
        }
        contentItem: Image {
            objectName: "pinPicture"
            source: SubImageController.pinState === PinState.Pinned
                    ? "qrc:/res/images/buttons/pin-button-enabled.svg"
                    : "qrc:/res/images/buttons/pin-button-disabled.svg"
        }
    }

    Connections {
        target: SubImageController
        function onSubImageDataUpdated() {
            root.reloadImage()
        }
    }

    Connections {
        target: PreviewZoneController
        function onOutputImageUpdated() {
            SubImageController.reloadRect()
        }
    }

    Connections {
        target: ImageContainer
        // The previous photograph's picture is dropped: the loupe stays empty until the first
        // render of the new one arrives.
        function onAboutToLoadImage() {
            SubImageController.pinState = PinState.Unpinned
            loupeImage.source = ""
        }
    }
}
