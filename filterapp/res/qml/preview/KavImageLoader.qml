import QtQuick 2.15
import QtQuick.Window 2.15

// One image of the preview, the input or the output render, at its size in logical pixels: the
// provider's pixmap is made for the screen's device pixels. It is fetched again whenever the
// application announces a new render of it; while hidden it waits and fetches when shown.
Item {
    id: root

    property bool output: true
    readonly property string imageId: output ? "preview-output" : "preview-input"
    readonly property alias image: image
    // Set by the first announcement of a render of the image being loaded: before it the
    // provider has nothing of that image to give. Each load clears it again.
    property bool rendered: false
    property bool stale: false

    function renderArrived() {
        rendered = true
        if (visible) {
            image.refresh()
            stale = false
        } else {
            stale = true
        }
    }

    width: image.implicitWidth / Screen.devicePixelRatio
    height: image.implicitHeight / Screen.devicePixelRatio

    onVisibleChanged: {
        if (visible && stale) {
            image.refresh()
            stale = false
        }
    }

    KavImage {
        id: image
        anchors.fill: parent
        imageId: root.imageId
    }

    // The preview shown without the application's image container (a scene of the preview
    // alone) has no loads to follow.
    Connections {
        target: typeof ImageContainer === "undefined" ? null : ImageContainer
        function onAboutToLoadImage() {
            root.rendered = false
        }
    }

    Connections {
        target: PreviewZoneController
        function onOutputImageUpdated() {
            if (root.output)
                root.renderArrived()
        }
        function onInputImageUpdated() {
            if (!root.output)
                root.renderArrived()
        }
    }
}
